#include "common/language.h"
#include "common/own_texts.h"
#include "common/ui/focus_frame.h"
#include "common/ui/focus_return.h"
#include "common/ui/refusal_tip.h"
#include "common/ui/text_box_guard.h"
#include "modules/ui/module_editor_harness.h"
#include "support/focus_audit.h"
#include "support/refusal_tips.h"

#include <QMap>

using namespace quendel;
using test::EditorWindowHarness;
using test::contact;

// Where the keys go after a click in the module editor on what is not a box: a caption gives the
// control it names the keyboard; a background, a heading or a greyed control leaves the keyboard
// where it was; a key that then reaches no box is told.
class TestModuleEditorClicks : public QObject {
    Q_OBJECT
private slots:
    void aCaptionGivesTheKeyboardToWhatItNames_data();
    void aCaptionGivesTheKeyboardToWhatItNames();
    void aClickOnWhatNeitherActsNorNamesLeavesTheKeyboard_data();
    void aClickOnWhatNeitherActsNorNamesLeavesTheKeyboard();
    void anUnnamedOutputsListSendsTheKeysToItsName();
    void anOutputPictureThatOpensNothingLeavesTheKeyboard();

private:
    // As the application has them.
    const FocusReturn focusReturn_;
    const FocusFrame focusFrame_;
};

namespace {

// Opens the module editor on the panel named `panel`, as a person opens it.
void openPanel(EditorWindowHarness& h, const QString& panel) {
    if (panel == u"badge reader") {
        h.enter("01801A");
        return;
    }
    if (panel == u"emergency") {
        h.enter("018026");
        h.typeName(h.box("Text1", 1), "Luce scala");
        h.clickControl("Image8_1");
        return;
    }
    h.enter("0A0A15");
    if (panel == u"OPZIONI") {
        h.clickButton(ModuleEditor::Options);
    } else if (panel == u"output") {
        h.typeName(h.box("Text1", 3), "FARO");
        h.clickControl("Image8_3");
    } else if (panel == u"dimmer output") {
        h.typeName(h.box("Text1", 6), "Faretti");
        h.choose("Combo2", 6, contact(point_mode::Contact::Dimmer));
        h.clickControl("Image8_6");
    } else if (panel == u"FLAG") {
        h.clickButton(ModuleEditor::Flags);
    } else if (panel == u"replacement") {
        h.clickButton(ModuleEditor::Replace);
    } else {
        QCOMPARE(panel, QString("points"));
    }
}

// Puts the keyboard on `control` as a person does: a click into a box, Tab to anything else.
void keyboardOn(QWidget* control) {
    QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
    if (qobject_cast<QLineEdit*>(control) != nullptr) {
        test::click(control);
    } else {
        QVERIFY(test::tabTo(control));
    }
    QCOMPARE(QApplication::focusWidget(), control);
}

// A point of `control` where a click reaches it, not a control over it.
std::optional<QPoint> reachablePoint(QWidget& control) {
    QWidget* window = control.window();
    for (int y = 1; y < control.height(); y += 3) {
        for (int x = 1; x < control.width(); x += 3) {
            if (window->childAt(control.mapTo(window, QPoint(x, y))) == &control) {
                return QPoint(x, y);
            }
        }
    }
    return std::nullopt;
}

QMap<QLineEdit*, QString> boxTexts(const QWidget& window) {
    QMap<QLineEdit*, QString> texts;
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
        texts.insert(box, box->text());
    }
    return texts;
}

// Clicks, with the keyboard in `start`, everything of the editor in view that a click reaches and
// that takes no keyboard itself (backgrounds, captions, headings, boxes that only show a value,
// greyed controls), and types a digit after each click. Says, for each thing clicked, where the
// digit went: "kept" (into `start`), "into <box>", "told" (in a tip, the keyboard having left
// `start`), or "lost". What was typed is undone before the next click.
QMap<QString, QString> whereKeysGoAfterClicks(QWidget& window, QLineEdit* start) {
    QMap<QString, QString> went;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const bool takesKeyboard = control->isEnabled() && control->focusPolicy() != Qt::NoFocus;
        if (control == start || takesKeyboard || !control->isVisible() || control->window() != &window) {
            continue;
        }
        const std::optional<QPoint> at = reachablePoint(*control);
        if (!at) {
            continue;
        }
        test::click(start);
        if (QApplication::focusWidget() != start) {
            went.insert(QStringLiteral("(start)"), QStringLiteral("the box to start in takes no keyboard"));
            return went;
        }
        const QMap<QLineEdit*, QString> before = boxTexts(window);
        const test::RefusalTipRecorder tips;
        QTest::mouseClick(control, Qt::LeftButton, {}, *at);
        QCoreApplication::processEvents();
        QWidget* keyboard = QApplication::focusWidget();
        QTest::keyClicks(keyboard != nullptr ? keyboard : &window, QStringLiteral("7"));
        QString where = QStringLiteral("lost");
        for (auto box = before.cbegin(); box != before.cend(); ++box) {
            if (box.key()->text() != box.value()) {
                where = box.key() == start ? QStringLiteral("kept") : QStringLiteral("into ") + box.key()->objectName();
                box.key()->setText(box.value());
            }
        }
        if (where == u"lost" && !tips.told().isEmpty()) {
            where = QStringLiteral("told");
        }
        went.insert(control->objectName(), where);
    }
    return went;
}

} // namespace

