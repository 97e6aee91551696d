#pragma once

#include "app/app_navigator.h"
#include "app/qt_translations.h"
#include "bus/bus_link.h"
#include "bus/bus_scan.h"
#include "bus/bus_test_requests.h"
#include "bus/module_commands.h"
#include "bus/port_catalogue.h"
#include "bus/port_search.h"
#include "bus/serial_port_transport.h"
#include "common/instance_lock.h"
#include "common/program_folder.h"
#include "common/speech.h"
#include "common/state/program_state.h"
#include "common/system_clock.h"
#include "common/ui/main_frame.h"
#include "common/ui/enter_presses_buttons.h"
#include "common/ui/focus_frame.h"
#include "common/ui/chosen_choice_focus.h"
#include "common/ui/focus_return.h"
#include "common/ui/list_highlight.h"
#include "common/ui/question_letters.h"
#include "common/ui/refusal_tip.h"
#include "common/ui/text_box_guard.h"
#include "common/ui/widget_dialog_service.h"
#include "modules/module_editor.h"
#include "shell/service_mode.h"
#include "shell/shell_services.h"
#include "store/project_database.h"
#include "store/project_file_watch.h"
#include "store/project_integrity_check.h"
#include "store/saves_elsewhere_watch.h"
#include "texts/interface_texts.h"

#include <QTimer>

#include <memory>

namespace quendel {

// The composition root: builds the shared objects of a run once and hands them to the windows.
class Application {
public:
    Application(ProgramFolder folder, DialogService& dialogs, SpeechVoiceFactory createVoice);

    // Runs the start of the program; false when it must end at once (another copy runs).
    bool start();

    ProgramState& state() { return state_; }
    ProgramFolder& folder() { return folder_; }
    DialogService& dialogs() { return dialogs_; }
    Clock& clock() { return clock_; }
    ProjectDatabase& database() { return database_; }
    MDIForm1& mainFrame() { return *mainFrame_; }
    SpeechVoice* voice() { return voice_.get(); }
    InterfaceTexts& texts() { return texts_; }
    BusLink& busLink() { return busLink_; }
    PortSearch& portSearch() { return portSearch_; }
    BusScan& busScan() { return busScan_; }
    BusTestRequests& busTests() { return busTests_; }
    ModuleEditorServices moduleEditorServices() {
        return {state_, database_, dialogs_, texts_, navigator_, moduleCommands_, clock_};
    }
    ShellServices& shellServices() { return shellServices_; }
    ServiceMode& serviceMode() { return serviceMode_; }
    Navigator& navigator() { return navigator_; }

private:
    // Closes the project whose file was renamed, deleted or replaced while open, and goes back to the
    // start window saying so.
    void leaveLostProject();
    // Tells the person that the open project failed its check, offers its repair, and shows the
    // project window again as the project now is: viewed only, or repaired.
    void tellDamagedProject(const QStringList& findings);

    ProgramFolder folder_;
    DialogService& dialogs_;
    SpeechVoiceFactory createVoice_;
    // No text box of any window stores a control character.
    TextBoxGuard textBoxGuard_;
    // Every window shows where the keyboard acts in the same way.
    FocusFrame focusFrame_;
    // Enter presses the focused button of every window, as Space does.
    EnterPressesButtons enterPressesButtons_;
    // Every list shows its current entry clearly, and a drop-down list opens on one.
    ListHighlight listHighlight_;
    // The keyboard goes back to where it came from when a panel it was in is hidden.
    FocusReturn focusReturn_;
    // The keyboard that comes to a group of choices comes to the one chosen.
    ChosenChoiceFocus chosenChoiceFocus_;
    // No letter typed alone answers a question box, the program's own or one of the toolkit's dialogs.
    QuestionLetterGuard questionLetters_;
    ProgramState state_;
    SystemClock clock_;
    // A refusal tip stays its few seconds by the program's clock.
    RefusalTipTiming refusalTipTiming_{clock_};
    ProjectDatabase database_;
    // Folds saved changes into the project file when a checkpoint after a save could not run.
    QTimer checkpointRetry_;
    ProjectFileWatch projectFileWatch_{database_};
    // Checks the rows of each project opened against its indexes, beside the opening.
    ProjectIntegrityCheck integrityCheck_{database_};
    // The project window follows the saves of another copy of the program into the project it views.
    SavesElsewhereWatch savesElsewhere_{database_};
    // Qt's own texts follow the language of the interface texts.
    QtTranslations qtTranslations_;
    InterfaceTexts texts_{state_.interface};
    // The serial port of the programming interface, with the devices it may use.
    SerialPortTransport serialTransport_;
    PortCatalogue portCatalogue_{folder_};
    BusLink busLink_{state_.bus, state_.session, serialTransport_, portCatalogue_};
    PortSearch portSearch_{state_.bus, state_.programmingRun, busLink_, clock_, dialogs_, folder_, texts_};
    // The installation scan of the project window.
    BusScan busScan_{state_.bus, state_.programmingRun, busLink_, clock_};
    // The service tests of the start and project windows.
    BusTestRequests busTests_{state_.bus, busLink_, clock_};
    // The module editors' test commands to the module being edited.
    ModuleCommands moduleCommands_{state_.bus, busLink_, dialogs_, texts_};
    InstanceLock instanceLock_;
    AppNavigator navigator_;
    std::unique_ptr<MDIForm1> mainFrame_;
    std::unique_ptr<SpeechVoice> voice_;
    // What the project screens share, and the hidden service mode whose count outlives them.
    ShellServices shellServices_{state_, folder_, database_, dialogs_, navigator_, texts_, clock_};
    ServiceMode serviceMode_{state_.serviceMode, clock_};
};

} // namespace quendel
