// A character typed on a list finds the entry that begins with what was typed, as the toolkit's
// search does; where none begins so, the person is told at the list instead of the key vanishing.
#include "common/language.h"
#include "common/own_texts.h"
#include "common/ui/open_list_choice.h"
#include "common/ui/text_box_guard.h"
#include "support/window_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace quendel;

namespace {

const QStringList entries{"Camera", "Cucina", "Sala", "Bagno", "Puls studio", "Puls cucina"};

QString missTip(const QString& search) {
    return ownText(OwnText::NoEntryBeginsWith, Language::Italian).arg(search);
}

} // namespace

class TestListSearchTip : public QObject {
    Q_OBJECT
private slots:
    void aSearchThatFindsNothingIsTold_data();
    void aSearchThatFindsNothingIsTold();
    void aBlankOnItsOwnOpensAClosedList();
    void aListThatChoosesOnlyWhenOpenKeepsItsOwnTip();
};

void TestListSearchTip::aSearchThatFindsNothingIsTold_data() {
    QTest::addColumn<bool>("dropDown"); // a closed drop-down list, else a list
    QTest::addColumn<QString>("typed"); // typed at once, after a click on the list's "Bagno"
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("told");

    for (const bool dropDown : {false, true}) {
        const char* kind = dropDown ? "drop-down" : "list";
        QTest::addRow("%s: a letter that begins an entry", kind) << dropDown << "s" << "Sala" << "";
        QTest::addRow("%s: a letter that begins none", kind) << dropDown << "x" << "Bagno" << missTip("x");
        QTest::addRow("%s: a digit that begins none", kind) << dropDown << "4" << "Bagno" << missTip("4");
        QTest::addRow("%s: letters typed at once search together", kind) << dropDown << "cu" << "Cucina" << "";
        // The "x" finds nothing after "c" and is spent, told: the "u" after it goes on from "c".
        QTest::addRow("%s: a miss in the middle, then on", kind) << dropDown << "cxu" << "Cucina" << missTip("cx");
        QTest::addRow("%s: a miss after a find", kind) << dropDown << "sx" << "Sala" << missTip("sx");
        // A name is found with its blanks, not by its first word alone.
        QTest::addRow("%s: a name with a blank", kind) << dropDown << "puls c" << "Puls cucina" << "";
        QTest::addRow("%s: a name with a blank that begins none", kind)
            << dropDown << "puls x" << "Puls studio" << missTip("puls x");
        QTest::addRow("%s: a blank that begins none", kind) << dropDown << "sala " << "Sala" << missTip("sala ");
    }
}

// The keyboard first in a box beside the list: a click on the list's "Bagno" gives the list the
// keyboard, and the characters typed at once search it.
void TestListSearchTip::aSearchThatFindsNothingIsTold() {
    QFETCH(bool, dropDown);
    QFETCH(QString, typed);
    const TextBoxGuard guard;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QLineEdit(&window);
    layout->addWidget(box);
    QListWidget* list = nullptr;
    QComboBox* closedList = nullptr;
    if (dropDown) {
        closedList = new QComboBox(&window);
        closedList->addItems(entries);
        closedList->setCurrentIndex(3);
        layout->addWidget(closedList);
    } else {
        list = new QListWidget(&window);
        list->addItems(entries);
        layout->addWidget(list);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();

    if (list != nullptr) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
        QCOMPARE(QApplication::focusWidget(), list);
    } else {
        closedList->setFocus(Qt::TabFocusReason);
    }
    QTest::keyClicks(QApplication::focusWidget(), typed);

    const QString found = list != nullptr ? list->currentItem()->text() : closedList->currentText();
    QTEST(found, "found");
    QTEST(test::refusalTip(&window), "told");
    QCOMPARE(box->text(), QString());
}

// A blank that no search goes on with opens a closed drop-down list, as it does without a search, and
// chooses nothing.
void TestListSearchTip::aBlankOnItsOwnOpensAClosedList() {
    const TextBoxGuard guard;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* closedList = new QComboBox(&window);
    closedList->addItems(entries);
    layout->addWidget(closedList);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    closedList->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(closedList, QStringLiteral("p"));
    QCOMPARE(closedList->currentText(), QString("Puls studio"));
    QTest::qWait(QApplication::keyboardInputInterval() + 100);

    QTest::keyClick(closedList, Qt::Key_Space);
    QTRY_VERIFY(closedList->view()->isVisible());
    QCOMPARE(closedList->currentText(), QString("Puls studio"));
    QCOMPARE(test::refusalTip(&window), QString());
    closedList->hidePopup();
}

// A drop-down whose choice acts at once tells how it opens, its own tip, for every character.
void TestListSearchTip::aListThatChoosesOnlyWhenOpenKeepsItsOwnTip() {
    const TextBoxGuard guard;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* presets = new QComboBox(&window);
    presets->addItems(entries);
    choosesOnlyFromOpenList(*presets, Language::Italian);
    layout->addWidget(presets);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    presets->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(presets, QStringLiteral("x"));
    QCOMPARE(test::refusalTip(&window), ownText(OwnText::ChooseFromTheList, Language::Italian));
    QCOMPARE(presets->currentIndex(), 0);
}

QTEST_MAIN(TestListSearchTip)
#include "tst_list_search_tip.moc"