void TestModuleEditorClicks::aCaptionGivesTheKeyboardToWhatItNames_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("typed");
    // What the box named holds then; for a control that takes no typing, what the tip says.
    QTest::addColumn<QString>("shown");
    const QString setBeside = ownText(OwnText::ShownValueSetBeside, Language::Italian);
    const QString pressed = ownText(OwnText::PressedNotTyped, Language::Italian);
    QTest::newRow("an input's name") << "points" << "Text1_1" << "Label5_2" << "Text2_2" << "SALA" << "SALA";
    QTest::newRow("an output's name") << "points" << "Text2_1" << "Label6_3" << "Text1_3" << "FARO" << "FARO";
    QTest::newRow("a badge reader's event name") << "badge reader" << "Text9_1" << "Label5_3" << "Text2_3" << "OSPITE"
                                                 << "OSPITE";
    QTest::newRow("an option's value, selected") << "OPZIONI" << "Text4_0" << "Label4_2" << "Text4_2" << "35" << "35";
    QTest::newRow("the on value, selected") << "output" << "Text7" << "Label24" << "Text6" << "200" << "200";
    QTest::newRow("the off value, by its dashes") << "output" << "Text6" << "Label27" << "Text7" << "12" << "12";
    QTest::newRow("the dimmer parameters' picture") << "dimmer output" << "Check4_1" << "Label29" << "Image50" << "5"
                                                    << pressed;
    QTest::newRow("the emergency slider") << "emergency" << "Text7" << "Label6" << "Slider1" << "4" << setBeside;
    QTest::newRow("a flag's name") << "FLAG" << "Text1_9" << "Label12_2" << "Text1_10" << "SVEGLIA" << "SVEGLIA";
    QTest::newRow("the replacement's code") << "replacement" << "Label15" << "Label3_1" << "Text3" << "0A" << "0A";
}

// The keyboard in one control of a panel, a click on the caption of another: the control the
// caption names has the keyboard, seen to have it (a number box with its value selected), and what
// is typed next goes into it, or is told where it takes no typing; the control left keeps what it
// held.
void TestModuleEditorClicks::aCaptionGivesTheKeyboardToWhatItNames() {
    QFETCH(QString, panel);
    QFETCH(QString, start);
    QFETCH(QString, caption);
    QFETCH(QString, named);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // The program's guard of every text box, as the application has it.
    const TextBoxGuard guard;
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    openPanel(h, panel);
    QWidget* left = h.control(start);
    keyboardOn(left);
    auto* leftBox = qobject_cast<QLineEdit*>(left);
    const QString held = leftBox != nullptr ? leftBox->text() : QString();

    h.clickControl(caption);
    QWidget* control = h.control(named);
    QCOMPARE(test::focusNotSeenOn(*control), QString());
    auto* box = qobject_cast<QLineEdit*>(control);
    if (box != nullptr && !box->text().isEmpty()) {
        QCOMPARE(box->selectedText(), box->text());
    }
    const test::RefusalTipRecorder tips;
    QTest::keyClicks(QApplication::focusWidget(), typed);
    if (box != nullptr) {
        QCOMPARE(box->text(), shown);
        QCOMPARE(tips.told(), QStringList());
    } else {
        QCOMPARE(tips.told(), QStringList(typed.size(), shown));
    }
    if (leftBox != nullptr) {
        QCOMPARE(leftBox->text(), held);
    }
}

