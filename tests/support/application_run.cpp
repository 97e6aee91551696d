/*
 * Runs the whole application for window tests, inside a temporary program folder. The constructor
 * prepares that folder with both project templates and builds the application without a speech
 * voice. startWithNewProject clicks from the start window through the new-project form to the next
 * window. useProjectFromFixture builds a project file and points the program state at it. goOnLine
 * registers a device path, works out its port number, opens the bus link on it and records the
 * port in the state.
 */
#include "support/application_run.h"

#include "bus/port_catalogue.h"
#include "store/project_template.h"
#include "support/fixtures.h"
#include "support/visible_window.h"
#include "support/window_test_support.h"

#include <QApplication>
#include <QLineEdit>

namespace quendel::test {

namespace {

// The templates go in before the application looks for them.
ProgramFolder folderWithTemplates(const TestFolder& folder) {
    // Both templates are written as empty projects.
    createEmptyProject(folder.filePath(templateFileName));
    createEmptyProject(folder.filePath(pristineTemplateFileName));
    return folder.folder();
}

} // namespace

ApplicationRun::ApplicationRun()
    : application_(folderWithTemplates(folder_), dialogs_, [] { return std::unique_ptr<SpeechVoice>(); }) {
    // As the program names itself: the toolkit adds the name to the title of every window.
    QApplication::setApplicationDisplayName(QStringLiteral("Quendel"));
}

void ApplicationRun::startWithNewProject(const QString& name) {
    // QTRY_VERIFY polls until the condition holds or its timeout ends, so windows that show later
    // are still caught.
    QVERIFY(application_.start());
    QTRY_VERIFY(visibleWindow("Form1"));
    clickControl(visibleWindow("Form1"), "Image4_1");
    // Waits until Form1 has also closed, so the typing and clicking that follow land on Form2.
    QTRY_VERIFY(visibleWindow("Form2") && !visibleWindow("Form1"));
    QWidget* newProject = visibleWindow("Form2");
    QTest::keyClicks(newProject->findChild<QLineEdit*>(QStringLiteral("Text1")), name);
    clickControl(newProject, "Image4_0");
    QTRY_VERIFY(visibleWindow("Form3") && !visibleWindow("Form2"));
}

QString ApplicationRun::useProjectFromFixture(const QString& fixture, const QString& name) {
    const QString path = folder_.filePath(name + QStringLiteral(".MRB"));
    buildProjectFromFixture(path, fixture);
    // Only the state and texts are set here; the file is not opened, and later steps that read the
    // state find this project.
    ProgramState& programState = state();
    programState.project.PERCORSO_PROGETTO = path;
    programState.project.NOME_PROGETTO = name;
    // The text index and Italian are set so the window texts match what the tests expect.
    programState.interface.INDICE_TESTI = QStringLiteral("1");
    application_.texts().setLanguage(Language::Italian);
    return path;
}

bool ApplicationRun::goOnLine(const QString& devicePath) {
    PortCatalogue& catalogue = application_.busLink().catalogue();
    // A device path that cannot be added fails at once.
    if (!catalogue.addDevicePath(devicePath)) {
        return false;
    }
    // Ports are numbered from 1; the scan stops at the first empty path, so a path that was added
    // but not found gives false. If the path is the third in the catalogue, the port is 3.
    int port = 1;
    while (catalogue.devicePath(port) != devicePath) {
        if (catalogue.devicePath(port).isEmpty()) {
            return false;
        }
        ++port;
    }
    application_.busLink().setPortNumber(port);
    if (!application_.busLink().open()) {
        return false;
    }
    // The state records the port and line status only after the link has opened.
    state().bus.PORTA_COM = port;
    state().bus.STATO_LINEA = QStringLiteral("ON_LINE  su comm    %1").arg(port);
    return true;
}

} // namespace quendel::test
