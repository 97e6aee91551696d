#include "common/ui/indicator_style.h"
#include "common/ui/list_highlight.h"

#include "common/colour_contrast.h"
#include "support/list_audit.h"
#include "support/window_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

using namespace quendel;

namespace {

const QStringList entries{QStringLiteral("uno"),     QStringLiteral("due"), QStringLiteral("tre"),
                          QStringLiteral("quattro"), QStringLiteral("cinque"), QStringLiteral("sei")};

// The looks the program's drop-down lists and list boxes are given by their windows.
const QString greyBox = QStringLiteral("QComboBox { background: #e0e0e0; color: #101418; border: 1px solid "
                                       "#4f9fe0; border-radius: 4px; padding: 1px 4px; }");
const QString darkList = QStringLiteral("QComboBox QAbstractItemView, QListWidget { background: #101820;"
                                        " color: #e8eef7; border: 1px solid #4f9fe0; }");
const QString yellowBox = QStringLiteral("QComboBox, QComboBox QAbstractItemView { background: #ffff80;"
                                         " color: #101418; }");

Rgb rgbOf(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

// A window with a text box, then a drop-down list of six entries and two list boxes, one where a
// line is chosen and one where several are.
struct Window {
    Window() {
        window.resize(520, 420);
        before = new QLineEdit(&window);
        before->setGeometry(10, 10, 200, 26);
        box = new QComboBox(&window);
        box->setObjectName(QStringLiteral("box"));
        box->setGeometry(10, 50, 200, 28);
        box->addItems(entries);
        box->setCurrentIndex(-1);
        list = new QListWidget(&window);
        list->setObjectName(QStringLiteral("list"));
        list->setGeometry(250, 10, 200, 150);
        list->addItems(entries);
        several = new QListWidget(&window);
        several->setObjectName(QStringLiteral("several"));
        several->setGeometry(250, 200, 200, 150);
        several->setSelectionMode(QAbstractItemView::MultiSelection);
        several->addItems(entries);
        window.show();
        window.activateWindow();
        [this] { QVERIFY(QTest::qWaitForWindowActive(&window)); }();
    }

    QWidget window;
    QLineEdit* before;
    QComboBox* box;
    QListWidget* list;
    QListWidget* several;
};

// Opens the list of `box` as a person does: a click on its arrow, or F4 or Alt+Down from the keyboard
// in the box.
void open(QComboBox* box, const QString& way) {
    if (way == u"arrow") {
        test::clickArrow(box);
    } else {
        // Into the box, unless the person has just typed in it.
        if (QApplication::focusWidget() != box && QApplication::focusWidget() != box->lineEdit()) {
            QVERIFY(test::tabTo(box));
        }
        QWidget* focused = QApplication::focusWidget();
        if (way == u"F4") {
            QTest::keyClick(focused, Qt::Key_F4);
        } else {
            QTest::keyClick(focused, Qt::Key_Down, Qt::AltModifier);
        }
    }
    QTRY_VERIFY(box->view()->isVisible());
    test::listOpenedOrClosed(box);
}

} // namespace

class TestListHighlight : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void openedListMovesFromTheEntryItShows_data();
    void openedListMovesFromTheEntryItShows();
    void escapeLeavesAnEmptyBoxEmpty();
    void anEntryWiderThanItsBoxIsShownWhole();
    void listBoxShowsItsCurrentLineWithAndWithoutTheKeyboard();
    void listWithSeveralChosenLinesFramesItsCurrentLine();
    void highlightFollowsANewBackground();

private:
    std::unique_ptr<ListHighlight> highlight_;
};

void TestListHighlight::initTestCase() {
    ScaledIndicatorStyle::installForProgram();
    highlight_ = std::make_unique<ListHighlight>();
}

