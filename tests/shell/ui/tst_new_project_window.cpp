/*
 * Drives Form2, the window that creates a new project, through the services of a ShellHarness,
 * whose clock, dialogs and navigator record what the window does. The tests cover the texts and
 * fixed size at load and the template file restored when the window is shown. Menu entries refuse
 * clicks until menuDelayMs has passed on the harness clock. Creating a project shows a message,
 * writes name.MRB and asks the navigator for the project window before the window deletes itself.
 * A refused name, the notes entry, the exit entry, the help marker and the keyboard paths are each
 * checked against the calls and dialogs the harness records.
 */
#include "../shell_harness.h"
#include "common/ui/help_marker.h"
#include "shell/ui/new_project_window.h"
#include "support/window_test_support.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace quendel;

class TestNewProjectWindow : public QObject {
    Q_OBJECT
private slots:
    void loadShowsTextsAndRestoresTheTemplate();
    void helpTextShowsTheAccentOfItsFirstCapital();
    void menuWaitsBeforeItTakesClicks();
    void createsTheProjectAndHandsOver();
    void refusedNameKeepsTheWindow();
    void exitGoesBackToTheStartWindow();
    void helpMarkerAndHoverTexts();
    void closeButtonDoesNotCloseIt();
    void keyboardAloneCreatesWarnsAndGoesBack();
};

