/*
 * Keeps the start window's behaviour apart from its widgets. Each handler reads or writes the
 * shared ProgramState through the services it was given, updates the cached captions, status text,
 * colour, highlight and help text, and then emits changed() so the window redraws from the
 * getters. load() must run first: it fills the defaults and the captions, which later handlers
 * replace only in part. Opening an existing or a new project hands control to the Navigator and
 * emits unloadRequested(). Leaving closes an open port before Navigator::endProgram.
 */
#include "shell/start_window_model.h"

#include "bus/line_status.h"
#include "bus/port_search_marker.h"
#include "common/dialog_service.h"
#include "common/navigator.h"
#include "common/program_folder.h"
#include "common/serial_port_control.h"
#include "common/state/program_state.h"
#include "shell/help_switch.h"
#include "shell/start_rules.h"
#include "store/project_database.h"
#include "store/project_template.h"
#include "texts/interface_texts.h"

#include <QFileInfo>
#include <exception>

namespace quendel {

namespace {

// Catalogue entries the start window reads.
constexpr int portSearchConflictText = 1;
constexpr int restingHelpText = 12;
constexpr int openCaptionText = 13;
constexpr int newCaptionText = 14;
constexpr int connectCaptionText = 15;
constexpr int exitCaptionText = 16;
constexpr int openHelpText = 17;
constexpr int newHelpText = 18;
constexpr int exitHelpText = 19;
constexpr int firstLevelHelpText = 20;
constexpr int missingProjectText = 34;
constexpr int levelCaptionText = 38;
constexpr int offLineText = 101;

// Levels run from 1 to levelCount. A click index from 0 to levelCount - 1 maps to level index + 1.
constexpr int levelCount = 3;
// Used by load() only when LIVELLO_PROGRAMMAZIONE is still 0, meaning no level has been chosen in
// this run.
constexpr qint32 startLevel = 3;

// No bounds check here. languageClicked tests the index against allLanguages.size() before
// calling.
Language languageOfFlag(int index) {
    return allLanguages[static_cast<std::size_t>(index)];
}

} // namespace

const QString StartWindowModel::connectText = QStringLiteral("Connetti all'impianto");
const QString StartWindowModel::disconnectText = QStringLiteral("Disconnetti ");
const QString StartWindowModel::markerWarningTitle = QStringLiteral("           M a r b o l t ");

StartWindowModel::StartWindowModel(StartWindowServices services, QObject* parent)
    : QObject(parent), services_(services) {}

QString StartWindowModel::subtitle() const {
    return services_.texts.text(OwnText::StartSubtitle);
}

qint32 StartWindowModel::level() const {
    return services_.state.interface.LIVELLO_PROGRAMMAZIONE;
}

void StartWindowModel::load() {
    ProgramState& state = services_.state;
    // A zero factor, as in a state not yet set, becomes 100 percent, the design size. Each axis is
    // checked on its own.
    if (state.display.SCALA_Y == 0) {
        state.display.SCALA_Y = 100;
    }
    if (state.display.SCALA_X == 0) {
        state.display.SCALA_X = 100;
    }
    state.interface.INDICE_TESTI = QStringLiteral("1");
    state.bus.MONITOR_SOSPESO = QStringLiteral("SI");
    // The language is set only when none is recorded, so a language chosen earlier in the run
    // survives a return to the start.
    if (state.interface.LINGUA.isEmpty()) {
        services_.texts.setLanguage(Language::Italian);
    }
    // Help is switched on at every load, and helpShown_ is kept in step with it.
    state.interface.AIUTO_ATTIVO = 1;
    helpShown_ = true;
    state.serviceMode.MODO_ASSISTENZA.clear();
    if (state.interface.LIVELLO_PROGRAMMAZIONE == 0) {
        state.interface.LIVELLO_PROGRAMMAZIONE = startLevel;
    }
    readCaptions();
    // The project left for the start is closed: its file stands alone again, free for another copy of
    // the program to write, and the next project window opens the project chosen then.
    services_.database.close();
    // With DATABASE_APERTO cleared, the project window treats its next project as being opened
    // anew, not as already open.
    state.project.DATABASE_APERTO.clear();

    const QString marker = readPortSearchMarker(services_.folder);
    // With no port number the status becomes the off-line text. With a port, the status left by
    // the last window is kept.
    if (state.bus.PORTA_COM == 0) {
        state.bus.STATO_LINEA = services_.texts.text(offLineText);
    }
    // Only a marker equal to unfinishedSearchMark raises the warning, which offers just an OK
    // button.
    if (marker == QLatin1String(unfinishedSearchMark)) {
        services_.dialogs.message(services_.texts.text(portSearchConflictText), markerWarningTitle,
                                  DialogService::Buttons::Ok);
    }
    // Taken after STATO_LINEA may have been rewritten above, so the window shows the final value.
    statusText_ = state.bus.STATO_LINEA;
    emit changed();
}

void StartWindowModel::readCaptions() {
    InterfaceTexts& texts = services_.texts;
    openCaption_ = texts.text(openCaptionText);
    newCaption_ = texts.text(newCaptionText);
    exitCaption_ = texts.text(exitCaptionText);
    levelCaption_ = texts.text(levelCaptionText);
    helpText_ = texts.text(restingHelpText);
    // disconnectText is a fixed string, not a catalogue entry, so it stays the same whatever the
    // language.
    connectCaption_ = services_.state.bus.PORTA_COM != 0 ? disconnectText : texts.text(connectCaptionText);
}

void StartWindowModel::menuClicked(int entry) {
    ProgramState& state = services_.state;
    // Both service-mode fields are cleared on every click, including entries the switch ignores.
    state.serviceMode.CONTROLLO_CODICE.clear();
    state.serviceMode.MODO_ASSISTENZA.clear();
    switch (entry) {
    case Exit:
        // The port is closed only if it is open, then the program ends.
        if (services_.port.isOpen()) {
            services_.port.close();
        }
        services_.navigator.endProgram();
        break;
    case Connection:
        connectOrDisconnect();
        break;
    case OpenProject:
        openProject();
        break;
    case NewProject:
        // The next window is shown before the unload request, so the program always has a window
        // on screen.
        services_.navigator.showNewProjectWindow();
        emit unloadRequested();
        break;
    default:
        break;
    }
}

void StartWindowModel::connectOrDisconnect() {
    BusState& bus = services_.state.bus;
    // A failure on the way leaves the captions as far as they got, without a message.
    try {
        // An open port means this click disconnects. PORTA_COM is set to 0, and the status,
        // caption and colour turn to off line.
        if (services_.port.isOpen()) {
            services_.port.close();
            connectCaption_ = connectText;
            bus.PORTA_COM = 0;
            bus.STATO_LINEA = services_.texts.text(offLineText);
            statusColour_ = StatusColour::Yellow;
            statusText_ = bus.STATO_LINEA;
        } else {
            // Otherwise the connection dialog runs. The status and caption are then read from the
            // bus state as the dialog left it: PORTA_COM still 0 keeps the connect caption.
            services_.navigator.showConnectionDialog();
            statusText_ = bus.STATO_LINEA;
            statusColour_ = StatusColour::Green;
            connectCaption_ = bus.PORTA_COM == 0 ? connectText : disconnectText;
        }
    } catch (const std::exception&) {
    }
    // Emitted after the try block, so even a failed attempt redraws whatever state was reached.
    emit changed();
}

void StartWindowModel::lineStatusChanged() {
    const BusState& bus = services_.state.bus;
    statusText_ = bus.STATO_LINEA;
    // Only PORTA_COM decides the caption and colour: 0 means off line (yellow), any other value on
    // line (green).
    if (bus.PORTA_COM == 0) {
        connectCaption_ = connectText;
        statusColour_ = StatusColour::Yellow;
    } else {
        connectCaption_ = disconnectText;
        statusColour_ = StatusColour::Green;
    }
    emit changed();
}

void StartWindowModel::openProject() {
    // The dialog opens in the program folder and is given the template paths.
    const QString path = services_.dialogs.openFileName(openProjectTitle, services_.folder.path() + u'/',
                                                        openProjectFilter, projectTemplatePaths(services_.folder));
    // An empty file name, as when the dialog is cancelled, returns with the project state
    // untouched.
    if (QFileInfo(path).fileName().isEmpty()) {
        return;
    }
    // A template is refused before anything is written to the project state.
    if (isProjectTemplate(services_.folder, path)) {
        services_.dialogs.message(templateRefusalMessage(path, services_.texts.language()), QString(), DialogService::Buttons::Ok,
                                  DialogService::Icon::Warning);
        return;
    }
    ProjectState& project = services_.state.project;
    // projectNameOfFile drops the last four characters. For example, a path ending in Casa.MRB
    // gives Casa.
    project.NOME_PROGETTO = projectNameOfFile(path);
    project.PERCORSO_PROGETTO = path;
    // The name and path are already stored when a missing file is reported. Only the window change
    // is skipped.
    if (!QFileInfo::exists(path)) {
        services_.dialogs.message(services_.texts.text(missingProjectText), QString(),
                                  DialogService::Buttons::Ok);
        return;
    }
    services_.navigator.showProjectWindow();
    emit unloadRequested();
}

void StartWindowModel::levelClicked(int index) {
    // An out-of-range index changes nothing and emits nothing. For example, index 2 sets level 3.
    if (index < 0 || index >= levelCount) {
        return;
    }
    services_.state.interface.LIVELLO_PROGRAMMAZIONE = index + 1;
    emit changed();
}

void StartWindowModel::languageClicked(int index) {
    if (index < 0 || index >= static_cast<int>(allLanguages.size())) {
        return;
    }
    BusState& bus = services_.state.bus;
    // The line state is shown in the language of the moment, so it follows the change, on line as
    // off line; a state in other words (a port search's own message) stays as it is.
    const bool showsOnLine = bus.PORTA_COM != 0 && bus.STATO_LINEA == onLineStatus(services_.texts, bus.PORTA_COM);
    const bool showsOffLine = bus.PORTA_COM == 0 && bus.STATO_LINEA == offLineStatus(services_.texts);
    services_.texts.setLanguage(languageOfFlag(index));
    if (showsOnLine || showsOffLine) {
        bus.STATO_LINEA =
            showsOnLine ? onLineStatus(services_.texts, bus.PORTA_COM) : offLineStatus(services_.texts);
        statusText_ = bus.STATO_LINEA;
    }
    // readCaptions also puts the resting help text back, replacing any entry help being shown.
    readCaptions();
    emit changed();
}

void StartWindowModel::helpMarkerClicked() {
    // switchHelp flips the help flag in the shared interface state and returns the new value.
    helpShown_ = switchHelp(services_.state.interface);
    emit changed();
}

void StartWindowModel::fullScreenChosen(double widthTwips, double heightTwips) {
    DisplayState& display = services_.state.display;
    // Ignored while full screen is already on, so the factors are computed once per switch. For
    // example, a window twice the design width gives SCALA_X 200.
    if (display.SCHERMO_INTERO) {
        return;
    }
    display.SCHERMO_INTERO = true;
    const FullScreenScale scale = fullScreenScale(widthTwips, heightTwips);
    display.SCALA_Y = scale.SCALA_Y;
    display.SCALA_X = scale.SCALA_X;
    emit changed();
}

void StartWindowModel::fullScreenLeft() {
    DisplayState& display = services_.state.display;
    // Only a window in full screen goes back. Both factors return to 100, the design size.
    if (!display.SCHERMO_INTERO) {
        return;
    }
    display.SCHERMO_INTERO = false;
    display.SCALA_X = 100;
    display.SCALA_Y = 100;
    emit changed();
}

bool StartWindowModel::fullScreenOn() const {
    return services_.state.display.SCHERMO_INTERO;
}

void StartWindowModel::pointerOverMenu(int entry) {
    // Only OpenProject to Exit (0 to 3) are accepted.
    if (entry < OpenProject || entry > Exit) {
        return;
    }
    // Pointing at Exit lights no entry.
    highlightedMenu_ = entry == Exit ? noHighlight : entry;
    // The Connection entry has no help case: its help text stays, but helpShown_ still turns on.
    // With help off only the highlight changes, yet changed() is still emitted.
    if (services_.state.interface.AIUTO_ATTIVO != 0) {
        switch (entry) {
        case OpenProject:
            helpText_ = services_.texts.text(openHelpText);
            break;
        case NewProject:
            helpText_ = services_.texts.text(newHelpText);
            break;
        case Exit:
            helpText_ = services_.texts.text(exitHelpText);
            break;
        default:
            break;
        }
        helpShown_ = true;
    }
    emit changed();
}

void StartWindowModel::pointerOverLevel(int index) {
    InterfaceState& choices = services_.state.interface;
    // A level whose help is already showing is skipped, as are all levels while help is off. For
    // example, index 1 shows catalogue entry firstLevelHelpText + 1.
    if (index < 0 || index >= levelCount || index == choices.levelHelpShown || choices.AIUTO_ATTIVO == 0) {
        return;
    }
    helpText_ = services_.texts.text(firstLevelHelpText + index);
    choices.levelHelpShown = index;
    emit changed();
}

void StartWindowModel::pointerOverBackground() {
    // Off the menu no entry stays lit, whether or not a help text was showing.
    if (helpText_.isEmpty() && highlightedMenu_ == noHighlight) {
        return;
    }
    // helpShown_ is left as it is, so the help area stays with no text.
    helpText_.clear();
    highlightedMenu_ = noHighlight;
    emit changed();
}

} // namespace quendel
