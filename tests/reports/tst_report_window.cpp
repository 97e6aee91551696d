#include "common/own_texts.h"
#include "common/program_folder.h"
#include "common/ui/enter_presses_buttons.h"
#include "common/ui/question_letters.h"
#include "common/ui/widget_dialog_service.h"
#include "common/state/interface_state.h"
#include "pdf_text.h"
#include "reports/ui/report_window.h"
#include "store/project_database.h"
#include "store/project_file_hold.h"
#include "store/record_associazione.h"
#include "support/file_size_limit.h"
#include "support/fixtures.h"
#include "support/question_typing.h"
#include "support/recording_navigator.h"
#include "support/scripted_dialog_service.h"
#include "support/second_process.h"
#include "support/test_folder.h"
#include "support/window_test_support.h"
#include "texts/interface_texts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTimer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace quendel;

namespace {

// A project with `links` links, each from a command point of its own: 22 of them fill a page of
// the report by command point.
void addLinks(ProjectDatabase& db, int links) {
    db.transaction([&] {
        for (int n = 1; n <= links; ++n) {
            RecordAssociazione link;
            link.ID = n;
            link.identificativoRX = QStringLiteral("0A0B12/%1").arg(n % 8 + 1);
            link.nick_ricevente = QStringLiteral("LUCE %1").arg(n, 3, 10, QChar(u'0'));
            link.identificativoTX = QStringLiteral("0102A1/%1").arg(n % 8 + 1);
            link.nick_trasmittente = QStringLiteral("PULSANTE %1").arg(n, 3, 10, QChar(u'0'));
            db.execute(RecordAssociazione::insertStatement(), link.values());
        }
    });
}

// Types `path` over the file name of the print dialog and accepts it with Return.
void typeAndAccept(QLineEdit* fileName, const QString& path) {
    QTest::keyClick(fileName, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(fileName, path);
    if (fileName->completer()->popup()->isVisible()) {
        QTest::keyClick(fileName->completer()->popup(), Qt::Key_Escape);
    }
    QTest::keyClick(fileName, Qt::Key_Return);
}

class Harness {
public:
    // `systemPrintDialog`: STAMPA opens the system's print dialog; else the print goes to `printTo`.
    explicit Harness(int links, bool systemPrintDialog = false) : texts(interface) {
        interface.INDICE_TESTI = QStringLiteral("1");
        texts.setLanguage(Language::Italian);
        const QString path = folder.filePath(QStringLiteral("Casa.MRB"));
        test::buildProjectFromFixture(path, QStringLiteral("empty.sql"));
        db.open(path);
        addLinks(db, links);
        const PrinterChoice printToFile = [this](QWidget*, const PrintFileChoice& file, DialogService&) {
            proposedPdfs.append(file.proposedPdf);
            PrintDestination destination;
            if (!printTo.isEmpty()) {
                destination.pdfFile.emplace().path = printTo;
            }
            return destination;
        };
        window = std::make_unique<Form18>(ReportWindowServices{
            db, dialogs, texts, navigator, programFolder, systemPrintDialog ? choosePrinterInDialog : printToFile});
        window->show();
    }

    QPushButton* button(const char* name) const { return window->findChild<QPushButton*>(QLatin1String(name)); }
    QString label(const char* name) const { return window->findChild<QLabel*>(QLatin1String(name))->text(); }
    void click(const char* name) const {
        QVERIFY(button(name)->isEnabled());
        QTest::mouseClick(button(name), Qt::LeftButton);
    }
    // Where the next print goes; empty: the user cancels the print dialog.
    QString printTo;
    // The PDF file proposed to each print dialog.
    QStringList proposedPdfs;

    test::TestFolder folder;
    ProgramFolder programFolder = folder.folder();
    InterfaceState interface;
    InterfaceTexts texts;
    ProjectDatabase db;
    test::ScriptedDialogService dialogs;
    test::RecordingNavigator navigator;
    std::unique_ptr<Form18> window;
};

} // namespace

class TestReportWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void turningPages();
    void emptyReportCannotGoOn();
    void printingEveryPage();
    void printingLeavesThePageShownAndItsButtons();
    void printingStopsAtTheTenthPageOnNo();
    void aPdfFileThatCannotBeWrittenIsTold();
    void aPdfOnAFullDiskIsToldAndLeavesNoFile();
    void cancelledPrintChangesNothing();
    void exitClosesTheReport();
    void keysPressEveryButtonAndEscapeLeaves_data();
    void keysPressEveryButtonAndEscapeLeaves();
    void aPageButtonGreyedUnderTheKeyboardHandsItToThePage_data();
    void aPageButtonGreyedUnderTheKeyboardHandsItToThePage();
    void anUnreadableProjectShowsWhyAndAnEmptyReport_data();
    void anUnreadableProjectShowsWhyAndAnEmptyReport();
    void printDialogProposesThePdfFile();
    void aPdfThatExistsIsOverwrittenOnlyOnPurpose();
    void browsingForThePdfFileKeepsTheProjectsLocks();
    void theProjectIsNeverPrintedInto();
};

