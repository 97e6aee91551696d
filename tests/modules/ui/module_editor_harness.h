#pragma once

#include "bus/bus_link.h"
#include "bus/bus_scan.h"
#include "bus/bus_test_requests.h"
#include "bus/frame.h"
#include "bus/module_commands.h"
#include "bus/port_catalogue.h"
#include "modules/editor_layout.h"
#include "modules/module_type_catalogue.h"
#include "modules/serial_check.h"
#include "common/ui/picture_button.h"
#include "modules/ui/group_events_dialog.h"
#include "modules/ui/module_editor_window.h"
#include "shell/service_mode.h"
#include "shell/shell_harness.h"
#include "shell/ui/project_window.h"
#include "support/window_test_support.h"
#include "support/fake_transport.h"
#include "support/fixtures.h"
#include "support/layout_audit.h"
#include "support/visible_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QRadioButton>
#include <QSlider>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace quendel::test {

inline QString serial(const QString& code) {
    return code + CALCOLA_CHECKSUM_CODICE(code);
}

// The item data of an input kind's entry (its letter) and of an output contact's entry.
inline int letter(char c) {
    return QChar::fromLatin1(c).unicode();
}
inline int contact(point_mode::Contact c) {
    return static_cast<int>(c);
}

// The project window on a project of a fixture; the module editor it asks for is the real window. The
// editor asks through `askingInstead` when one is given (the program's real message boxes), else
// through the scripted dialogs.
struct EditorWindowHarness : ShellHarness {
    explicit EditorWindowHarness(const QString& fixture, DialogService* askingInstead = nullptr) {
        state.project.NOME_PROGETTO = QStringLiteral("Casa");
        state.project.PERCORSO_PROGETTO = folder.filePath("Casa.MRB");
        state.bus.STATO_LINEA = QStringLiteral("OFF_LINE ");
        buildProjectFromFixture(state.project.PERCORSO_PROGETTO, fixture);
        navigator.onModuleEditor = [this, askingInstead] {
            editor = new MODULI(ModuleEditorServices{state, database, askingInstead ? *askingInstead : dialogs, texts,
                                                     navigator, commands, clock});
            if (!editor->editor().refused()) {
                editor->show();
            }
        };
        openProjectWindow();
    }
    ~EditorWindowHarness() {
        delete editor.data();
        delete projectWindow.data();
    }

    void openProjectWindow() {
        projectWindow = new Form3(services, serviceMode, scan, busTests);
        projectWindow->show();
    }

    // Chooses the module `code` in the project window's list of modules with the mouse and lets the
    // editor open.
    void choose(const QString& code) {
        if (projectWindow.isNull() || !projectWindow->isVisible()) {
            delete projectWindow.data();
            openProjectWindow();
        }
        click(projectWindow->findChild<QWidget*>("Image1_1"));
        auto* modules = projectWindow->findChild<QComboBox*>("Combo1");
        int entry = -1;
        for (int i = 0; i < modules->count() && entry < 0; ++i) {
            entry = modules->itemText(i).startsWith(code) ? i : -1;
        }
        QVERIFY2(entry >= 0, qPrintable(code));
        chooseEntry(modules, entry);
        clock.advance(ModuleEntry::editorDelayMs);
        QVERIFY(editor);
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor));
    }

    // Types the serial of `code` in the project window and lets the editor open.
    void enter(const QString& code) {
        if (projectWindow.isNull() || !projectWindow->isVisible()) {
            delete projectWindow.data();
            openProjectWindow();
        }
        click(projectWindow->findChild<QWidget*>("Image1_0"));
        QTest::keyClicks(projectWindow->findChild<QLineEdit*>("Text3"), serial(code));
        clock.advance(ModuleEntry::editorDelayMs);
        // The name boxes learn their previous text as they get the focus, in an active window.
        if (editor) {
            editor->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(editor));
        }
    }

    template <typename T = QWidget> T* control(const QString& name) const {
        T* found = editor->findChild<T*>(name);
        if (!found) {
            qFatal("no control %s", qPrintable(name));
        }
        return found;
    }
    QLineEdit* box(const char* array, int k) const { return control<QLineEdit>(controlArrayName(array, k)); }
    void clickButton(int k) { click(control(controlArrayName("Image1", k))); }
    void typeName(QLineEdit* box, const QString& text) { retype(box, text); }
    // The user picks the entry of a list whose item data is `data` (a kind letter, a contact).
    void choose(const char* array, int k, int data) {
        auto* list = control<QComboBox>(controlArrayName(array, k));
        const int index = list->findData(data);
        QVERIFY2(index >= 0, qPrintable(list->objectName()));
        chooseEntry(list, index);
    }
    void type(const QString& name, const QString& text) {
        auto* box = control<QLineEdit>(name);
        QVERIFY2(box->isVisible(), qPrintable(name));
        retype(box, text);
    }
    void clickControl(const QString& name) {
        QWidget* found = control(name);
        QVERIFY2(found->isVisible(), qPrintable(name));
        click(found);
    }
    // One stored field of a row of the module.
    QString field(const QString& column, const QString& code, int campo) const {
        return rows(QStringLiteral("SELECT %1 AS v FROM nick WHERE codice = '%2' AND campo = '%3'")
                        .arg(column, code)
                        .arg(campo))
            .value(0);
    }
    void save() {
        clickButton(ModuleEditor::Save);
        QTRY_VERIFY(editor.isNull());
    }
    QStringList rows(const QString& sql) const {
        QStringList lines;
        const QueryResult result = database.query(sql);
        for (const ResultRow row : result) {
            lines.append(row.text(QStringLiteral("v")));
        }
        return lines;
    }

    ServiceMode serviceMode{state.serviceMode, clock};
    PortCatalogue catalogue{folder.folder(), [] {
                                return QList<PortCatalogue::MachinePort>{{QStringLiteral("/dev/ttyFAKE1"), {}}};
                            }};
    FakeTransport transport;
    BusLink link{state.bus, state.session, transport, catalogue};
    ModuleCommands commands{state.bus, link, dialogs, texts};
    BusScan scan{state.bus, state.programmingRun, link, clock};
    BusTestRequests busTests{state.bus, link, clock};
    QPointer<Form3> projectWindow;
    QPointer<MODULI> editor;
};


} // namespace quendel::test
