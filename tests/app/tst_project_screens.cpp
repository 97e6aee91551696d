// The installer's first minutes, through the real application: create a project from the start
// window, enter a module by its serial code, name a point, save, and open the project again.
#include "modules/serial_check.h"
#include "store/project_template.h"
#include "support/application_run.h"
#include "support/visible_window.h"
#include "support/window_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace quendel;

class TestProjectScreens : public QObject {
    Q_OBJECT
private slots:
    void createEnterAndReopen();
    void refusedFileLeavesTheStartWindowUsable_data();
    void refusedFileLeavesTheStartWindowUsable();
};

void TestProjectScreens::createEnterAndReopen() {
    test::ApplicationRun run;
    test::ScriptedDialogService& dialogs = run.dialogs();
    run.startWithNewProject(QStringLiteral("Casa"));
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY(dialogs.shownTexts().contains(QStringLiteral("Progetto Casa Creato")));
    QCOMPARE(test::visibleWindow("Form3")->windowTitle(), QStringLiteral("WINDOW 3  Progetto : Casa    moduli presenti  0"));

    // A door-phone interface entered by its serial: the module editor opens on its first page, a
    // point is named and saved, and the project window comes back listing the four pages.
    const QString code = QStringLiteral("00A123");
    const auto enterSerial = [&] {
        QPointer<QWidget> project = test::visibleWindow("Form3");
        test::clickControl(project, "Image1_0");
        QTest::keyClicks(project->findChild<QLineEdit*>("Text3"), code + CALCOLA_CHECKSUM_CODICE(code));
        QTRY_VERIFY(project.isNull());
        QTRY_VERIFY(test::visibleWindow("MODULI"));
    };
    enterSerial();
    QWidget* editor = test::visibleWindow("MODULI");
    QTest::keyClicks(editor->findChild<QLineEdit*>("Text2_1"), QStringLiteral("Campanello"));
    test::clickControl(editor, "Image1_1");
    QTRY_VERIFY(test::visibleWindow("Form3") && !test::visibleWindow("MODULI"));
    QCOMPARE(test::visibleWindow("Form3")->windowTitle(), QStringLiteral("WINDOW 3  Progetto : Casa    moduli presenti  4"));

    // Entered again, the page shows the name it was saved with; leaving asks first.
    enterSerial();
    editor = test::visibleWindow("MODULI");
    QCOMPARE(editor->findChild<QLineEdit*>("Text2_1")->text(), QStringLiteral("Campanello"));
    dialogs.queueAnswer(DialogService::Answer::Yes);
    test::clickControl(editor, "Image1_8");
    QTRY_VERIFY(test::visibleWindow("Form3") && !test::visibleWindow("MODULI"));

    test::clickControl(test::visibleWindow("Form3"), "Image1_5");
    QTRY_VERIFY(test::visibleWindow("Form1") && !test::visibleWindow("Form3"));

    dialogs.queueFile(run.folder().filePath("Casa.MRB"));
    test::clickControl(test::visibleWindow("Form1"), "Image4_0");
    QTRY_VERIFY(test::visibleWindow("Form3"));
    auto* modules = test::visibleWindow("Form3")->findChild<QComboBox*>("Combo1");
    QCOMPARE(modules->count(), 4);
    QCOMPARE(modules->itemText(0), QStringLiteral("FFF023  PAGINA 1 VIDEOCITOFONO"));

    // While the program runs, no text box takes a control character, not even one without a filter.
    QLineEdit freeText;
    freeText.show();
    QApplication::clipboard()->setText(QStringLiteral("a") + QChar(22) + QStringLiteral("b"));
    QTest::keyClick(&freeText, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(freeText.text(), QStringLiteral("ab"));
}

void TestProjectScreens::refusedFileLeavesTheStartWindowUsable_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("text file") << QByteArray("appunti dell'impianto\n");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("old Access file") << QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(2000, '\x11');
}

void TestProjectScreens::refusedFileLeavesTheStartWindowUsable() {
    QFETCH(QByteArray, content);
    test::ApplicationRun run;
    test::ScriptedDialogService& dialogs = run.dialogs();
    createEmptyProject(run.folder().filePath("Casa.MRB"));
    QFile file(run.folder().filePath("Note.mdb"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QVERIFY(run.application().start());
    QTRY_VERIFY(test::visibleWindow("Form1"));

    const qsizetype shownBefore = dialogs.shown().size();
    dialogs.queueFile(file.fileName());
    test::clickControl(test::visibleWindow("Form1"), "Image4_0");
    QTRY_COMPARE(dialogs.shown().size(), shownBefore + 1);
    QVERIFY(dialogs.shown().last().text.contains(QStringLiteral("Note.mdb")));
    QTRY_VERIFY(test::visibleWindow("Form1") && !test::visibleWindow("Form3"));
    // Windows that unloaded are destroyed by now; the start window is not one of them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(test::visibleWindow("Form1"));

    dialogs.queueFile(run.folder().filePath("Casa.MRB"));
    test::clickControl(test::visibleWindow("Form1"), "Image4_0");
    QTRY_VERIFY(test::visibleWindow("Form3") && !test::visibleWindow("Form1"));
}

QTEST_MAIN(TestProjectScreens)
#include "tst_project_screens.moc"
