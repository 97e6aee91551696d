// The line monitor through the real application: the project window's "Monitor" opens it while on
// line, and the programming window puts it out of sight and switches it off.
#include "app/application.h"
#include "store/project_template.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "support/visible_window.h"

#include <QLineEdit>
#include <QTest>

using namespace quendel;

namespace {

void click(QWidget* window, const char* control) {
    QVERIFY(window);
    auto* target = window->findChild<QWidget*>(QString::fromLatin1(control));
    QVERIFY2(target, control);
    QTRY_VERIFY(target->isVisible() && target->isEnabled());
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

} // namespace

class TestLineMonitorFromMenu : public QObject {
    Q_OBJECT
private slots:
    void monitorFromTheProjectWindow();
};

void TestLineMonitorFromMenu::monitorFromTheProjectWindow() {
    test::TestFolder folder;
    createEmptyProject(folder.filePath(templateFileName));
    createEmptyProject(folder.filePath(pristineTemplateFileName));
    test::ScriptedDialogService dialogs;
    Application application(folder.folder(), dialogs, [] { return std::unique_ptr<SpeechVoice>(); });
    QVERIFY(application.start());

    QTRY_VERIFY(test::visibleWindow("Form1"));
    click(test::visibleWindow("Form1"), "Image4_1");
    QTRY_VERIFY(test::visibleWindow("Form2"));
    QTest::keyClicks(test::visibleWindow("Form2")->findChild<QLineEdit*>("Text1"), QStringLiteral("Casa"));
    click(test::visibleWindow("Form2"), "Image4_0");
    QTRY_VERIFY(test::visibleWindow("Form3"));

    // On line (the port itself is not needed to show the monitor).
    ProgramState& state = application.state();
    state.bus.PORTA_COM = 1;
    click(test::visibleWindow("Form3"), "Label17");
    QTRY_VERIFY(test::visibleWindow("Form8"));
    QCOMPARE(state.bus.MONITOR_SOSPESO, QString("NO"));
    QVERIFY(test::visibleWindow("Form3")); // the project window stays beside it

    application.navigator().showProgrammingWindow();
    QTRY_VERIFY(test::visibleWindow("Form4"));
    QVERIFY(!test::visibleWindow("Form8"));
    QCOMPARE(state.bus.MONITOR_SOSPESO, QString("SI"));
}

QTEST_MAIN(TestLineMonitorFromMenu)
#include "tst_line_monitor_from_menu.moc"
