#include "bus/frame.h"
#include "e2e/simulator_process.h"
#include "support/application_run.h"
#include "support/fixtures.h"
#include "support/visible_window.h"
#include "support/window_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quendel;

namespace {

// A traffic script for the simulator, in a folder that lives as long as the test.
QString trafficFile(const QTemporaryDir& dir, const char* script) {
    const QString path = dir.filePath(QStringLiteral("traffic.txt"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(script);
    return path;
}

// The link editor opened through the project window's menu, which opens the project.
QWidget* openLinkEditor(test::ApplicationRun& run) {
    run.application().navigator().showProjectWindow();
    QWidget* projectWindow = test::visibleWindow("Form3");
    if (!projectWindow) {
        return nullptr;
    }
    QTest::mouseClick(projectWindow->findChild<QWidget*>(QStringLiteral("Image1_2")), Qt::LeftButton);
    return test::visibleWindow("Form9");
}

// The installer at the module editor that the learn mode opens: once the editor has stood open for
// `patience` milliseconds, names input 3 "Tasto scala" and saves the module.
class InstallerAtModuleEditor {
public:
    explicit InstallerAtModuleEditor(int patience) {
        timer_.setInterval(50);
        QObject::connect(&timer_, &QTimer::timeout, [this, patience] {
            QWidget* moduleEditor = test::visibleWindow("MODULI");
            if (!moduleEditor || saved_) {
                return;
            }
            if (!open_.isValid()) {
                open_.start();
            }
            if (open_.elapsed() < patience) {
                return;
            }
            saved_ = true;
            QTest::keyClicks(moduleEditor->findChild<QLineEdit*>(QStringLiteral("Text2_3")), QStringLiteral("Tasto scala"));
            QTest::mouseClick(moduleEditor->findChild<QWidget*>(QStringLiteral("Image1_1")), Qt::LeftButton);
        });
        timer_.start();
    }

    bool saved() const { return saved_; }

private:
    QTimer timer_;
    QElapsedTimer open_;
    bool saved_ = false;
};

} // namespace

// The link editor in the whole program, on line with the simulator.
class TestLinkEditorE2e : public QObject {
    Q_OBJECT
private slots:
    void linkStoredThroughTheWindowIsProgrammed();
    void thresholdsOfPagesNeverConfirmedAreProgrammed();
    void learnModeSelectsThePressedInput();
    void learnModeOpensTheModuleEditorOnAnUnknownModule();
    void learnModeTakesThePressAfterTheTickNotAnEarlierRelease();
    void lineStateFollowsAnAdapterPulledOut();
};

void TestLinkEditorE2e::linkStoredThroughTheWindowIsProgrammed() {
    test::SimulatorProcess simulator;
    QVERIFY(simulator.isReady());
    test::ApplicationRun run;
    run.useProjectFromFixture(QStringLiteral("link_editor.sql"), QStringLiteral("Casa"));
    QVERIFY(run.goOnLine(simulator.devicePath()));
    ProgramState& state = run.state();

    QWidget* editor = openLinkEditor(run);
    QVERIFY(editor);
    QTRY_VERIFY(!test::visibleWindow("Form3"));
    test::chooseEntry(editor->findChild<QComboBox*>(QStringLiteral("Combo_UTILIZZATORI")),
                      QStringLiteral("Luce cucina "));
    test::chooseEntry(editor->findChild<QComboBox*>(QStringLiteral("Combo_COMANDI")),
                      QStringLiteral("Puls sala"));
    test::click(editor->findChild<QRadioButton*>(QStringLiteral("Option1_1")));
    QTest::mouseClick(editor->findChild<QWidget*>(QStringLiteral("Image4_1")), Qt::LeftButton);
    QTest::mouseClick(editor->findChild<QWidget*>(QStringLiteral("Image4_2")), Qt::LeftButton);
    QTRY_VERIFY(test::visibleWindow("Form3"));
    QVERIFY(!test::visibleWindow("Form9"));

    QWidget* projectWindow = test::visibleWindow("Form3");
    QTest::mouseClick(projectWindow->findChild<QWidget*>(QStringLiteral("Image1_4")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(state.programmingRun.PROGRAMMAZIONE_IN_CORSO, QStringLiteral("IN CORSO"), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(state.programmingRun.PROGRAMMAZIONE_IN_CORSO, QString(), 180000);

    // The link record goes to the receiving module 0A01: a "1" frame whose record starts with it.
    const QByteArray line = simulator.receivedBytes();
    static const QRegularExpression linkRecord(QStringLiteral("\\(([0-9A-F]{2})10A01[0-9A-F]{31}\\]"));
    const QRegularExpressionMatch found = linkRecord.match(QString::fromLatin1(line));
    QVERIFY2(found.hasMatch(), qPrintable(simulator.log()));
    QVERIFY(hasRightChecksum(found.captured(0).toLatin1()));
}

// A power page left with Escape, and a temperature mode of a dimmer (which opens the light effects
// only): the link records programming sends carry the thresholds the pages show, 2000 W (raw 89) and
// 20 degrees (raw 129 in quarter degrees), never 0.
void TestLinkEditorE2e::thresholdsOfPagesNeverConfirmedAreProgrammed() {
    test::SimulatorProcess simulator;
    QVERIFY(simulator.isReady());
    test::ApplicationRun run;
    const QString project = run.useProjectFromFixture(QStringLiteral("link_editor.sql"), QStringLiteral("Casa"));
    test::buildProjectFromFixture(project, QStringLiteral("window_walk_sensors.sql"), false);
    QVERIFY(run.goOnLine(simulator.devicePath()));
    ProgramState& state = run.state();
    QWidget* editor = openLinkEditor(run);
    QVERIFY(editor);

    // The person at the advanced options: Escape on the options panel, OK on the light effects.
    QTimer person;
    person.setInterval(20);
    QObject::connect(&person, &QTimer::timeout, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        // The person acts once the dialog has come up in front, with the keyboard in it.
        if (!dialog || dialog->objectName() != u"AVANZATE" || !dialog->isVisible() ||
            QApplication::activeWindow() != dialog) {
            return;
        }
        QWidget* options = dialog->findChild<QWidget*>(QStringLiteral("Frame1"));
        if (options->isVisible()) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Escape);
        } else {
            QTest::mouseClick(dialog->findChild<QWidget*>(QStringLiteral("Label29_1")), Qt::LeftButton);
        }
    });
    person.start();
    const auto makeLink = [&](const QString& user, const QString& command) {
        test::chooseEntry(editor->findChild<QComboBox*>(QStringLiteral("Combo_UTILIZZATORI")), user);
        test::chooseEntry(editor->findChild<QComboBox*>(QStringLiteral("Combo_COMANDI")), command);
        test::click(editor->findChild<QRadioButton*>(QStringLiteral("Option1_1")));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTest::mouseClick(editor->findChild<QWidget*>(QStringLiteral("Image4_1")), Qt::LeftButton);
    };
    makeLink(QStringLiteral("Luce sala "), QStringLiteral("Corrente forno"));
    QVERIFY(!QApplication::activeModalWidget());
    makeLink(QStringLiteral("Dimmer sala"), QStringLiteral("Sonda clima"));
    QVERIFY(!QApplication::activeModalWidget());
    QTest::mouseClick(editor->findChild<QWidget*>(QStringLiteral("Image4_2")), Qt::LeftButton);
    QTRY_VERIFY(test::visibleWindow("Form3"));

    QTest::mouseClick(test::visibleWindow("Form3")->findChild<QWidget*>(QStringLiteral("Image1_4")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(state.programmingRun.PROGRAMMAZIONE_IN_CORSO, QStringLiteral("IN CORSO"), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(state.programmingRun.PROGRAMMAZIONE_IN_CORSO, QString(), 180000);

    // Link records: receiving module, command number, output, command module (0F0F), then the
    // times and flags up to the on and off bytes.
    const QString line = QString::fromLatin1(simulator.receivedBytes());
    const auto onOff = [&](const char* receiver) {
        const QRegularExpression record(QStringLiteral("\\([0-9A-F]{2}1") + QLatin1String(receiver) +
                                        QStringLiteral("0F0F[0-9A-F]{12}([0-9A-F]{4})"));
        return record.match(line).captured(1);
    };
    QCOMPARE(onOff("0A01031"), QString("5959")); // Corrente forno (input 3) to Luce sala
    QCOMPARE(onOff("1001021"), QString("8181")); // Sonda clima (input 2) to Dimmer sala
}

void TestLinkEditorE2e::learnModeSelectsThePressedInput() {
    QTemporaryDir dir;
    // A damaged press of input 1 is passed over; the press of input 2 is taken.
    test::SimulatorProcess simulator({"--traffic", trafficFile(dir, "300  badsum event 0A01 01 FB\n"
                                                                    "600  event 0A01 02 FB\n")});
    QVERIFY(simulator.isReady());
    test::ApplicationRun run;
    run.useProjectFromFixture(QStringLiteral("link_editor.sql"), QStringLiteral("Casa"));
    QVERIFY(run.goOnLine(simulator.devicePath()));
    ProgramState& state = run.state();
    QWidget* editor = openLinkEditor(run);
    QVERIFY(editor);

    auto* learn = editor->findChild<QCheckBox*>(QStringLiteral("Check3"));
    test::click(learn);
    QCOMPARE(state.bus.AUTOSELEZIONE, QStringLiteral("SI"));
    // The first byte the PC sends starts the simulator's traffic.
    run.application().busLink().write(wrapFrame(SystemFrame::keepAlive, WireWrapping::NulOnly));

    auto* commands = editor->findChild<QComboBox*>(QStringLiteral("Combo_COMANDI"));
    QTRY_COMPARE_WITH_TIMEOUT(commands->currentText(), QStringLiteral("Interruttore"),
                              test::SimulatorProcess::patienceMs);
    QCOMPARE(editor->findChild<QLabel*>(QStringLiteral("Label26_0"))->text(), QStringLiteral("0A0111/2"));
    QVERIFY(!learn->isChecked());
    QCOMPARE(state.bus.AUTOSELEZIONE, QStringLiteral("N0"));
}

void TestLinkEditorE2e::learnModeOpensTheModuleEditorOnAnUnknownModule() {
    QTemporaryDir dir;
    test::SimulatorProcess simulator(
        {"--module", "0A10:15", "--traffic", trafficFile(dir, "300  event 0A10 03 FB\n")});
    QVERIFY(simulator.isReady());
    test::ApplicationRun run;
    run.useProjectFromFixture(QStringLiteral("link_editor.sql"), QStringLiteral("Casa"));
    QVERIFY(run.goOnLine(simulator.devicePath()));
    ProgramState& state = run.state();
    QWidget* editor = openLinkEditor(run);
    QVERIFY(editor);

    // The installer names the pressed input in the module editor and saves the module.
    const InstallerAtModuleEditor installer(0);

    test::click(editor->findChild<QCheckBox*>(QStringLiteral("Check3")));
    run.application().busLink().write(wrapFrame(SystemFrame::keepAlive, WireWrapping::NulOnly));
    QTRY_VERIFY_WITH_TIMEOUT(installer.saved(), test::SimulatorProcess::patienceMs);
    QCOMPARE(state.module.CODICE_MODULO, QStringLiteral("0A1015"));
    QTRY_VERIFY_WITH_TIMEOUT(test::visibleWindow("Form9") && !test::visibleWindow("MODULI"),
                             test::SimulatorProcess::patienceMs);
    editor = test::visibleWindow("Form9");
    auto* commands = editor->findChild<QComboBox*>(QStringLiteral("Combo_COMANDI"));
    QTRY_COMPARE_WITH_TIMEOUT(commands->currentText(), QStringLiteral("Tasto scala"),
                              test::SimulatorProcess::patienceMs);
    QCOMPARE(state.bus.ATTESA_NUOVO_MODULO, QStringLiteral("NO"));
}

void TestLinkEditorE2e::learnModeTakesThePressAfterTheTickNotAnEarlierRelease() {
    QTemporaryDir dir;
    // A button of a module not in the project is pressed and released; the release comes in while
    // the module editor is open for that module. Later, with AUTOSELECT ticked again, another button
    // is pressed.
    test::SimulatorProcess simulator({"--module", "0A10:15", "--traffic",
                                      trafficFile(dir, "300  event 0A10 03 FB\n"
                                                       "1500 event 0A10 03 09\n"
                                                       "6000 event 0A01 02 FB\n")});
    QVERIFY(simulator.isReady());
    test::ApplicationRun run;
    run.useProjectFromFixture(QStringLiteral("link_editor.sql"), QStringLiteral("Casa"));
    QVERIFY(run.goOnLine(simulator.devicePath()));
    ProgramState& state = run.state();
    QWidget* editor = openLinkEditor(run);
    QVERIFY(editor);
    const int modulesBefore = state.modules.NUMERO_MODULI;

    // The installer names the input and saves the module once the release has come and gone.
    const InstallerAtModuleEditor installer(2500);

    test::click(editor->findChild<QCheckBox*>(QStringLiteral("Check3")));
    run.application().busLink().write(wrapFrame(SystemFrame::keepAlive, WireWrapping::NulOnly));
    QTRY_VERIFY_WITH_TIMEOUT(installer.saved(), test::SimulatorProcess::patienceMs);
    QTRY_VERIFY_WITH_TIMEOUT(test::visibleWindow("Form9") && !test::visibleWindow("MODULI"),
                             test::SimulatorProcess::patienceMs);
    editor = test::visibleWindow("Form9");
    auto* commands = editor->findChild<QComboBox*>(QStringLiteral("Combo_COMANDI"));
    QTRY_COMPARE_WITH_TIMEOUT(commands->currentText(), QStringLiteral("Tasto scala"),
                              test::SimulatorProcess::patienceMs);
    // The caption counts the module just added.
    QVERIFY2(editor->windowTitle().endsWith(QStringLiteral("moduli presenti  %1").arg(modulesBefore + 1)),
             qPrintable(editor->windowTitle()));

    auto* learn = editor->findChild<QCheckBox*>(QStringLiteral("Check3"));
    test::click(learn);
    QCOMPARE(state.bus.AUTOSELEZIONE, QStringLiteral("SI"));
    QTRY_COMPARE_WITH_TIMEOUT(commands->currentText(), QStringLiteral("Interruttore"),
                              test::SimulatorProcess::patienceMs);
    QCOMPARE(editor->findChild<QLabel*>(QStringLiteral("Label26_0"))->text(), QStringLiteral("0A0111/2"));
    QVERIFY(!learn->isChecked());
}

// Every window showing the line state follows the program when the adapter is pulled out.
void TestLinkEditorE2e::lineStateFollowsAnAdapterPulledOut() {
    // The device goes away once a few bytes have come in.
    test::SimulatorProcess simulator({"--vanish-after", "20"});
    QVERIFY(simulator.isReady());
    test::ApplicationRun run;
    run.useProjectFromFixture(QStringLiteral("link_editor.sql"), QStringLiteral("Casa"));
    QVERIFY(run.goOnLine(simulator.devicePath()));
    ProgramState& state = run.state();
    QWidget* editor = openLinkEditor(run);
    QVERIFY(editor);
    auto* lineState = editor->findChild<QLabel*>(QStringLiteral("Label25"));
    QVERIFY2(lineState->text().startsWith(QStringLiteral("ON_LINE")), qPrintable(lineState->text()));
    auto* learn = editor->findChild<QCheckBox*>(QStringLiteral("Check3"));
    test::click(learn);
    QVERIFY(learn->isChecked());
    // A module editor is open beside it.
    state.module.CODICE_MODULO = QStringLiteral("0A0111");
    state.moduleEntry.TIPO_MODULO = QStringLiteral("11");
    run.application().navigator().showModuleEditor();
    QWidget* moduleEditor = test::visibleWindow("MODULI");
    QVERIFY(moduleEditor);
    auto* moduleLineState = moduleEditor->findChild<QLabel*>(QStringLiteral("label22"));
    QCOMPARE(moduleLineState->text(), lineState->text());

    const QByteArray keepAlive = wrapFrame(SystemFrame::keepAlive, WireWrapping::NulOnly);
    run.application().busLink().write(keepAlive + keepAlive);
    QTRY_COMPARE_WITH_TIMEOUT(lineState->text(), QStringLiteral("OFF_LINE "), 30000);
    QCOMPARE(moduleLineState->text(), QStringLiteral("OFF_LINE "));
    QVERIFY(run.dialogs().shownTexts().value(0).startsWith(QStringLiteral("PROGRAMMATORE SCOLLEGATO")));
    // Off line nothing can be learned.
    QVERIFY(!learn->isChecked());
    QCOMPARE(state.bus.AUTOSELEZIONE, QStringLiteral("N0"));
}

QTEST_MAIN(TestLinkEditorE2e)
#include "tst_link_editor_e2e.moc"