void TestListHighlight::openedListMovesFromTheEntryItShows_data() {
    QTest::addColumn<QString>("look");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("notPickable");
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("shown");
    QTest::newRow("empty box, arrow") << greyBox << 100 << false << -1 << "" << 0 << "arrow" << 0;
    QTest::newRow("empty box, F4") << greyBox << 100 << false << -1 << "" << 0 << "F4" << 0;
    QTest::newRow("chosen entry, Alt+Down") << greyBox << 100 << false << 3 << "" << 0 << "Alt+Down" << 3;
    QTest::newRow("plain box, chosen entry") << "" << 100 << false << 2 << "" << 0 << "arrow" << 2;
    QTest::newRow("dark list") << darkList << 100 << false << 1 << "" << 0 << "F4" << 1;
    QTest::newRow("yellow box") << yellowBox << 100 << false << -1 << "" << 0 << "arrow" << 0;
    QTest::newRow("full screen") << greyBox << 150 << false << 2 << "" << 0 << "arrow" << 2;
    QTest::newRow("first entries not pickable") << greyBox << 100 << false << -1 << "" << 2 << "arrow" << 2;
    QTest::newRow("editable, text of an entry") << greyBox << 100 << true << -1 << "tre" << 0 << "F4" << 2;
    QTest::newRow("editable, text of the chosen entry") << greyBox << 100 << true << 3 << "" << 0 << "arrow" << 3;
    QTest::newRow("editable, text of none") << greyBox << 100 << true << 3 << "Scegli" << 0 << "Alt+Down" << 0;
}

// The list opens on the entry it shows highlighted; Down, Down and Up move from there, each entry
// reached highlighted in turn, and Enter takes the one shown.
void TestListHighlight::openedListMovesFromTheEntryItShows() {
    QFETCH(QString, look);
    QFETCH(int, scale);
    QFETCH(bool, editable);
    QFETCH(int, chosen);
    QFETCH(QString, typed);
    QFETCH(int, notPickable);
    QFETCH(QString, way);
    QFETCH(int, shown);
    Window w;
    QComboBox* box = w.box;
    box->setEditable(editable);
    box->setStyleSheet(look);
    if (scale != 100) {
        box->setStyle(&ScaledIndicatorStyle::of(w.window, scale));
    }
    for (int row = 0; row < notPickable; ++row) {
        qobject_cast<QStandardItemModel*>(box->model())->item(row)->setEnabled(false);
    }
    box->setCurrentIndex(chosen);
    if (!typed.isEmpty()) {
        test::retype(box->lineEdit(), typed);
    }
    open(box, way);
    // From the list: an editable box takes the entry its text names itself as its list opens.
    const QSignalSpy picked(box, &QComboBox::activated);
    QAbstractItemView* view = box->view();
    QCOMPARE(view->currentIndex().row(), shown);
    QCOMPARE(test::currentEntryFaults(*view), QStringList());
    for (const auto& [key, row] : {std::pair{Qt::Key_Down, shown + 1}, std::pair{Qt::Key_Down, shown + 2},
                                   std::pair{Qt::Key_Up, shown + 1}}) {
        QTest::keyClick(view, key);
        QCOMPARE(view->currentIndex().row(), row);
        QCOMPARE(test::currentEntryFaults(*view), QStringList());
    }
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(picked.size(), 1);
    QCOMPARE(picked.first().first().toInt(), shown + 1);
    QCOMPARE(box->currentText(), entries.at(shown + 1));
}

void TestListHighlight::escapeLeavesAnEmptyBoxEmpty() {
    Window w;
    w.box->setStyleSheet(greyBox);
    const QSignalSpy picked(w.box, &QComboBox::activated);
    open(w.box, QStringLiteral("arrow"));
    QCOMPARE(w.box->view()->currentIndex().row(), 0);
    QTest::keyClick(w.box->view(), Qt::Key_Escape);
    QTRY_VERIFY(!w.box->view()->isVisible());
    QCOMPARE(picked.size(), 0);
    QCOMPARE(w.box->currentIndex(), -1);
}

