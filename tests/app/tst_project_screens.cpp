// The installer's first minutes, through the real application: create a project from the start
// window, enter a module by its serial code, go back, and open the project again.
#include "app/application.h"
#include "modules/serial_check.h"
#include "store/project_template.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "support/visible_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace quendel;

namespace {

void click(QWidget* window, const char* control) {
    QVERIFY(window);
    auto* target = window->findChild<QWidget*>(QString::fromLatin1(control));
    QVERIFY2(target, control);
    QTRY_VERIFY(target->isEnabled());
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

} // namespace

class TestProjectScreens : public QObject {
    Q_OBJECT
private slots:
    void createEnterAndReopen();
};

void TestProjectScreens::createEnterAndReopen() {
    test::TestFolder folder;
    createEmptyProject(folder.filePath(templateFileName));
    createEmptyProject(folder.filePath(pristineTemplateFileName));
    test::ScriptedDialogService dialogs;
    Application application(folder.folder(), dialogs, [] { return std::unique_ptr<SpeechVoice>(); });
    QVERIFY(application.start());

    QTRY_VERIFY(test::visibleWindow("Form1"));
    click(test::visibleWindow("Form1"), "Image4_1");
    QTRY_VERIFY(test::visibleWindow("Form2") && !test::visibleWindow("Form1"));

    QWidget* newProject = test::visibleWindow("Form2");
    QTest::keyClicks(newProject->findChild<QLineEdit*>("Text1"), QStringLiteral("Casa"));
    click(newProject, "Image4_0");
    QTRY_VERIFY(test::visibleWindow("Form3") && !test::visibleWindow("Form2"));
    QVERIFY(dialogs.shownTexts().contains(QStringLiteral("Progetto Casa Creato")));
    QCOMPARE(test::visibleWindow("Form3")->windowTitle(), QStringLiteral("WINDOW 3  Progetto : Casa    moduli presenti  0"));

    // A door-phone interface entered by its serial: the module editor is asked for, and the project
    // window comes back listing the four pages.
    QPointer<QWidget> project = test::visibleWindow("Form3");
    click(project, "Image1_0");
    const QString code = QStringLiteral("00A123");
    QTest::keyClicks(project->findChild<QLineEdit*>("Text3"), code + CALCOLA_CHECKSUM_CODICE(code));
    QTRY_VERIFY(project.isNull());
    QTRY_VERIFY(test::visibleWindow("Form3"));
    QCOMPARE(test::visibleWindow("Form3")->windowTitle(), QStringLiteral("WINDOW 3  Progetto : Casa    moduli presenti  4"));

    click(test::visibleWindow("Form3"), "Image1_5");
    QTRY_VERIFY(test::visibleWindow("Form1") && !test::visibleWindow("Form3"));

    dialogs.queueFile(folder.filePath("Casa.MRB"));
    click(test::visibleWindow("Form1"), "Image4_0");
    QTRY_VERIFY(test::visibleWindow("Form3"));
    auto* modules = test::visibleWindow("Form3")->findChild<QComboBox*>("Combo1");
    QCOMPARE(modules->count(), 4);
    QCOMPARE(modules->itemText(0), QStringLiteral("FFF023  PAGINA 1 VIDEOCITOFONO"));
}

QTEST_MAIN(TestProjectScreens)
#include "tst_project_screens.moc"
