// The Tab audit goes round a window with the keys and finds what a person meets as wrong on the way:
// a control that keeps Tab, a step against reading order, a stop that does nothing, a help button
// reached before the boxes a person types into.
#include "common/ui/help_marker.h"
#include "common/ui/picture_button.h"
#include "common/ui/tab_order.h"

#include "support/focus_audit.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>

using namespace quendel;

namespace {

template <typename Control>
Control* place(QWidget& parent, const char* name, const QRect& where) {
    auto* control = new Control(&parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(where);
    return control;
}

// A bar of two buttons down the left, and beside it a panel of boxes read line by line: a name box
// and a tick on the first line, a text box that passes Tab on, and a report that cannot be edited.
// Created in reading order, which is the order Tab follows, but for the help marker at the upper
// right, made with the bar: its button keeps itself last. Made panel first (`panelFirst`), Tab goes
// through the panel before the bar, as a window whose bar ends the job would have it.
void tidyWindow(QWidget& window, bool panelFirst = false) {
    window.setObjectName(QStringLiteral("Tidy"));
    window.resize(560, 320);
    const auto makeBar = [&window] {
        auto* bar = place<QWidget>(window, "bar", QRect(10, 10, 120, 300));
        auto* save = place<PictureButton>(*bar, "save", QRect(0, 0, 120, 30));
        save->setText(QStringLiteral("SALVA"));
        QObject::connect(save, &PictureButton::clicked, &window, [] {});
        place<QPushButton>(*bar, "leave", QRect(0, 40, 120, 30))->setText(QStringLiteral("ESCI"));
        auto* help = new HelpMarker(QStringLiteral("Image13"), QStringLiteral("i"), QStringLiteral("shape"), &window);
        help->setObjectName(QStringLiteral("help"));
        help->move(516, 10);
    };
    const auto makePanel = [&window] {
        auto* panel = place<QWidget>(window, "panel", QRect(140, 10, 370, 300));
        place<QLabel>(*panel, "caption", QRect(0, 0, 60, 26))->setText(QStringLiteral("Nome:"));
        place<QLineEdit>(*panel, "name", QRect(70, 0, 150, 26));
        place<QCheckBox>(*panel, "tick", QRect(230, 0, 130, 26))->setText(QStringLiteral("ripeti"));
        auto* message = place<QTextEdit>(*panel, "message", QRect(0, 40, 360, 100));
        message->setTabChangesFocus(true);
        message->setPlainText(QStringLiteral("testo"));
        place<QPlainTextEdit>(*panel, "report", QRect(0, 150, 360, 100))->setReadOnly(true);
    };
    if (panelFirst) {
        makePanel();
        makeBar();
    } else {
        makeBar();
        makePanel();
    }
}

// A control that keeps Tab as a page that scrolls with every key would, but lets Shift+Tab go.
class KeyEatingPage final : public QWidget {
public:
    explicit KeyEatingPage(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

protected:
    bool focusNextPrevChild(bool next) override { return next ? false : QWidget::focusNextPrevChild(next); }
    void keyPressEvent(QKeyEvent* event) override { event->accept(); }
};

} // namespace

class TestTabAudit : public QObject {
    Q_OBJECT
private slots:
    void aTidyWindowHasNoFaults();
    void findsEachFault_data();
    void findsEachFault();
    void readsAWindowInTheOrderOfItsJob_data();
    void readsAWindowInTheOrderOfItsJob();
};

void TestTabAudit::aTidyWindowHasNoFaults() {
    QWidget window;
    tidyWindow(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* name = window.findChild<QLineEdit*>(QStringLiteral("name"));
    name->setFocus();
    QCOMPARE(test::tabFaults(window), QStringList());
    // The focus ends where it was, and no text was touched.
    QCOMPARE(QApplication::focusWidget(), name);
    QCOMPARE(window.findChild<QTextEdit*>(QStringLiteral("message"))->toPlainText(), QStringLiteral("testo"));
}

void TestTabAudit::findsEachFault_data() {
    QTest::addColumn<std::function<void(QWidget&)>>("spoil");
    QTest::addColumn<QStringList>("faults");

    QTest::newRow("a text box that takes Tab as a character")
        << std::function<void(QWidget&)>([](QWidget& window) {
               window.findChild<QTextEdit*>(QStringLiteral("message"))->setTabChangesFocus(false);
           })
        << QStringList{QStringLiteral("Tab changes panel/message"), QStringLiteral("panel/message keeps Tab")};
    QTest::newRow("a page that keeps Tab")
        << std::function<void(QWidget&)>([](QWidget& window) {
               place<KeyEatingPage>(*window.findChild<QWidget*>(QStringLiteral("panel")), "page",
                                    QRect(0, 260, 360, 30));
           })
        << QStringList{QStringLiteral("panel/page keeps Tab")};
    QTest::newRow("a step back up")
        << std::function<void(QWidget&)>([](QWidget& window) {
               auto* panel = window.findChild<QWidget*>(QStringLiteral("panel"));
               QWidget::setTabOrder(panel->findChild<QWidget*>(QStringLiteral("message")),
                                    panel->findChild<QWidget*>(QStringLiteral("tick")));
           })
        << QStringList{QStringLiteral("Tab goes from panel/message back to panel/tick, which reads before it")};
    QTest::newRow("a step back to the left on the same line")
        << std::function<void(QWidget&)>([](QWidget& window) {
               auto* panel = window.findChild<QWidget*>(QStringLiteral("panel"));
               QWidget::setTabOrder(panel->findChild<QWidget*>(QStringLiteral("tick")),
                                    panel->findChild<QWidget*>(QStringLiteral("name")));
           })
        << QStringList{QStringLiteral("Tab goes from panel/tick back to panel/name, which reads before it")};
    QTest::newRow("a list shown in place of a report, which is left shown beneath")
        << std::function<void(QWidget&)>([](QWidget& window) {
               place<QListWidget>(*window.findChild<QWidget*>(QStringLiteral("panel")), "messages",
                                  QRect(0, 150, 360, 100));
           })
        << QStringList{QStringLiteral("Tab stops at panel/report, which lies under panel/messages")};
    QTest::newRow("a panel of another column laid over the end of a line")
        << std::function<void(QWidget&)>([](QWidget& window) {
               auto* cover = place<QFrame>(window, "cover", QRect(400, 5, 110, 30));
               cover->setStyleSheet(QStringLiteral("background: #000000;"));
           })
        << QStringList{QStringLiteral("Tab stops at panel/tick, which lies under cover")};
    QTest::newRow("a caption that takes the focus")
        << std::function<void(QWidget&)>([](QWidget& window) {
               window.findChild<QLabel*>(QStringLiteral("caption"))->setFocusPolicy(Qt::StrongFocus);
           })
        << QStringList{QStringLiteral("Tab stops at the caption panel/caption")};
    QTest::newRow("a button drawn greyed out but enabled")
        << std::function<void(QWidget&)>([](QWidget& window) {
               window.findChild<QWidget*>(QStringLiteral("save"))
                   ->setStyleSheet(QStringLiteral("color: #56606b; background: #15191e;"));
           })
        << QStringList{QStringLiteral("bar/save is drawn greyed out (contrast 2.8:1) but Tab stops at it")};
    QTest::newRow("the help button before the boxes typed into")
        << std::function<void(QWidget&)>([](QWidget& window) {
               // Put there once the window is up, after the help marker has kept its place.
               QTimer::singleShot(0, &window, [&window] {
                   QWidget::setTabOrder(window.findChild<QWidget*>(QStringLiteral("leave")),
                                        window.findChild<QWidget*>(QStringLiteral("Image13")));
               });
           })
        << QStringList{QStringLiteral("Tab goes from the help button help/Image13 to panel/name, not round to the "
                                      "first stop bar/save")};
}

void TestTabAudit::findsEachFault() {
    QFETCH(std::function<void(QWidget&)>, spoil);
    QFETCH(QStringList, faults);
    QWidget window;
    tidyWindow(window);
    spoil(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QStringList found = test::tabFaults(window);
    found.removeDuplicates();
    QCOMPARE(found, faults);
}

void TestTabAudit::readsAWindowInTheOrderOfItsJob_data() {
    QTest::addColumn<test::ReadingAreas>("areas");
    QTest::addColumn<bool>("stepBack");
    QTest::addColumn<QStringList>("faults");
    const test::ReadingAreas job{{QStringLiteral("panel")}, {QStringLiteral("bar")}};
    QTest::newRow("the panel before the bar, as its job is read") << job << false << QStringList();
    QTest::newRow("the same order read as the page")
        << test::ReadingAreas() << false
        << QStringList{QStringLiteral("Tab goes from the help button help/Image13 to panel/name, not round to the "
                                      "first stop bar/save")};
    QTest::newRow("a step back up within an area")
        << job << true
        << QStringList{QStringLiteral("Tab goes from panel/message back to panel/tick, which reads before it")};
}

// The tidy window whose Tab goes through the panel first and then the bar, its help button after the
// bar: read as its job (the panel, then the bar) it has no fault, read as the page its help button
// leads to the wrong first stop; a step back up inside the panel is found either way.
void TestTabAudit::readsAWindowInTheOrderOfItsJob() {
    QFETCH(test::ReadingAreas, areas);
    QFETCH(bool, stepBack);
    QFETCH(QStringList, faults);
    QWidget window;
    tidyWindow(window, true);
    const auto named = [&window](const char* name) { return window.findChild<QWidget*>(QLatin1String(name)); };
    if (stepBack) {
        orderTabStops({named("name"), named("message"), named("tick"), named("report")});
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    named("name")->setFocus();
    QStringList found = test::tabFaults(window, areas);
    found.removeDuplicates();
    QCOMPARE(found, faults);
}

QTEST_MAIN(TestTabAudit)
#include "tst_tab_audit.moc"