void TestReportWindow::initTestCase() {
    QVERIFY2(test::havePdfTools(), "pdfinfo and pdftotext (poppler-utils) are needed");
}

void TestReportWindow::turningPages() {
    Harness h(50);
    h.window->STAMPA_1();
    QVERIFY(!h.button("Command1")->isEnabled());
    QVERIFY(h.button("Command2")->isEnabled());
    QCOMPARE(h.label("Label2"), QStringLiteral("1"));
    QCOMPARE(h.label("Label3"), QStringLiteral("22"));
    QCOMPARE(h.label("Label4"), QStringLiteral("Pagina   1"));
    QCOMPARE(h.window->windowTitle(), QStringLiteral("REPORT DEI COLLEGAMENTI ORDINATI PER COMANDO"));
    test::saveScreenshot(*h.window, QStringLiteral("report-1"));

    h.click("Command2");
    QCOMPARE(h.label("Label2"), QStringLiteral("23"));
    QCOMPARE(h.label("Label3"), QStringLiteral("44"));
    QVERIFY(h.button("Command1")->isEnabled());
    h.click("Command2");
    QCOMPARE(h.label("Label2"), QStringLiteral("45"));
    QCOMPARE(h.label("Label3"), QStringLiteral("50"));
    QVERIFY(!h.button("Command2")->isEnabled());

    QCOMPARE(h.label("Label4"), QStringLiteral("Pagina  3"));
    h.click("Command1");
    QCOMPARE(h.label("Label2"), QStringLiteral("23"));
    QCOMPARE(h.label("Label4"), QStringLiteral("Pagina  2"));
    QVERIFY(h.button("Command2")->isEnabled());

    // Another report starts over on its page 1: the extended one holds 17 links a page.
    h.window->STAMPA_2();
    QCOMPARE(h.label("Label2"), QStringLiteral("1"));
    QCOMPARE(h.label("Label3"), QStringLiteral("17"));
    QVERIFY(!h.button("Command1")->isEnabled());
    QCOMPARE(h.label("Label4"), QStringLiteral("Pagina   1"));
    QCOMPARE(h.window->windowTitle(), QStringLiteral("REPORT DEI COLLEGAMENTI ORDINATI PER COMANDO (ESTESO)"));
    test::saveScreenshot(*h.window, QStringLiteral("report-2"));
    h.window->STAMPA_3();
    test::saveScreenshot(*h.window, QStringLiteral("report-3"));
    h.window->STAMPA_4();
    test::saveScreenshot(*h.window, QStringLiteral("report-4"));
    h.window->STAMPA_5();
    QCOMPARE(h.window->windowTitle(), QStringLiteral("REPORT DEI MODULI CON NOMI ASSEGNATI"));
    test::saveScreenshot(*h.window, QStringLiteral("report-5"));
}

void TestReportWindow::emptyReportCannotGoOn() {
    Harness h(0);
    h.window->STAMPA_3();
    QVERIFY(!h.button("Command1")->isEnabled());
    QVERIFY(!h.button("Command2")->isEnabled());
    QVERIFY(h.button("Command3")->isEnabled());
    QCOMPARE(h.label("Label3"), QStringLiteral("0"));
}

void TestReportWindow::printingEveryPage() {
    Harness h(50);
    h.window->STAMPA_1();
    h.printTo = h.folder.filePath(QStringLiteral("report.pdf"));
    h.click("Command3");
    QVERIFY(h.dialogs.shown().isEmpty());
    QCOMPARE(h.proposedPdfs,
             QStringList{h.folder.filePath(QStringLiteral("Casa - REPORT DEI COLLEGAMENTI ORDINATI PER COMANDO.pdf"))});
    QCOMPARE(test::pdfPageCount(h.printTo), 3);
    QVERIFY(test::pdfPageText(h.printTo, 3).contains(QStringLiteral("PULSANTE 050")));
}

