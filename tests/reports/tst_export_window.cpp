#include "../store/store_project.h"
#include "reports/badge_reader_export.h"
#include "reports/nick_export.h"
#include "reports/ui/export_window.h"
#include "common/ui/text_box_guard.h"
#include "support/scripted_dialog_service.h"
#include "support/second_process.h"
#include "support/window_test_support.h"
#include "texts/interface_texts.h"

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QStyleOptionGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace quendel;

class TestExportWindow : public QObject {
    Q_OBJECT
private slots:
    void startWritesBothExports();
    void badgeReaderExportAlone();
    void exitDuringTheCopyKeepsThePreviousFile();
    void exportingKeepsTheProjectsLocks();
    void theKeyboardStaysOnStartThroughTheRun();
    void theDebugWindowsTitleGivesItsListTheKeyboard();
    void screenshot();
};

namespace {

struct WindowFixture {
    explicit WindowFixture(const QStringList& fixtures) : project(fixtures) {
        project.state.interface.INDICE_TESTI = QStringLiteral("1");
        texts.setLanguage(Language::Italian);
        project.state.project.PERCORSO_PROGETTO = project.db.path();
        project.state.project.NOME_PROGETTO = QStringLiteral("Prova");
    }

    template <typename T> T* child(const QString& name) { return window.findChild<T*>(name); }
    QStringList debugLines() {
        QStringList lines;
        auto* list = child<QListWidget>("List2");
        for (int i = 0; i < list->count(); ++i) {
            lines.append(list->item(i)->text());
        }
        return lines;
    }

    test::StoreProject project;
    InterfaceTexts texts{project.state.interface};
    ProgramFolder folder{project.folder.path()};
    test::ScriptedDialogService dialogs;
    FrmMain window{ExportWindowServices{project.state, project.db, folder, dialogs, texts}};
};

} // namespace

// The export reads the project through its connection only: another process still cannot take the
// file and its log from under the program.
void TestExportWindow::exportingKeepsTheProjectsLocks() {
    WindowFixture w({"badge_readers.sql"});
    w.project.db.transaction([&] { w.project.db.execute("UPDATE nick SET note = 'x' WHERE ID = 1"); });
    QVERIFY(test::anotherProcessIsKeptOut(w.project.db.path()));
    w.window.show();
    auto* start = w.child<QPushButton>("Command1");
    QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
    QTRY_VERIFY(QFileInfo::exists(w.folder.filePath("Prova.DB")));
    QVERIFY(test::anotherProcessIsKeptOut(w.project.db.path()));
}

// "Start" greys itself and "ESPORTA LETTORE 1A" while the copy runs: once it has ended the keyboard
// is on "Start" again, where the click put it, not on "Exit", which a Space or Enter typed next would
// press.
void TestExportWindow::theKeyboardStaysOnStartThroughTheRun() {
    WindowFixture w({"badge_readers.sql"});
    w.window.show();
    test::backInFront(&w.window);
    auto* start = w.child<QPushButton>("Command1");
    test::click(start);
    QCOMPARE(w.dialogs.shown().size(), 1);
    QCOMPARE(QApplication::focusWidget(), start);
    QTest::keyClick(start, Qt::Key_Space);
    QVERIFY(w.window.isVisible());
    QCOMPARE(w.dialogs.shown().size(), 2);
}

