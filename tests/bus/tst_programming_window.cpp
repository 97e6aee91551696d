/*
 * Tests Form4, the programming window, running a real ProgrammingRun over the fake interface and
 * source. A ProgramState supplies the port, project name, module count, help and display settings.
 * Rig passes the window its collaborators through ProgrammingWindowServices, whose callbacks
 * report whether the line is open, count close requests and record the regulator address each
 * tuning request was made for. Tests find controls by object name and click, hover and move the
 * pointer through the test support helpers while driving the virtual clock. They check labels,
 * progress bars, the two report boxes, the saved report file, screenshots and the full-screen
 * layout in every language.
 */
#include "bus/frame.h"
#include "bus/programming_fakes.h"
#include "bus/ui/programming_window.h"
#include "common/program_folder.h"
#include "common/state/program_state.h"
#include "common/ui/shape_control.h"
#include "support/scripted_dialog_service.h"
#include "support/test_folder.h"
#include "support/virtual_clock.h"
#include "support/window_test_support.h"
#include "texts/interface_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace quendel;
using namespace quendel::test;

namespace {

struct Rig {
    TestFolder testFolder;
    // The program folder comes from a TestFolder; saved reports are expected under its path.
    ProgramFolder folder = testFolder.folder();
    VirtualClock clock;
    FakeInterface line{clock};
    FakeSource source;
    ScriptedDialogService dialogs;
    ProgramState state;
    InterfaceTexts texts{state.interface};
    // The run shares state.programmingRun with the window, so settings the window changes, such as
    // MESSAGGIO_BREVE_ATTIVO, reach the run.
    ProgrammingRun run{line, source, clock, dialogs, state.programmingRun, texts};
    int closedCalls = 0;
    // The regulator code each opening of the tuning window was asked for.
    QStringList tunedRegulators;

    // The port is chosen per test; 0 is used with a closed line where no run may start. The
    // project name appears in the window title and in the report file name.
    explicit Rig(int port) {
        state.interface.INDICE_TESTI = QStringLiteral("1");
        state.interface.LIVELLO_PROGRAMMAZIONE = 3;
        texts.setLanguage(Language::Italian);
        state.bus.PORTA_COM = port;
        state.project.NOME_PROGETTO = QStringLiteral("Casa al mare");
        state.modules.NUMERO_MODULI = 2;
        // NUMERO_MODULI and the source list agree on two modules, which the title and the module
        // bar's maximum show.
        source.modules = {QStringLiteral("01020C"), QStringLiteral("03040C")};
        // The second module is missing from the bus.
        line.policy = [](const QByteArray& wire, int) -> std::optional<qint64> {
            return wire.contains("0304") ? std::nullopt : std::optional<qint64>(5);
        };
    }

    // Fields follow the order of ProgrammingWindowServices. The tuning callback copies
    // INDIRIZZO_REGOLATORE when it is called, so it records the address the window set just
    // before.
    ProgrammingWindowServices services() {
        return {state, texts, dialogs, clock, folder, run, [] {}, [this] { return line.isOpen(); },
                [this] { ++closedCalls; },
                [this] { tunedRegulators.append(state.programmingRun.INDIRIZZO_REGOLATORE); }};
    }
};

// Stops the whole test with the control's name when no child has that object name, instead of
// handing back a null pointer.
template <typename T> T* child(QWidget& window, const char* name) {
    auto* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        qFatal("no control %s", name);
    }
    return found;
}

} // namespace

class TestProgrammingWindow : public QObject {
    Q_OBJECT

private slots:
    void startsByItselfAndReportsEveryModule();
    void withoutPortNothingStarts();
    void runStoppedByTheOperatorSaysSoAndItsReportIsReadFromTheStart();
    void barsOfARunCutShortShowWhatWasAnswered();
    void shortMessageOptionAndRegulatorList();
    void fullScreenCoversTheScreenAndHelpFits();
    void aButtonGoesOutWhenThePointerLeavesIt();
};