void TestModuleEditorClicks::aClickOnWhatNeitherActsNorNamesLeavesTheKeyboard_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("start");
    // Among the things clicked: backgrounds, headings and greyed controls, after which the keys
    // typed go on into the box the keyboard was in.
    QTest::addColumn<QStringList>("keeping");
    QTest::newRow("points") << "points" << "Text2_1"
                            << QStringList{"Label8", "Frame_bottoni", "Frame1", "Frame_ingressi_2", "Frame2", "Frame_out_4"};
    QTest::newRow("badge reader") << "badge reader" << "Text9_2"
                                  << QStringList{"Frame_ingressi_1", "Frame_out_2", "Image1_2", "Image1_3", "Label6_1"};
    QTest::newRow("OPZIONI") << "OPZIONI" << "Text4_1" << QStringList{"Frame7", "Label11"};
    QTest::newRow("output") << "output" << "Text6"
                            << QStringList{"Frame12", "Frame8", "Label38", "Label71", "Label72", "Check4_3", "Check4_11"};
    QTest::newRow("emergency") << "emergency" << "Text7" << QStringList{"Frame12"};
    QTest::newRow("FLAG") << "FLAG" << "Text1_9" << QStringList{"Frame3", "Frame10_2", "Frame10_16"};
    QTest::newRow("replacement") << "replacement" << "Text3"
                                 << QStringList{"Frame5", "Label3_0", "Frame_bottoni", "Image1_1", "Image1_3", "Image1_8"};
}

// The keyboard in a box of a panel, a click on anything of the editor in view that takes no keyboard,
// then a key: it goes into a box (the one left, or the one a caption names) or, where the click took
// the keyboard away, it is told; never lost. A background, a heading and a greyed control leave the
// keyboard in the box.
void TestModuleEditorClicks::aClickOnWhatNeitherActsNorNamesLeavesTheKeyboard() {
    QFETCH(QString, panel);
    QFETCH(QString, start);
    QFETCH(QStringList, keeping);
    const TextBoxGuard guard;
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    openPanel(h, panel);
    const QMap<QString, QString> went = whereKeysGoAfterClicks(*h.editor, h.control<QLineEdit>(start));
    QStringList lost;
    for (auto click = went.cbegin(); click != went.cend(); ++click) {
        if (click.value() == u"lost" || click.key() == u"(start)") {
            lost.append(click.key() + QStringLiteral(": ") + click.value());
        }
    }
    QCOMPARE(lost, QStringList());
    for (const QString& clicked : keeping) {
        QCOMPARE(clicked + QStringLiteral(": ") + went.value(clicked, QStringLiteral("not clicked")),
                 clicked + QStringLiteral(": kept"));
    }
}

// The keyboard in output 1's name, a click on the contact list of output 3, which has no name yet:
// the list refuses to open, asking for the name first, and what is typed next is output 3's name;
// output 1's name is left as it was. The same when the list is reached by Tab and a key would
// choose in it.
void TestModuleEditorClicks::anUnnamedOutputsListSendsTheKeysToItsName() {
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("0A0A15");
    h.typeName(h.box("Text1", 1), "FARO");
    h.dialogs.clear();
    h.clickControl("Combo2_3");
    QCOMPARE(h.dialogs.shownTexts().size(), 1);
    QTest::keyClicks(QApplication::focusWidget(), "LAMPADA");
    QCOMPARE(h.box("Text1", 3)->text(), QString("LAMPADA"));
    QCOMPARE(h.box("Text1", 1)->text(), QString("FARO"));

    QVERIFY(test::tabTo(h.control("Combo2_4")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClicks(QApplication::focusWidget(), "SCALA");
    QCOMPARE(h.box("Text1", 4)->text(), QString("SCALA"));
    QCOMPARE(h.dialogs.shownTexts().size(), 2);
}

// The picture of an output opens its panel only once the output has a name and while it is not
// normally closed. Until then a click on it leaves the keyboard in the name box it was in, where the
// next letter goes; named, it opens the panel; made normally closed, it opens nothing again.
void TestModuleEditorClicks::anOutputPictureThatOpensNothingLeavesTheKeyboard() {
    EditorWindowHarness h(QStringLiteral("module_editor.sql"));
    h.enter("0A0A15");
    QLineEdit* name = h.box("Text1", 3);
    QLineEdit* other = h.box("Text1", 2);
    const auto clickPictureThenType = [&](QLineEdit* box, const QString& typed) {
        test::retype(box, typed);
        h.clickControl("Image8_3");
        QTest::keyClicks(QApplication::focusWidget(), "X");
        QCOMPARE(box->text(), typed + QStringLiteral("X"));
        QVERIFY(!h.control("Frame12")->isVisible());
    };
    clickPictureThenType(other, QStringLiteral("STUDIO"));

    test::retype(name, QStringLiteral("FARO"));
    h.clickControl("Image8_3");
    QVERIFY(h.control("Frame12")->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!h.control("Frame12")->isVisible());

    h.choose("Combo2", 3, contact(point_mode::Contact::NormallyClosed));
    clickPictureThenType(name, QStringLiteral("FARO"));
}

QTEST_MAIN(TestModuleEditorClicks)
#include "tst_module_editor_clicks.moc"