namespace {

// Returns a readable "<missing …>" text instead of dereferencing null, so a missing label fails
// the comparison rather than crashing the test.
QString label(QWidget& window, const char* name) {
    auto* control = window.findChild<QLabel*>(QString::fromLatin1(name));
    return control ? control->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

} // namespace

void TestNewProjectWindow::loadShowsTextsAndRestoresTheTemplate() {
    test::ShellHarness h;
    // The template is removed before the window exists, so its presence after show() shows the
    // window put it back.
    QVERIFY(QFile::remove(h.folder.filePath(templateFileName)));
    // The level set here is what Label4 is expected to show as "2".
    h.state.interface.LIVELLO_PROGRAMMAZIONE = 2;
    h.state.interface.AIUTO_ATTIVO = 1;
    Form2 window(h.services);
    window.show();
    QVERIFY(QFile::exists(h.folder.filePath(templateFileName)));
    QCOMPARE(window.size(), QSize(1023, 600));
    QCOMPARE(label(window, "Label1"), QStringLiteral("CREA "));
    QCOMPARE(label(window, "Label2"), QStringLiteral("NOTE "));
    QCOMPARE(label(window, "Label3"), QStringLiteral("ESCI "));
    QCOMPARE(label(window, "Label5"), QStringLiteral("NOME PROGETTO "));
    QCOMPARE(label(window, "Label10"), QStringLiteral("SCRIVI NEL RIQUADRO IL NOME DEL TUO NUOVO PROGETTO "));
    QCOMPARE(label(window, "Label4"), QStringLiteral("2"));
    QVERIFY(window.findChild<QWidget*>("Frame1")->isVisible());
    // The menu delay must pass before hover and typing reach the entries.
    h.clock.advance(Form2::menuDelayMs);
    test::retype(window.findChild<QLineEdit*>("Text1"), QStringLiteral("Villa al mare"));
    test::hover(window.findChild<QWidget*>("Image4_0"));
    test::saveScreenshot(window, QStringLiteral("new_project_window"));
}

// "ÉCRIVEZ DANS LE CADRE...": the accent above the first capital is drawn inside the help text,
// not cut off at its top edge.
void TestNewProjectWindow::helpTextShowsTheAccentOfItsFirstCapital() {
    test::ShellHarness h;
    h.texts.setLanguage(Language::French);
    h.state.interface.AIUTO_ATTIVO = 1;
    Form2 window(h.services);
    window.show();
    auto* help = window.findChild<QLabel*>(QStringLiteral("Label10"));
    QVERIFY(help);
    QVERIFY(help->text().startsWith(QStringLiteral("ÉCRIVEZ")));
    const QFontMetrics metrics(help->font());
    // contentsRect().top() plus ascent() is the baseline in label coordinates. The bounding rect's
    // top is negative, above the baseline, so the sum is the accent's top edge. It must not fall
    // above the label's own top, 0.
    const int accentTop = help->contentsRect().top() + metrics.ascent() + metrics.boundingRect(u'É').top();
    QVERIFY2(accentTop >= 0, qPrintable(QString::number(accentTop)));
}

void TestNewProjectWindow::menuWaitsBeforeItTakesClicks() {
    test::ShellHarness h;
    Form2 window(h.services);
    window.show();
    test::click(window.findChild<QWidget*>("Image4_2"));
    // A click before the delay reaches the navigator with nothing.
    QVERIFY(h.navigator.calls.isEmpty());
    // One millisecond short of the delay the entry is still disabled; the delay itself enables it.
    h.clock.advance(Form2::menuDelayMs - 1);
    QVERIFY(!window.findChild<QWidget*>("Image4_2")->isEnabled());
    h.clock.advance(1);
    QVERIFY(window.findChild<QWidget*>("Image4_2")->isEnabled());
}

void TestNewProjectWindow::createsTheProjectAndHandsOver() {
    test::ShellHarness h;
    // Heap-allocated and watched by QPointer because the window deletes itself after handing over.
    QPointer<Form2> window = new Form2(h.services);
    window->show();
    h.clock.advance(Form2::menuDelayMs);
    QTest::keyClicks(window->findChild<QLineEdit*>("Text1"), QStringLiteral("Casa"));
    test::click(window->findChild<QWidget*>("Image4_0"));
    QCOMPARE(h.dialogs.shownTexts(), QStringList{"Progetto Casa Creato"});
    QCOMPARE(h.navigator.calls, QStringList{"showProjectWindow"});
    QVERIFY(QFile::exists(h.folder.filePath("Casa.MRB")));
    QCOMPARE(h.state.project.NOME_PROGETTO, QStringLiteral("Casa"));
    // The deletion lands only once events are processed, so QTRY_VERIFY polls for it.
    QTRY_VERIFY(window.isNull());
}

void TestNewProjectWindow::refusedNameKeepsTheWindow() {
    test::ShellHarness h;
    Form2 window(h.services);
    window.show();
    h.clock.advance(Form2::menuDelayMs);
    // A name with a leading blank is refused, and the box keeps the text as typed.
    test::retype(window.findChild<QLineEdit*>("Text1"), QStringLiteral(" Casa"));
    test::click(window.findChild<QWidget*>("Image4_0"));
    QCOMPARE(h.dialogs.shownTexts(), QStringList{"Inserire un nome progetto valido"});
    QVERIFY(window.isVisible());
    QCOMPARE(window.findChild<QLineEdit*>("Text1")->text(), QStringLiteral(" Casa"));
    QVERIFY(h.navigator.calls.isEmpty());
    // The notes entry does nothing.
    test::click(window.findChild<QWidget*>("Image4_1"));
    // Still only the first warning: the notes entry shows no dialog and calls no navigation.
    QCOMPARE(h.dialogs.shown().size(), 1);
    QVERIFY(h.navigator.calls.isEmpty());
}

void TestNewProjectWindow::exitGoesBackToTheStartWindow() {
    test::ShellHarness h;
    QPointer<Form2> window = new Form2(h.services);
    window->show();
    h.clock.advance(Form2::menuDelayMs);
    test::click(window->findChild<QWidget*>("Image4_2"));
    QCOMPARE(h.navigator.calls, QStringList{"showStartWindow"});
    QTRY_VERIFY(window.isNull());
}

void TestNewProjectWindow::helpMarkerAndHoverTexts() {
    test::ShellHarness h;
    h.state.interface.AIUTO_ATTIVO = 1;
    Form2 window(h.services);
    window.show();
    auto* marker = window.findChild<HelpMarker*>();
    // Yellow marks help on; grey, checked after the toggle, marks it off.
    QCOMPARE(marker->shapeColour(), QColor(0xff, 0xff, 0x00));
    h.clock.advance(Form2::menuDelayMs);

    test::hover(window.findChild<QWidget*>("Image4_0"));
    QVERIFY(label(window, "Label10").startsWith(QStringLiteral("Crea un nuovo progetto.")));
    QVERIFY(window.findChild<QWidget*>("Image6_3")->isVisible());
    QVERIFY(!window.findChild<QWidget*>("Image6_0")->isVisible());
    test::hover(window.findChild<QWidget*>("Image4_1"));
    // Hovering the notes entry shows the same help text as the create entry.
    QVERIFY(label(window, "Label10").startsWith(QStringLiteral("Crea un nuovo progetto.")));
    test::hover(window.findChild<QWidget*>("Image4_2"));
    QCOMPARE(label(window, "Label10"), QStringLiteral("Torna al menu' precedente senza aver creato un nuovo progetto"));
    test::hover(window.findChild<QWidget*>("Image1"));
    // Hovering Image1 brings back the window's default instruction.
    QCOMPARE(label(window, "Label10"), QStringLiteral("SCRIVI NEL RIQUADRO IL NOME DEL TUO NUOVO PROGETTO "));
    QVERIFY(window.findChild<QWidget*>("Image6_2")->isVisible());

    test::click(window.findChild<QWidget*>("Image13"));
    QCOMPARE(h.state.interface.AIUTO_ATTIVO, 0);
    QCOMPARE(marker->shapeColour(), QColor(0xc0, 0xc0, 0xc0));
    QVERIFY(!window.findChild<QWidget*>("Frame1")->isVisible());
    // With help off, hovering an entry does not bring the help panel back.
    test::hover(window.findChild<QWidget*>("Image4_2"));
    QVERIFY(!window.findChild<QWidget*>("Frame1")->isVisible());
    test::click(window.findChild<QWidget*>("Image13"));
    QCOMPARE(h.state.interface.AIUTO_ATTIVO, 1);
    QVERIFY(window.findChild<QWidget*>("Frame1")->isVisible());
}

void TestNewProjectWindow::closeButtonDoesNotCloseIt() {
    test::ShellHarness h;
    Form2 window(h.services);
    window.show();
    // close() returns false: the window ignores a request to close.
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
}

// The name box has the focus; Enter in it does what the create entry does, Tab reaches every entry in
// reading order and Escape goes back to the start window.
void TestNewProjectWindow::keyboardAloneCreatesWarnsAndGoesBack() {
    test::ShellHarness h;
    QPointer<Form2> window = new Form2(h.services);
    window->show();
    // Focus is only meaningful once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* name = window->findChild<QLineEdit*>("Text1");
    QCOMPARE(QApplication::focusWidget(), name);
    // Enter in the name box works before the menu delay has passed, and an empty name gets the
    // invalid-name warning.
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(h.dialogs.shownTexts(), QStringList{"Inserire un nome progetto valido"});
    QVERIFY(h.navigator.calls.isEmpty());

    h.clock.advance(Form2::menuDelayMs);
    QStringList walked;
    // Five Tabs from the name box visit the help marker, the three entries and come back to the
    // box.
    for (int step = 0; step < 5; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(walked, (QStringList{"Image13", "Image4_0", "Image4_1", "Image4_2", "Text1"}));

    QTest::keyClicks(name, QStringLiteral("Casa"));
    // Keypad Enter behaves as Return does.
    QTest::keyClick(name, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(h.dialogs.shownTexts().last(), QStringLiteral("Progetto Casa Creato"));
    QCOMPARE(h.navigator.calls, QStringList{"showProjectWindow"});
    QTRY_VERIFY(window.isNull());

    // A fresh window gives the name box the focus again, so the typed text goes into it.
    QPointer<Form2> again = new Form2(h.services);
    again->show();
    QVERIFY(QTest::qWaitForWindowActive(again));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Mare"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // The navigator's calls build up across both windows of the same harness.
    QCOMPARE(h.navigator.calls, (QStringList{"showProjectWindow", "showStartWindow"}));
    QTRY_VERIFY(again.isNull());
    // Escape leaves without creating the typed project.
    QVERIFY(!QFile::exists(h.folder.filePath("Mare.MRB")));
}

QTEST_MAIN(TestNewProjectWindow)
#include "tst_new_project_window.moc"