// A list drops down as wide as its box, and wider where an entry needs it: no entry is cut short.
void TestListHighlight::anEntryWiderThanItsBoxIsShownWhole() {
    Window w;
    w.box->setStyleSheet(greyBox);
    w.box->addItem(QStringLiteral("Riferimento per temperatura 0-5V, ingresso analogico"));
    w.box->setFixedWidth(120);
    open(w.box, QStringLiteral("arrow"));
    QAbstractItemView* list = w.box->view();
    QVERIFY(list->viewport()->width() >= list->sizeHintForColumn(0));
    QVERIFY(list->window()->x() >= 0);
    QTest::keyClick(list, Qt::Key_Escape);
    QTRY_VERIFY(!list->isVisible());
}

// Reached by Tab, a list box frames the line the arrow keys move from; the line they move to is
// highlighted, and stays so once the keyboard has gone on to the next control.
void TestListHighlight::listBoxShowsItsCurrentLineWithAndWithoutTheKeyboard() {
    Window w;
    w.list->setStyleSheet(darkList);
    QVERIFY(test::tabTo(w.list));
    QApplication::processEvents();
    const QRect first = w.list->visualItemRect(w.list->item(0));
    const QColor highlight = w.list->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor base = w.list->palette().color(QPalette::Active, QPalette::Base);
    QCOMPARE(test::commonestColour(*w.list, QRect(first.left(), first.top(), first.width(), 2)), highlight);
    QVERIFY(contrastRatio(rgbOf(highlight), rgbOf(base)) >= leastMarkContrast);
    QVERIFY(w.list->selectedItems().isEmpty());

    QTest::keyClick(w.list, Qt::Key_Down);
    QCOMPARE(w.list->currentRow(), 1);
    QCOMPARE(test::currentEntryFaults(*w.list), QStringList());
    QTest::keyClick(w.list, Qt::Key_Tab);
    QVERIFY(!w.list->hasFocus());
    QCOMPARE(test::currentEntryFaults(*w.list), QStringList());
    const QColor chosen = test::commonestColour(*w.list, w.list->visualItemRect(w.list->item(1)));
    QCOMPARE(chosen, w.list->palette().color(QPalette::Inactive, QPalette::Highlight));
}

// Where the highlight marks the chosen lines, the line the keyboard stands on is framed, chosen or not.
void TestListHighlight::listWithSeveralChosenLinesFramesItsCurrentLine() {
    Window w;
    w.several->item(2)->setSelected(true);
    QVERIFY(test::tabTo(w.several));
    QTest::keyClick(w.several, Qt::Key_Down);
    QTest::keyClick(w.several, Qt::Key_Down);
    QCOMPARE(w.several->currentRow(), 2);
    QTest::keyClick(w.several, Qt::Key_Down);
    QCOMPARE(w.several->currentRow(), 3);
    const QColor highlight = w.several->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor text = w.several->palette().color(QPalette::Active, QPalette::HighlightedText);
    const auto topEdge = [&](int row) {
        const QRect line = w.several->visualItemRect(w.several->item(row));
        return test::commonestColour(*w.several, QRect(line.left(), line.top(), line.width(), 2));
    };
    QCOMPARE(topEdge(3), highlight);
    QCOMPARE(test::commonestColour(*w.several, w.several->visualItemRect(w.several->item(2))), highlight);
    QTest::keyClick(w.several, Qt::Key_Up);
    QCOMPARE(topEdge(2), text); // the frame of a chosen line stands out from its highlight
    QCOMPARE(topEdge(3), w.several->palette().color(QPalette::Active, QPalette::Base));
}

// A list given another background (as full screen gives a list its style sheet again) takes the
// highlight that stands out from it.
void TestListHighlight::highlightFollowsANewBackground() {
    Window w;
    w.list->setCurrentRow(2);
    for (const QString& look :
         {darkList, QStringLiteral("QListWidget { background: #ffff80; color: #101418; }"),
          QStringLiteral("QListWidget { background: #808080; }"), QString()}) {
        w.list->setStyleSheet(look);
        QApplication::processEvents();
        QCOMPARE(test::currentEntryFaults(*w.list), QStringList());
    }
}

QTEST_MAIN(TestListHighlight)
#include "tst_list_highlight.moc"