// Printing through the real print dialog leaves the preview on the page it showed, with the buttons
// that belong to that page: on page 1 only the way on is open, and it leads to page 2.
void TestReportWindow::printingLeavesThePageShownAndItsButtons() {
    Harness h(50, true);
    h.window->STAMPA_1();
    const QString pdf = h.folder.filePath(QStringLiteral("Comandi.pdf"));
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()));
        auto* fileName = QApplication::activeModalWidget()->findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(fileName && fileName->isEnabled());
        typeAndAccept(fileName, pdf);
    });
    h.click("Command3");
    QVERIFY2(h.dialogs.shown().isEmpty(), qPrintable(h.dialogs.shownTexts().join(u'|')));
    QCOMPARE(test::pdfPageCount(pdf), 3);
    test::saveScreenshot(*h.window, QStringLiteral("report-after-print"));

    QCOMPARE(h.label("Label2"), QStringLiteral("1"));
    QCOMPARE(h.label("Label4"), QStringLiteral("Pagina   1"));
    QVERIFY(!h.button("Command1")->isEnabled());
    QVERIFY(h.button("Command2")->isEnabled());
    h.click("Command2");
    QCOMPARE(h.label("Label2"), QStringLiteral("23"));
    QCOMPARE(h.label("Label4"), QStringLiteral("Pagina  2"));
    QVERIFY(h.button("Command1")->isEnabled());
}

void TestReportWindow::printingStopsAtTheTenthPageOnNo() {
    Harness h(250);
    h.window->STAMPA_1();
    h.printTo = h.folder.filePath(QStringLiteral("report.pdf"));
    h.dialogs.queueAnswer(DialogService::Answer::No);
    h.click("Command3");
    QCOMPARE(h.dialogs.shown().size(), 1);
    QCOMPARE(h.dialogs.shown().first().text, QStringLiteral("  CI SONO GIA'  10  PAGINE IN STAMPA "));
    QCOMPARE(h.dialogs.shown().first().title, QStringLiteral("  VUOI CONTINUARE  ? "));
    QCOMPARE(h.dialogs.shown().first().buttons, DialogService::Buttons::YesNo);
    QCOMPARE(test::pdfPageCount(h.printTo), 9);
    QCOMPARE(h.window->paging().NUMERO_PAGINA, 1);
}

// A PDF file that cannot be written whole, here in a folder that is not there, is told as a report
// that could not be saved, and the page shown stays.
void TestReportWindow::aPdfFileThatCannotBeWrittenIsTold() {
    Harness h(5);
    h.window->STAMPA_4();
    h.printTo = h.folder.filePath(QStringLiteral("no such folder/report.pdf"));
    h.click("Command3");
    QCOMPARE(h.dialogs.shown().size(), 1);
    const QString told = h.dialogs.shown().first().text;
    QVERIFY2(told.startsWith(ownTextWithPath(OwnText::ReportNotSaved, Language::Italian, h.printTo) + u'\n'),
             qPrintable(told));
    QCOMPARE(h.dialogs.shown().first().title, ownText(OwnText::WarningTitle, Language::Italian));
    QCOMPARE(h.label("Label2"), QStringLiteral("1"));
}