// " Debug window " names the list under it: a click on the title gives the list the keyboard, from
// the button that had it.
void TestExportWindow::theDebugWindowsTitleGivesItsListTheKeyboard() {
    const TextBoxGuard guard;
    WindowFixture w({"badge_readers.sql"});
    w.window.show();
    test::backInFront(&w.window);
    auto* start = w.child<QPushButton>("Command1");
    test::click(start);
    QCOMPARE(QApplication::focusWidget(), start);
    auto* frame = w.child<QGroupBox>("Frame1");
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    QTest::mouseClick(frame, Qt::LeftButton, {}, title.center());
    QCOMPARE(QApplication::focusWidget(), w.child<QListWidget>("List2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(w.dialogs.shown().size(), 1);
}

void TestExportWindow::startWritesBothExports() {
    WindowFixture w({"badge_readers.sql"});
    w.window.show();
    QCOMPARE(w.window.windowTitle(), QString("Microsoft Access to SQLite Conversor"));
    test::click(w.child<QPushButton>("Command1"));

    QCOMPARE(w.debugLines(), QStringList({"Creating nick  (done)"}));
    QCOMPARE(w.child<QListWidget>("List2")->currentRow(), 0);
    QCOMPARE(w.window.windowTitle(), QString("Microsoft Access to SQLite Conversor"));
    QVERIFY(QFileInfo::exists(w.folder.filePath("Prova.DB")));
    const QString readers = badgeReaderExportPaths(w.folder.path(), "Prova").file;
    QVERIFY(QFileInfo::exists(readers));
    // The message names the file written, after it was written.
    QCOMPARE(w.dialogs.shownTexts(), QStringList({"Progetto " + readers + " Creato"}));
    QCOMPARE(w.dialogs.shown().first().title, QString("     Creazione progetto"));
    QVERIFY(w.child<QPushButton>("Command1")->isEnabled());
}

void TestExportWindow::badgeReaderExportAlone() {
    WindowFixture w({"badge_readers.sql"});
    w.texts.setLanguage(Language::Spanish);
    w.window.show();
    test::click(w.child<QPushButton>("Command3"));
    QVERIFY(w.debugLines().isEmpty());
    QVERIFY(!QFileInfo::exists(w.folder.filePath("Prova.DB")));
    const QString readers = badgeReaderExportPaths(w.folder.path(), "Prova").file;
    QCOMPARE(w.dialogs.shownTexts(), QStringList({"Proyecto " + readers + " Creado"}));

    // A failed export says so in the user's language, with the database's own words last, and names
    // no file as created.
    w.project.db.execute("ALTER TABLE nick RENAME TO altro");
    test::click(w.child<QPushButton>("Command3"));
    const QStringList lines = w.dialogs.shownTexts().last().split(u'\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), "La exportación al archivo " + readers + " ha fallado.");
    // The reason follows on a line of its own, as a sentence of its own.
    QCOMPARE(lines.at(1), QString("Error inesperado de la base de datos."));
    QVERIFY2(lines.at(2).startsWith("Detalles técnicos: ") && !lines.at(2).contains("SELECT"), qPrintable(lines.at(2)));
}

void TestExportWindow::exitDuringTheCopyKeepsThePreviousFile() {
    WindowFixture w({"store_modules.sql"});
    const QString target = w.folder.filePath("Prova.DB");
    QVERIFY(CONVERTI_NICK_SQLITE(w.project.db, target).done);
    const QByteArray before = [&] {
        QFile file(target);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    w.project.db.execute("UPDATE nick SET note = 'Cambiato'");

    w.window.show();
    // "Exit" is pressed as soon as the copy lets events run.
    QTimer::singleShot(0, w.child<QPushButton>("Command2"), &QPushButton::click);
    test::click(w.child<QPushButton>("Command1"));
    QVERIFY(!w.window.isVisible());
    QCOMPARE(w.debugLines(), QStringList({"Creating nick  (failed)"}));
    QVERIFY(w.dialogs.shown().isEmpty());
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TestExportWindow::screenshot() {
    const QString target = qEnvironmentVariable("QUENDEL_SCREENSHOTS");
    if (target.isEmpty()) {
        QSKIP("set QUENDEL_SCREENSHOTS to write the window's picture");
    }
    WindowFixture w({"badge_readers.sql"});
    w.window.show();
    test::click(w.child<QPushButton>("Command1"));
    QVERIFY(w.window.grab().save(target + "/FrmMain.png"));
}

QTEST_MAIN(TestExportWindow)
#include "tst_export_window.moc"