void TestProgrammingWindow::startsByItselfAndReportsEveryModule() {
    Rig rig(3);
    auto* window = new Form4(rig.services());
    window->show();
    // The title is built from NOME_PROGETTO and NUMERO_MODULI.
    QCOMPARE(window->windowTitle(), QStringLiteral("Progetto : Casa al mare    moduli presenti  2"));
    QVERIFY(!rig.run.running());
    // The run starts by itself exactly 500 ms after the window is shown: at 499 ms it has not
    // started, at 500 it has.
    rig.clock.advance(499);
    QVERIFY(!rig.run.running());
    rig.clock.advance(1);
    QVERIFY(rig.run.running()); // half a second after loading, without a click
    QCOMPARE(child<QLabel>(*window, "Label22")->text(), QStringLiteral("Programmazione in corso  COM 3"));
    // The save button stays hidden while the run goes on and appears once it ends.
    QVERIFY(child<QPushButton>(*window, "Command1")->isHidden());

    test::click(child<QWidget>(*window, "Image1_2")); // exit refused during the run
    window->close();
    // Closing is ignored while running, so the window stays visible.
    QVERIFY(window->isVisible());
    // The screenshot is taken 1.5 s later, with the bars part way through.
    rig.clock.advance(1500);
    test::saveScreenshot(*window, QStringLiteral("form4-bars"));
    test::click(child<QWidget>(*window, "Image1_1")); // the report panel can be looked at meanwhile
    QVERIFY(child<QFrame>(*window, "Frame1")->isVisible());
    // A second click hides the panel again, so the later click opens it afresh.
    test::click(child<QWidget>(*window, "Image1_1"));

    rig.clock.runUntilIdle();
    QVERIFY(!rig.run.running());
    // After this run Label22 carries the line about silent modules. Label11 reads 1 here, where
    // the cut-short run, with no unanswered frame, reads 0.
    QCOMPARE(child<QLabel>(*window, "Label22")->text(), QStringLiteral("UNO O PIU' MODULI NON HANNO RISPOSTO"));
    QCOMPARE(child<QLabel>(*window, "Label11")->text(), QStringLiteral("1"));
    test::click(child<QWidget>(*window, "Image1_1"));
    // The boxes show the reports with plain line ends; the fail box holds only 03040C, while the
    // program box lists both of its tries after the 01020C reset.
    QCOMPARE(child<QPlainTextEdit>(*window, "Text2")->toPlainText(), QStringLiteral("Modulo n° 03040C reset NO"));
    QVERIFY(child<QPlainTextEdit>(*window, "Text1")->toPlainText().startsWith(
        QStringLiteral("Modulo n° 01020C reset OK\nModulo n° 03040C reset NO\nModulo n° 03040C reset NO / /")));
    QVERIFY(child<QPushButton>(*window, "Command1")->isVisible());

    rig.dialogs.clear();
    test::click(child<QPushButton>(*window, "Command1"));
    QCOMPARE(rig.dialogs.shown().size(), 1);
    // The second line of the dialog text is the path of the saved file.
    const QString path = rig.dialogs.shown().first().text.section(QLatin1Char('\n'), 1);
    QVERIFY(path.startsWith(rig.testFolder.path() + QStringLiteral("/Casa al mare ")));
    QVERIFY(path.endsWith(QStringLiteral(" REPORT.txt")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // In the file, lines end in CR LF and the degree sign is stored as its two UTF-8 bytes.
    QVERIFY(content.contains("LISTA DEI MODULI CHE NON HANNO RISPOSTO\r\nModulo n\xC2\xB0 03040C reset NO\r\n"));

    test::saveScreenshot(*window, QStringLiteral("form4"));

    test::click(child<QWidget>(*window, "Image1_2"));
    // After the run the exit is accepted and the close callback is called once.
    QCOMPARE(rig.closedCalls, 1);
    // The window was made with new, so pending deferred deletions are processed before the rig and
    // its members go away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestProgrammingWindow::withoutPortNothingStarts() {
    Rig rig(0);
    // With port 0 and a closed line, no run has started once the clock runs out, and the status
    // says no programmer was found.
    rig.line.open = false;
    Form4 window(rig.services());
    window.show();
    rig.clock.runUntilIdle();
    QVERIFY(!rig.run.running());
    QCOMPARE(child<QLabel>(window, "Label22")->text(), QStringLiteral("PROGRAMMATORE NON TROVATO "));
    // Clicking Image1_0 then writes nothing to the line.
    test::click(child<QWidget>(window, "Image1_0"));
    QVERIFY(rig.line.writes.isEmpty());
}

void TestProgrammingWindow::runStoppedByTheOperatorSaysSoAndItsReportIsReadFromTheStart() {
    Rig rig(3);
    // One module, missing from the bus, with enough to program for ten frames to stay unanswered;
    // the question that follows is answered Yes.
    rig.source.modules = {QStringLiteral("01020C")};
    ParametriProgrammazioneModulo missing;
    for (int k = 1; k <= 11; ++k) {
        missing.GRUPPI_USCITE[k] = QStringLiteral("001");
    }
    rig.source.tables = {{QStringLiteral("01020C"), missing}};
    rig.line.policy = [](const QByteArray& wire, int) -> std::optional<qint64> {
        return wire.startsWith("00(") ? std::nullopt : std::optional<qint64>(5);
    };
    rig.dialogs.queueAnswer(DialogService::Answer::Yes);
    Form4 window(rig.services());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    rig.clock.runUntilIdle();
    QVERIFY(!rig.run.running());
    QCOMPARE(child<QLabel>(window, "Label22")->text(), QStringLiteral("PROGRAMMAZIONE INTERROTTA DALL'OPERATORE"));
    // After a stop, Label22 carries the stop and Label2 the line about silent modules.
    QCOMPARE(child<QLabel>(window, "Label2")->text(), QStringLiteral("UNO O PIU' MODULI NON HANNO RISPOSTO"));

    test::click(child<QWidget>(window, "Image1_1"));
    QVERIFY(child<QFrame>(window, "Frame1")->isVisible());
    for (const char* name : {"Text1", "Text2"}) {
        auto* box = child<QPlainTextEdit>(window, name);
        QVERIFY(box->toPlainText().startsWith(QStringLiteral("Modulo n° 01020C reset NO")));
        // The closing line is wider than the box; the box still shows every line from its start.
        QVERIFY(box->horizontalScrollBar()->maximum() > 0);
        QCOMPARE(box->horizontalScrollBar()->value(), 0);
    }
    test::saveScreenshot(window, QStringLiteral("form4-stopped-report"));

    // Saving tells where the file went; the file is UTF-8.
    rig.dialogs.clear();
    // The dialog text is a heading line followed by the path.
    test::click(child<QPushButton>(window, "Command1"));
    QCOMPARE(rig.dialogs.shown().size(), 1);
    const QString shown = rig.dialogs.shown().first().text;
    QVERIFY(shown.startsWith(QStringLiteral("REPORT SALVATO NEL FILE:\n")));
    const QString path = shown.section(QLatin1Char('\n'), 1);
    QVERIFY(path.startsWith(rig.testFolder.path() + QStringLiteral("/Casa al mare ")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is read as UTF-8 and must hold the stop line.
    QVERIFY(QString::fromUtf8(file.readAll())
                .contains(QStringLiteral("*** PROGRAMMAZIONE INTERROTTA: FERMATA DALL'OPERATORE ***")));

    // In another language the message is told in it.
    rig.texts.setLanguage(Language::Spanish);
    rig.dialogs.clear();
    test::click(child<QPushButton>(window, "Command1"));
    QCOMPARE(rig.dialogs.shown().size(), 1);
    // The heading follows the language current at the time of the click, not the one current when
    // the window opened.
    QVERIFY(rig.dialogs.shown().first().text.startsWith(QStringLiteral("INFORME GUARDADO EN EL ARCHIVO:\n")));
}

// The adapter is pulled out while the second of three links waits for its answer: the bars stop
// at what went out and was answered, beside the line that says the run was interrupted.
void TestProgrammingWindow::barsOfARunCutShortShowWhatWasAnswered() {
    Rig rig(3);
    rig.line.policy = [](const QByteArray&, int) { return std::optional<qint64>(5); };
    // Three links, all for module 01020C, whose records differ only in their last character, so
    // the link bar's maximum is 3.
    for (const char last : {'1', '2', '3'}) {
        rig.source.links.append({QStringLiteral("0102") + QString(30, QLatin1Char('0')) + QLatin1Char(last),
                                 QStringLiteral("01"), QString(), std::nullopt, QStringLiteral("01020C")});
    }
    Form4 window(rig.services());
    window.show();
    auto* moduleBar = child<QProgressBar>(window, "ProgressBar1_1");
    auto* linkBar = child<QProgressBar>(window, "ProgressBar1_2");
    // During the reset the first module's frame is on its way: none is done yet.
    rig.clock.advance(500 + 2 * 20 + 15);
    // The module bar already shows its maximum of 2 while its value is still 0.
    QCOMPARE(moduleBar->maximum(), 2);
    QCOMPARE(moduleBar->value(), 0);

    const QByteArray secondLink = (QStringLiteral("0102") + QString(30, QLatin1Char('0')) + u'2').toLatin1();
    // From here only the second link's frame goes unanswered, and writing it schedules the
    // pull-out 30 ms later.
    rig.line.policy = [&rig, secondLink](const QByteArray& wire, int) -> std::optional<qint64> {
        if (wire.contains(secondLink)) {
            rig.clock.callAfter(30, &rig.line, [&rig] { rig.line.pullOut(); });
            return std::nullopt;
        }
        return 5;
    };
    rig.clock.runUntilIdle();
    QVERIFY(!rig.run.running());
    QCOMPARE(rig.dialogs.shownTexts(), QStringList{QStringLiteral("PROGRAMMATORE SCOLLEGATO: PROGRAMMAZIONE INTERROTTA")});
    // Both modules count as done, but only the first link, answered before the pull-out, counts in
    // the link bar.
    QCOMPARE(std::pair(moduleBar->value(), moduleBar->maximum()), std::pair(2, 2));
    QCOMPARE(std::pair(linkBar->value(), linkBar->maximum()), std::pair(1, 3));
    // No frame's answer window ran out before the port was lost, so the count reads 0.
    QCOMPARE(child<QLabel>(window, "Label11")->text(), QStringLiteral("0"));
    QVERIFY(child<QPlainTextEdit>(window, "Text1")->toPlainText().endsWith(
        QStringLiteral("Modulo n° 01020C Associazioni OK\n*** PROGRAMMAZIONE INTERROTTA: PROGRAMMATORE SCOLLEGATO ***")));
}

void TestProgrammingWindow::shortMessageOptionAndRegulatorList() {
    Rig rig(3);
    const QString record = QStringLiteral("0102") + QString(31, QLatin1Char('0'));
    rig.source.links = {
        {record, QStringLiteral("01"), QStringLiteral("SENS"), RegolatoreLuce{"SENS", 0x1070819}, QString()}};
    Form4 window(rig.services());
    window.show();
    // The box is ticked before the 500 ms start delay passes, so the run that starts afterwards
    // already uses MESSAGGIO_BREVE_ATTIVO 0 and sends the 0xFF reset value.
    test::click(child<QCheckBox>(window, "Check1"));
    QVERIFY(child<QCheckBox>(window, "Check1")->isChecked());
    QCOMPARE(rig.state.programmingRun.MESSAGGIO_BREVE_ATTIVO, 0);
    rig.clock.runUntilIdle();
    QVERIFY(rig.line.frames().contains(registerWriteFrame("0102", "6F", 0xFF)));
    auto* combo = child<QComboBox>(window, "Combo_REGOLATORI");
    // The regulator list appears after the run, holding the one regulator found.
    QVERIFY(!combo->isHidden());
    QCOMPARE(combo->count(), 1);
    // Choosing it stores 070819 in the shared state and calls the tuning callback once, which
    // records that address.
    test::chooseEntry(combo, 0);
    QCOMPARE(rig.state.programmingRun.INDIRIZZO_REGOLATORE, QStringLiteral("070819"));
    QCOMPARE(rig.tunedRegulators, QStringList{"070819"});
}

void TestProgrammingWindow::fullScreenCoversTheScreenAndHelpFits() {
    Rig rig(0);
    rig.line.open = false;
    // Full screen with X scaled by 125 and Y by 133, so the help marker is stretched more in
    // height than in width.
    rig.state.display.SCHERMO_INTERO = true;
    rig.state.display.SCALA_X = 125;
    rig.state.display.SCALA_Y = 133;
    Form4 window(rig.services());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // An odd size, different from the design size.
    window.resize(1279, 798);
    // The background follows the window: no bare band around a picture of the design size.
    QCOMPARE(child<QLabel>(window, "Image2")->geometry(), window.rect());
    // The background picture is rescaled to the window's size as well as placed over it.
    QCOMPARE(child<QLabel>(window, "Image2")->pixmap().size(), window.size());

    // The help marker, stretched more in height than in width, stays a circle: it is painted as
    // wide as it is high.
    auto* shape = child<ShapeControl>(window, "Shape1");
    // The widget is at least 2 pixels from square, so painting a circle in it is a real test.
    QVERIFY(qAbs(shape->width() - shape->height()) >= 2);
    QImage marker(shape->size(), QImage::Format_ARGB32);
    marker.fill(Qt::transparent);
    shape->render(&marker, QPoint(), QRegion(), QWidget::DrawChildren);
    const QPoint middle = shape->rect().center();
    // Opaque pixels, alpha above 128, are counted along the middle row and the middle column; a
    // circle gives counts within one pixel of each other.
    int painted = 0;
    int high = 0;
    for (int x = 0; x < marker.width(); ++x) {
        painted += marker.pixelColor(x, middle.y()).alpha() > 128 ? 1 : 0;
    }
    for (int y = 0; y < marker.height(); ++y) {
        high += marker.pixelColor(middle.x(), y).alpha() > 128 ? 1 : 0;
    }
    QVERIFY2(qAbs(painted - high) <= 1, qPrintable(QStringLiteral("%1 wide, %2 high").arg(painted).arg(high)));

    // Nothing overlaps: the help switch stays above the panel's border, the button captions hold
    // their text inside the window.
    QVERIFY(child<QWidget>(window, "Frame3")->geometry().bottom() < child<QWidget>(window, "Frame2")->geometry().top());
    for (int button = 0; button < 3; ++button) {
        auto* caption = child<QLabel>(window, qPrintable(QStringLiteral("Label4_%1").arg(button)));
        // Each caption starts inside the window and is wider than its text.
        QVERIFY(caption->geometry().left() > 0);
        QVERIFY(caption->fontMetrics().horizontalAdvance(caption->text()) < caption->width());
    }

    // Every help text fits its panel, in every language.
    rig.state.interface.AIUTO_ATTIVO = 1;
    for (const Language language : allLanguages) {
        rig.texts.setLanguage(language);
        // A fresh window for each language, sized like the first.
        Form4 shown(rig.services());
        shown.show();
        shown.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shown));
        shown.resize(1279, 798);
        auto* text = child<QLabel>(shown, "Label15");
        for (int button = 0; button < 3; ++button) {
            hover(child<QWidget>(shown, qPrintable(QStringLiteral("Image1_%1").arg(button))));
            QVERIFY(text->isVisible());
            if (button == 0) {
                saveScreenshot(shown, QStringLiteral("programming_window_full_screen_%1").arg(int(language)));
            }
            const QRect room = text->contentsRect();
            // The room the wrapped text needs, measured in the label's own font, must fit its
            // contents rectangle in both directions.
            const QRect needed = text->fontMetrics().boundingRect(room, Qt::TextWordWrap, text->text());
            QVERIFY2(needed.height() <= room.height() && needed.width() <= room.width(), qPrintable(text->text()));
        }
    }
}

void TestProgrammingWindow::aButtonGoesOutWhenThePointerLeavesIt() {
    Rig rig(3);
    rig.state.interface.AIUTO_ATTIVO = 1;
    Form4 window(rig.services());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* report = child<QLabel>(window, "Image1_1");
    // The button's picture at rest, compared again after the pointer leaves.
    const QImage ready = report->pixmap().toImage();
    auto* help = child<QWidget>(window, "Frame5");

    // Hovering the button changes its picture and shows the help frame.
    test::movePointerOnto(report);
    QVERIFY(report->pixmap().toImage() != ready);
    QVERIFY(help->isVisible());
    // Straight onto the panel beside the buttons, which takes the pointer's moves for itself.
    test::movePointerOnto(child<QWidget>(window, "Frame2"));
    // Leaving the button directly for Frame2 must restore the resting picture and hide the help,
    // even though Frame2 takes the pointer's moves.
    QCOMPARE(report->pixmap().toImage(), ready);
    QVERIFY(!help->isVisible());
}

// QTEST_MAIN creates a full application, which the widgets need.
QTEST_MAIN(TestProgrammingWindow)
#include "tst_programming_window.moc"