// A report printed through the print dialog into a PDF file on a disk that fills up on the way: the
// user is told as the programming report's failed save tells it, and no file is left, so that the same
// name printed again, with room on the disk, is written whole without asking whether to overwrite it.
void TestReportWindow::aPdfOnAFullDiskIsToldAndLeavesNoFile() {
    Harness h(50, true);
    h.window->STAMPA_1();
    const QString pdf = h.folder.filePath(QStringLiteral("Comandi.pdf"));
    const QStringList before = QDir(h.folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    bool askedToOverwrite = false;
    // The watch for a question ends with the test, so that it never answers a later test's question.
    const QObject questionWatch;
    const auto printThroughTheDialog = [&] {
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()));
            auto* fileName = QApplication::activeModalWidget()->findChild<QLineEdit*>(QStringLiteral("filename"));
            QVERIFY(fileName && fileName->isEnabled());
            // The dialog's question about a file that stands there is answered yes, and noted.
            QTimer::singleShot(500, &questionWatch, [&] {
                if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    askedToOverwrite = true;
                    QTest::mouseClick(question->button(QMessageBox::Yes), Qt::LeftButton);
                }
            });
            typeAndAccept(fileName, pdf);
        });
        h.click("Command3");
    };
    {
        test::FileSizeLimit full(4096);
        printThroughTheDialog();
    }
    QCOMPARE(h.dialogs.shown().size(), 1);
    const QString told = h.dialogs.shown().first().text;
    QVERIFY2(told.startsWith(ownTextWithPath(OwnText::ReportNotSaved, Language::Italian, pdf) + u'\n'), qPrintable(told));
    QVERIFY(told.size() > ownTextWithPath(OwnText::ReportNotSaved, Language::Italian, pdf).size() + 1);
    QCOMPARE(h.dialogs.shown().first().title, ownText(OwnText::WarningTitle, Language::Italian));
    QCOMPARE(QDir(h.folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), before);

    printThroughTheDialog();
    QVERIFY(!askedToOverwrite);
    QCOMPARE(h.dialogs.shown().size(), 1);
    QCOMPARE(test::pdfPageCount(pdf), 3);
}

void TestReportWindow::cancelledPrintChangesNothing() {
    Harness h(50);
    h.window->STAMPA_1();
    h.click("Command2");
    h.click("Command3");
    QVERIFY(h.dialogs.shown().isEmpty());
    QCOMPARE(h.window->paging().NUMERO_PAGINA, 2);
    QCOMPARE(h.label("Label2"), QStringLiteral("23"));
}

void TestReportWindow::exitClosesTheReport() {
    Harness h(1);
    h.window->STAMPA_5();
    h.click("Command4");
    QCOMPARE(h.navigator.calls, QStringList({"closeReportWindow"}));
}

void TestReportWindow::keysPressEveryButtonAndEscapeLeaves_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<Qt::Key>("key");
    for (const char* button : {"Command2", "Command1", "Command3", "Command4"}) {
        QTest::addRow("Enter on %s", button) << QString::fromLatin1(button) << Qt::Key_Return;
        QTest::addRow("Space on %s", button) << QString::fromLatin1(button) << Qt::Key_Space;
    }
    QTest::newRow("Escape") << QString() << Qt::Key_Escape;
}

// Tab reaches every button of the preview, and Enter presses it as Space does: the next and previous
// pages, the print dialog, leaving. Escape leaves as EXIT does.
void TestReportWindow::keysPressEveryButtonAndEscapeLeaves() {
    QFETCH(QString, button);
    QFETCH(Qt::Key, key);
    const EnterPressesButtons enterPresses;
    Harness h(50);
    h.window->STAMPA_1();
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    // The report has the keyboard as it opens.
    QVERIFY(h.window->isAncestorOf(QApplication::focusWidget()));
    if (button.isEmpty()) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(h.navigator.calls, QStringList({"closeReportWindow"}));
        return;
    }
    if (button == u"Command1") {
        h.click("Command2"); // the previous page is there from the second page on
    }
    QVERIFY(test::tabTo(h.button(qPrintable(button))));
    QTest::keyClick(h.button(qPrintable(button)), key);
    if (button == u"Command2") {
        QCOMPARE(h.label("Label2"), QStringLiteral("23"));
    } else if (button == u"Command1") {
        QCOMPARE(h.label("Label2"), QStringLiteral("1"));
    } else if (button == u"Command3") {
        QCOMPARE(h.proposedPdfs.size(), 1);
    } else {
        QCOMPARE(h.navigator.calls, QStringList({"closeReportWindow"}));
    }
}

void TestReportWindow::aPageButtonGreyedUnderTheKeyboardHandsItToThePage_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("page");
    QTest::newRow(">> to the last page") << QStringList{"Command2", "Command2"} << 3;
    QTest::newRow("<< back to the first page") << QStringList{"Command2", "Command1"} << 1;
}

// The page button clicked last goes grey at the end of the report: the keyboard goes to the page, not
// on to the next button (STAMPA after ">>"), so that the Space or Enter typed next neither prints nor
// turns a page the person did not ask for.
void TestReportWindow::aPageButtonGreyedUnderTheKeyboardHandsItToThePage() {
    QFETCH(QStringList, clicks);
    QFETCH(int, page);
    const EnterPressesButtons enterPresses;
    Harness h(50);
    h.window->STAMPA_1();
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    for (const QString& name : clicks) {
        h.click(qPrintable(name));
    }
    QVERIFY(!h.button(qPrintable(clicks.last()))->isEnabled());
    QCOMPARE(QApplication::focusWidget(), h.window->findChild<QWidget*>("pageArea"));
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Down}) {
        QTest::keyClick(QApplication::focusWidget(), key);
    }
    QVERIFY(h.proposedPdfs.isEmpty());
    QCOMPARE(h.window->paging().NUMERO_PAGINA, page);
}

void TestReportWindow::anUnreadableProjectShowsWhyAndAnEmptyReport_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("report");
    QTest::newRow("links, by command point") << "associazioni" << 1;
    QTest::newRow("modules") << "nick" << 5;
}

void TestReportWindow::anUnreadableProjectShowsWhyAndAnEmptyReport() {
    QFETCH(QString, table);
    QFETCH(int, report);
    Harness h(30);
    const auto show = [&] { report == 1 ? h.window->STAMPA_1() : h.window->STAMPA_5(); };
    h.db.execute(QStringLiteral("ALTER TABLE %1 RENAME TO altro").arg(table));
    show();
    QCOMPARE(h.dialogs.shown().size(), 1);
    QVERIFY2(h.dialogs.shownTexts().first().contains(table), qPrintable(h.dialogs.shownTexts().first()));
    QVERIFY(h.window->isVisible());
    QVERIFY(!h.button("Command1")->isEnabled());
    QVERIFY(!h.button("Command2")->isEnabled());
    QVERIFY(h.button("Command3")->isEnabled());

    // Readable again, the same window shows the report.
    h.db.execute(QStringLiteral("ALTER TABLE altro RENAME TO %1").arg(table));
    show();
    QCOMPARE(h.dialogs.shown().size(), 1);
    QCOMPARE(h.label("Label2"), QStringLiteral("1"));
}

void TestReportWindow::printDialogProposesThePdfFile() {
    test::TestFolder folder;
    const QString proposed = folder.filePath(QStringLiteral("REPORT DEI MODULI CON NOMI ASSEGNATI.pdf"));
    QString offered;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(qobject_cast<QPrintDialog*>(dialog));
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(fileName);
        offered = fileName->text();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QWidget parent;
    parent.show();
    test::ScriptedDialogService dialogs;
    QVERIFY(!choosePrinterInDialog(&parent, {proposed, {}, Language::Italian}, dialogs).chosen());
    QCOMPARE(offered, proposed);
}

// A PDF that exists, chosen in the print dialog: the toolkit asks whether to overwrite it. The letters
// typed as the question comes up answer nothing, and Enter, like Escape, answers No: the dialog stays
// for another name and the file keeps its bytes.
void TestReportWindow::aPdfThatExistsIsOverwrittenOnlyOnPurpose() {
    test::TestFolder folder;
    const QString pdf = folder.filePath(QStringLiteral("Moduli.pdf"));
    const QByteArray earlier = "stampa precedente";
    {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    bool stillAsking = false;
    bool stayedOpen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(fileName && fileName->isEnabled());
        test::typeOnAsAQuestionComesUp(stillAsking);
        typeAndAccept(fileName, pdf);
        test::onceMessageBoxShown([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
        typeAndAccept(fileName, pdf);
        stayedOpen = QApplication::activeModalWidget() == dialog && dialog->isVisible();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QWidget parent;
    parent.show();
    WidgetDialogService dialogs;
    const QuestionLetterGuard letters;
    QVERIFY(!choosePrinterInDialog(&parent, {folder.filePath(QStringLiteral("Proposto.pdf")), {}, Language::Italian},
                                   dialogs)
                  .chosen());
    QVERIFY(stillAsking);
    QVERIFY(stayedOpen);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), earlier);
}

// The print dialog's "..." browser and the completion of a name typed into its file name box both list
// the folder of the project in use, each file with its icon and type; the project's connection still
// holds the file afterwards, so that another process cannot fold its log away. The file the browser
// chooses is the one printed to.
void TestReportWindow::browsingForThePdfFileKeepsTheProjectsLocks() {
    Harness h(3);
    const QString project = h.folder.filePath(QStringLiteral("Casa.MRB"));
    QVERIFY(test::anotherProcessIsKeptOut(project));
    QFile earlier(h.folder.filePath(QStringLiteral("Stampa precedente.pdf")));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.close();
    QString proposedName;
    QString offered;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(fileName && fileName->completer());

        QTimer::singleShot(0, [&] {
            auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(files);
            QTest::keyClick(files->findChild<QWidget*>(QStringLiteral("detailModeButton")), Qt::Key_Space);
            auto* view = files->findChild<QAbstractItemView*>(QStringLiteral("treeView"));
            QVERIFY(view);
            QTRY_VERIFY(view->model()->rowCount(view->rootIndex()) > 0);
            const QAbstractItemModel* model = view->model();
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
                QTRY_VERIFY(!model->index(row, 2, view->rootIndex()).data().toString().isEmpty());
            }
            QTest::qWait(300);
            auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            proposedName = name->text();
            name->selectAll();
            QTest::keyClicks(name, QStringLiteral("Scelto.pdf"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        QTest::mouseClick(dialog->findChild<QToolButton*>(QStringLiteral("fileBrowser")), Qt::LeftButton);
        offered = fileName->text();

        fileName->selectAll();
        QTest::keyClicks(fileName, h.folder.path() + QStringLiteral("/C"));
        // The names the box offers come from the project's folder, each file with its type.
        auto* offers = qobject_cast<QFileSystemModel*>(fileName->completer()->model());
        QVERIFY(offers);
        const QModelIndex listed = offers->index(h.folder.path());
        QTRY_VERIFY(offers->rowCount(listed) >= 2);
        for (int row = 0; row < offers->rowCount(listed); ++row) {
            QTRY_VERIFY(!offers->index(row, 2, listed).data().toString().isEmpty());
        }
        QTest::qWait(300);
        if (fileName->completer()->popup()->isVisible()) {
            QTest::keyClick(fileName->completer()->popup(), Qt::Key_Escape);
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    WidgetDialogService dialogs;
    QVERIFY(!choosePrinterInDialog(h.window.get(), {h.folder.filePath(QStringLiteral("Proposto.pdf")), project, Language::Italian},
                                   dialogs)
                  .chosen());
    QCOMPARE(proposedName, QStringLiteral("Proposto.pdf"));
    QCOMPARE(offered, h.folder.filePath(QStringLiteral("Scelto.pdf")));
    QVERIFY(test::anotherProcessIsKeptOut(project));
}

// The project's own file typed as the print dialog's output and accepted with Enter: printing does not
// start, the user is told in the chosen language, and the dialog stays for another name; the project
// keeps its bytes and its locks (the dialog's own check would have opened and closed the file). The
// next name, a new PDF, is printed into.
void TestReportWindow::theProjectIsNeverPrintedInto() {
    Harness h(30, true);
    h.texts.setLanguage(Language::Spanish);
    const QString project = h.folder.filePath(QStringLiteral("Casa.MRB"));
    const QByteArray projectBytes = readFileStart(project, QFileInfo(project).size());
    QVERIFY(!projectBytes.isEmpty());
    const QString pdf = h.folder.filePath(QStringLiteral("Moduli.pdf"));
    h.window->STAMPA_5();

    bool stayedOpen = false;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()));
        auto* dialog = QApplication::activeModalWidget();
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(fileName && fileName->isEnabled());
        typeAndAccept(fileName, project);
        // Still open, with the refused name selected in the box that has the focus.
        stayedOpen = QApplication::activeModalWidget() == dialog && dialog->isVisible() &&
                     dialog->focusWidget() == fileName && fileName->selectedText() == project;
        typeAndAccept(fileName, pdf);
    });
    h.click("Command3");

    QVERIFY(stayedOpen);
    QCOMPARE(h.dialogs.shownTexts(), QStringList{ownTextWithPath(OwnText::PrintIntoProject, Language::Spanish, project)});
    QCOMPARE(h.dialogs.shown().first().title, ownText(OwnText::WarningTitle, Language::Spanish));
    QCOMPARE(readFileStart(project, projectBytes.size() + 1), projectBytes);
    QVERIFY(test::anotherProcessIsKeptOut(project));
    QCOMPARE(h.db.query(QStringLiteral("PRAGMA integrity_check")).first().text(QStringLiteral("integrity_check")),
             QStringLiteral("ok"));
    QCOMPARE(test::pdfPageCount(pdf), 1);
}

QTEST_MAIN(TestReportWindow)
#include "tst_report_window.moc"
