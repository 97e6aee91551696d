#include "common/scaling.h"
#include "common/ui/scale_form.h"

#include "common/state/display_state.h"
#include "common/ui/full_screen.h"
#include "common/ui/indicator_style.h"
#include "support/layout_audit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

using namespace quendel;

class TestScaling : public QObject {
    Q_OBJECT
private slots:
    void unchangedFactorsMakeFontSizesWhole();
    void factorsScaleHorizontalAndVerticalApart();
    void scaleFormMovesHandPlacedControlsAndDropDownLists();
    void scaleFormLeavesLayoutToItsLayout();
    void scaleFormScalesIndicatorsPicturesMarginsAndInheritedFontsOnce();
    void fittedScale_data();
    void fittedScale();
    void textScale_data();
    void textScale();
    void fullScreenFitsTheWorkAreaAndLeavesAgain();
    void aWindowFramedAfterItWasScaledFitsItsNewSize();
    void aChildWindowFillsItsAreaWhenTheFrameIsFittedAgain();
    void buttonPicturesGrowWithTheirButtonsAndGoBack();
    void laterControlsAndChangesFollowTheScale();
    void markersAndArrowsShowAtDesignSizeAndScaled();
    void scrollBarsThickenWithTheScaleAndBackAgain();
};

void TestScaling::unchangedFactorsMakeFontSizesWhole() {
    const ControlGeometry scaled = scaleControl({1000, 500, 2001, 315, 8.25}, 100, 100);
    QCOMPARE(scaled.left, 1000);
    QCOMPARE(scaled.top, 500);
    QCOMPARE(scaled.width, 2001);
    QCOMPARE(scaled.height, 315);
    QCOMPARE(scaled.fontSize, 8.0);
}

void TestScaling::factorsScaleHorizontalAndVerticalApart() {
    const ControlGeometry scaled = scaleControl({1000, 500, 2001, 315, 8.25}, 125, 110);
    QCOMPARE(scaled.left, 1250);
    QCOMPARE(scaled.top, 550);
    QCOMPARE(scaled.width, 2501);
    QCOMPARE(scaled.height, 346);
    QCOMPARE(scaled.fontSize, 10.0);
}

void TestScaling::scaleFormMovesHandPlacedControlsAndDropDownLists() {
    QWidget window;
    auto* box = new QLineEdit(&window);
    box->setGeometry(100, 50, 200, 21);
    QFont font = box->font();
    font.setPointSizeF(8.25);
    box->setFont(font);
    auto* combo = new QComboBox(&window);
    combo->setGeometry(10, 100, 100, 22);
    auto* timer = new QTimer(&window); // no place, no font: passed over
    Q_UNUSED(timer)

    SCALA_FORM(window, 150, 200);

    QCOMPARE(box->geometry(), QRect(150, 100, 300, 42));
    QCOMPARE(box->font().pointSizeF(), 12.0);
    // The list grows like the boxes beside it, and its popup (a window of its own) takes its font.
    QCOMPARE(combo->geometry(), QRect(15, 200, 150, 44));
    QCOMPARE(combo->view()->font().pointSizeF(), combo->font().pointSizeF());
}

void TestScaling::scaleFormLeavesLayoutToItsLayout() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QLineEdit;
    layout->addWidget(box);
    QFont font = box->font();
    font.setPointSize(10);
    box->setFont(font);
    window.resize(300, 100);
    window.show();
    const QRect before = box->geometry();

    SCALA_FORM(window, 200, 200);

    QCOMPARE(box->geometry(), before);
    QCOMPARE(box->font().pointSizeF(), 20.0);
}

void TestScaling::scaleFormScalesIndicatorsPicturesMarginsAndInheritedFontsOnce() {
    QWidget window;
    auto* frame = new QFrame(&window);
    frame->setGeometry(0, 0, 300, 200);
    QFont frameFont = frame->font();
    frameFont.setPointSize(10);
    frame->setFont(frameFont);
    auto* caption = new QLabel(QStringLiteral("Caption"), frame); // font taken from the frame
    caption->setGeometry(10, 10, 100, 20);
    auto* check = new QCheckBox(QStringLiteral("Tick"), frame);
    check->setGeometry(10, 40, 100, 20);
    auto* picture = new QLabel(&window);
    QPixmap pixmap(40, 30);
    pixmap.fill(Qt::red);
    picture->setPixmap(pixmap);
    picture->setGeometry(0, 0, 40, 30);
    caption->setContentsMargins(20, 2, 4, 0);
    window.setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 13px; height: 13.5px; }"
                                        " QPushButton { border: 1px solid red; font-size: 9pt; }"));
    window.show(); // a window scales itself once shown, with its style sheets in force
    const int indicator = check->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, check);

    SCALA_FORM(window, 200, 200);

    QCOMPARE(caption->font().pointSizeF(), 20.0);
    QCOMPARE(check->font().pointSizeF(), 20.0);
    QCOMPARE(check->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, check), 2 * indicator);
    // A picture that fills its control is drawn at the control's new size.
    QCOMPARE(picture->size(), QSize(80, 60));
    QVERIFY(picture->hasScaledContents());
    QCOMPARE(caption->contentsMargins(), QMargins(40, 4, 8, 0));
    QCOMPARE(window.styleSheet(), QStringLiteral("QCheckBox::indicator { width: 26px; height: 27px; }"
                                                 " QPushButton { border: 2px solid red; font-size: 18pt; }"));
}

void TestScaling::fittedScale_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("available");
    QTest::addColumn<int>("design");
    QTest::addColumn<int>("fitted");
    QTest::newRow("main window: the run's factor") << 187 << 1920 << 1023 << 187;
    QTest::newRow("larger window: less") << 187 << 1920 << 1100 << 174;
    QTest::newRow("smaller window: more, to fill") << 133 << 1366 << 648 << 210;
    QTest::newRow("exact fit") << 200 << 1000 << 500 << 200;
    QTest::newRow("no design size") << 150 << 1000 << 0 << 150;
}

void TestScaling::textScale_data() {
    QTest::addColumn<int>("scaleX");
    QTest::addColumn<int>("runScaleX");
    QTest::addColumn<int>("text");
    QTest::newRow("main window: the run's factor") << 133 << 133 << 133;
    QTest::newRow("larger window: its own, smaller") << 120 << 133 << 120;
    QTest::newRow("smaller window: no larger than the main ones'") << 210 << 133 << 133;
}

void TestScaling::textScale() {
    QFETCH(int, scaleX);
    QFETCH(int, runScaleX);
    QFETCH(int, text);
    QCOMPARE(quendel::textScale(scaleX, runScaleX), text);
}

void TestScaling::fittedScale() {
    QFETCH(int, scale);
    QFETCH(int, available);
    QFETCH(int, design);
    QFETCH(int, fitted);
    QCOMPARE(quendel::fittedScale(scale, available, design), fitted);
}

void TestScaling::fullScreenFitsTheWorkAreaAndLeavesAgain() {
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    const QSize design(work.width() / 2 + 100, work.height() / 2);
    window.setFixedSize(design);
    auto* background = new QLabel(&window);
    QPixmap pixmap(design);
    pixmap.fill(Qt::darkBlue);
    background->setPixmap(pixmap);
    background->setGeometry(window.rect());
    auto* box = new QLineEdit(&window);
    box->setGeometry(design.width() - 100, 10, 100, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint place = work.topLeft() + QPoint(37, 41);
    window.setGeometry(QRect(place, design));
    QTRY_COMPARE(window.geometry().topLeft(), place);

    FullScreenOnce fullScreen;
    const DisplayState display{true, 200, 200};
    fullScreen.activated(window, display);

    // Twice the design width would pass the screen: the window is scaled to fit.
    QTRY_VERIFY(work.contains(window.frameGeometry()));
    QVERIFY(window.rect().contains(box->geometry()));
    QVERIFY(box->geometry().right() > window.width() * 9 / 10);
    QCOMPARE(background->geometry(), window.rect());
    QVERIFY(background->hasScaledContents());

    fullScreen.leave(window);
    QTRY_COMPARE(window.size(), design);
    QTRY_COMPARE(window.geometry().topLeft(), place);
    QCOMPARE(box->geometry(), QRect(design.width() - 100, 10, 100, 20));
    QCOMPARE(background->pixmap().size(), design);
    QVERIFY(!background->hasScaledContents());
    QCOMPARE(window.minimumSize(), design);
}

// A window scaled as it shows, before the window manager has framed it, is scaled for the whole work
// area; the title bar then takes its height off the maximised window. The controls along its bottom,
// one the window placed itself after the scaling among them, stand inside the size it was given, at
// the factors of that size, and go back to the design once full screen is left.
void TestScaling::aWindowFramedAfterItWasScaledFitsItsNewSize() {
    QWidget window;
    const QSize design(400, 300);
    window.setFixedSize(design);
    auto* status = new QLabel(QStringLiteral("OFF_LINE"), &window);
    status->setGeometry(260, 270, 130, 24);
    auto* bar = new QLabel(QStringLiteral("Monitor"), &window);
    bar->setGeometry(10, 270, 100, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    FullScreenOnce fullScreen;
    fullScreen.activated(window, DisplayState{true, 200, 200});
    QTRY_VERIFY(window.isMaximized());
    const QRect full = window.geometry();
    // Placed by the window at the factors it was scaled by.
    bar->setGeometry(fullScreen.place(QRect(20, 268, 100, 24)));
    const qreal scaledPoints = status->font().pointSizeF();

    // The window manager's title bar arrives: 30 pixels less, from the top.
    window.setGeometry(full.adjusted(0, 30, 0, 0));
    QTRY_COMPARE(window.height(), full.height() - 30);
    QCOMPARE(fullScreen.scaleY(), quendel::fittedScale(200, window.height(), design.height()));
    QCOMPARE(status->geometry(), fullScreen.place(QRect(260, 270, 130, 24)));
    QVERIFY2(window.rect().contains(status->geometry()), qPrintable(QStringLiteral("%1 of %2")
                                                                        .arg(status->geometry().bottom())
                                                                        .arg(window.height())));
    QVERIFY(std::abs(bar->geometry().top() - fullScreen.place(QRect(20, 268, 100, 24)).top()) <= 1);
    QVERIFY(window.rect().contains(bar->geometry()));
    // Only the height changed: the texts keep the size the width gave them.
    QCOMPARE(status->font().pointSizeF(), scaledPoints);

    fullScreen.leave(window);
    QTRY_COMPARE(window.size(), design);
    QCOMPARE(status->geometry(), QRect(260, 270, 130, 24));
    QCOMPARE(status->font().pointSizeF(), QFont().pointSizeF());
}

// A frame with one maximised child window, as the main frame shows a report: the child area places
// the child, which fills it at whatever size the window manager leaves the frame.
void TestScaling::aChildWindowFillsItsAreaWhenTheFrameIsFittedAgain() {
    QMainWindow frame;
    frame.setFixedSize(400, 300);
    auto* area = new QMdiArea(&frame);
    frame.setCentralWidget(area);
    auto* report = new QWidget;
    auto* exit = new QPushButton(QStringLiteral("EXIT"), report);
    (new QVBoxLayout(report))->addWidget(exit);
    QMdiSubWindow* child = area->addSubWindow(report, Qt::FramelessWindowHint);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    child->move(120, 90); // where the area put it before it was maximised
    child->showMaximized();

    FullScreenOnce fullScreen;
    fullScreen.activated(frame, DisplayState{true, 200, 200});
    QTRY_VERIFY(frame.isMaximized());
    QTRY_COMPARE(child->geometry(), area->viewport()->rect());
    const QRect full = frame.geometry();
    frame.setGeometry(full.adjusted(0, 30, 0, 0));
    QTRY_COMPARE(frame.height(), full.height() - 30);
    QCoreApplication::processEvents();

    QTRY_COMPARE(child->geometry(), area->viewport()->rect());
    QVERIFY(child->isMaximized());
    QVERIFY(frame.rect().contains(QRect(exit->mapTo(&frame, QPoint(0, 0)), exit->size())));
}

void TestScaling::buttonPicturesGrowWithTheirButtonsAndGoBack() {
    QWidget window;
    window.setFixedSize(400, 300);
    auto* toggle = new QToolButton(&window);
    QPixmap picture(64, 64);
    picture.fill(Qt::green);
    toggle->setIcon(QIcon(picture));
    toggle->setIconSize(QSize(22, 22));
    toggle->setGeometry(4, 18, 28, 28);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    FullScreenOnce fullScreen;
    fullScreen.activated(window, DisplayState{true, 200, 200});
    QTRY_VERIFY(window.isMaximized());
    // As large as the smaller factor lets it keep its shape.
    const qint32 scale = styleSheetScale(fullScreen.scaleX(), fullScreen.scaleY());
    QVERIFY(scale > 100);
    QCOMPARE(toggle->iconSize(), QSize(scaleCoordinate(22, scale), scaleCoordinate(22, scale)));

    fullScreen.leave(window);
    QCOMPARE(toggle->iconSize(), QSize(22, 22));
}

// What a scaled window does to its controls afterwards comes out at the scale too, and goes back to
// the design once full screen is left.
void TestScaling::laterControlsAndChangesFollowTheScale() {
    QWidget window;
    window.setFixedSize(300, 200);
    auto* background = new QLabel(&window);
    QPixmap ground(window.size());
    ground.fill(Qt::darkBlue);
    background->setPixmap(ground);
    background->setGeometry(window.rect());
    auto* panel = new QFrame(&window); // a plain panel whose font stays the window's
    panel->setGeometry(10, 10, 200, 150);
    auto* status = new QLabel(QStringLiteral("Stato"), panel);
    status->setGeometry(5, 5, 100, 20);
    auto* point = new QLabel(panel);
    QPixmap dot(16, 16);
    dot.fill(Qt::red);
    point->setPixmap(dot);
    point->setGeometry(5, 40, 16, 16);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const qreal designSize = status->font().pointSizeF();

    FullScreenOnce fullScreen;
    fullScreen.activated(window, DisplayState{true, 200, 200});
    const qint32 scale = fullScreen.scaleX();
    QVERIFY(scale > 100);
    const auto scaled = [scale](qreal length) { return qreal(scaleCoordinate(length, scale)); };
    // Texts grow no more than in the main windows.
    const auto scaledText = [scale](qreal points) { return qreal(scaleCoordinate(points, std::min(scale, 200))); };

    // Rows added to a panel once the window is scaled: an inherited font, a font and a style sheet of
    // their own, an indicator.
    auto* row = new QCheckBox(QStringLiteral("Luce garage"), panel);
    row->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 10px; height: 10px; }"));
    auto* title = new QLabel(QStringLiteral("Titolo"), panel);
    QFont titleFont = title->font();
    titleFont.setPointSize(11);
    title->setFont(titleFont);
    row->show();
    title->show();
    QCOMPARE(row->font().pointSizeF(), status->font().pointSizeF());
    QCOMPARE(title->font().pointSizeF(), scaledText(11));
    QCOMPARE(row->styleSheet(), QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }").arg(scaled(10)));
    QCOMPARE(row->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, row), int(scaled(10)));

    // The window sets a font, a style sheet or a picture again, in its design units.
    QFont statusFont = status->font();
    statusFont.setPointSizeF(designSize);
    status->setFont(statusFont);
    QCOMPARE(status->font().pointSizeF(), scaledText(designSize));
    status->setStyleSheet(QStringLiteral("color: green; border: 2px solid green;"));
    QCOMPARE(status->styleSheet(), QStringLiteral("color: green; border: %1px solid green;").arg(scaled(2)));
    point->setPixmap(dot);
    QCOMPARE(point->size(), QSize(int(scaled(16)), scaleCoordinate(16, fullScreen.scaleY())));
    QCOMPARE(point->grab().toImage().pixelColor(point->width() - 1, point->height() - 1), QColor(Qt::red));

    // The background follows the size the window manager gives the window.
    window.resize(window.width() + 6, window.height() + 6);
    QCOMPARE(background->geometry(), window.rect());

    fullScreen.leave(window);
    QCOMPARE(title->font().pointSizeF(), 11.0);
    QCOMPARE(row->styleSheet(), QStringLiteral("QCheckBox::indicator { width: 10px; height: 10px; }"));
    QCOMPARE(row->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, row), 10);
    QCOMPARE(status->styleSheet(), QStringLiteral("color: green; border: 2px solid green;"));
    QCOMPARE(status->font().pointSizeF(), designSize);
    QCOMPARE(point->size(), QSize(16, 16));
}

// Check boxes and option buttons on a dark panel whose style sheet colours their captions and makes
// their background transparent, and a list with a framed style sheet: with the program's style their
// markers show, ticked or not, and once scaled the markers and the list's arrow grow with the window.
void TestScaling::markersAndArrowsShowAtDesignSizeAndScaled() {
    ScaledIndicatorStyle::installForProgram();
    QWidget window;
    window.resize(400, 300);
    window.setObjectName(QStringLiteral("Window"));
    window.setStyleSheet(QStringLiteral("QWidget#Window { background: #000000; }"
                                        " QCheckBox, QRadioButton { color: #e8eef7; background: transparent; }"));
    const auto add = [&window]<typename Button>(Button* button, const char* name, int top, bool ticked) {
        button->setParent(&window);
        button->setObjectName(QLatin1String(name));
        button->setText(QStringLiteral("Scelta"));
        button->setGeometry(10, top, 150, 24);
        button->setChecked(ticked);
    };
    add(new QCheckBox, "Ticked", 10, true);
    add(new QCheckBox, "Unticked", 40, false);
    add(new QRadioButton, "Chosen", 70, true);
    add(new QRadioButton, "Other", 100, false);
    auto* list = new QComboBox(&window);
    list->setObjectName(QStringLiteral("List"));
    list->addItem(QStringLiteral("Luce sala"));
    list->setGeometry(10, 140, 200, 25);
    list->setStyleSheet(QStringLiteral("QComboBox { background: #e0e0e0; color: #101418; border: 1px solid #4f9fe0; }"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList faults = test::markerFaults(window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    FullScreenOnce fullScreen;
    fullScreen.activated(window, DisplayState{true, 200, 200});
    QCoreApplication::processEvents();
    faults = test::markerFaults(window) + test::unscaledFaults(window, fullScreen.scaleX());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    fullScreen.leave(window);
}

void TestScaling::scrollBarsThickenWithTheScaleAndBackAgain() {
    ScaledIndicatorStyle::installForProgram();
    const int designThickness = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QWidget window;
    window.resize(400, 300);
    auto* list = new QListWidget(&window);
    list->setGeometry(10, 10, 180, 120);
    for (int row = 0; row < 100; ++row) {
        list->addItem(QStringLiteral("Luce %1").arg(row));
    }
    // A report box on a panel that was shown at design size and is hidden while full screen is
    // switched on, as the programming window's are while it shows its progress bars.
    auto* panel = new QFrame(&window);
    panel->setGeometry(200, 10, 190, 200);
    auto* report = new QPlainTextEdit(panel);
    report->setGeometry(0, 0, 190, 200);
    report->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    report->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #fdfdf5; color: #101010; }"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    panel->hide();

    FullScreenOnce fullScreen;
    fullScreen.activated(window, DisplayState{true, 200, 200});
    panel->show();
    QCoreApplication::processEvents();
    const QStringList faults = test::unscaledFaults(window, fullScreen.scaleX());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    for (QAbstractScrollArea* area : {static_cast<QAbstractScrollArea*>(list), static_cast<QAbstractScrollArea*>(report)}) {
        QScrollBar* bar = area->verticalScrollBar();
        const QRect inArea(bar->mapTo(area, QPoint(0, 0)), bar->size());
        QVERIFY2(area->rect().contains(inArea), qPrintable(area->metaObject()->className()));
        QVERIFY(!inArea.intersects(area->viewport()->geometry()));
    }

    // The down arrow is drawn where a click on it takes effect: the darkest pixels of the bar's
    // lowest square are its glyph.
    QScrollBar* bar = list->verticalScrollBar();
    const QImage drawn = bar->grab().toImage();
    const int square = bar->width();
    QRect glyph;
    int darkest = 256;
    for (int y = bar->height() - square; y < bar->height(); ++y) {
        for (int x = 0; x < square; ++x) {
            const int grey = qGray(drawn.pixel(x * drawn.width() / bar->width(), y * drawn.height() / bar->height()));
            if (grey < darkest - 40) {
                darkest = grey;
                glyph = QRect(x, y, 1, 1);
            } else if (grey <= darkest + 40) {
                glyph |= QRect(x, y, 1, 1);
            }
        }
    }
    QVERIFY2(glyph.width() >= 12, qPrintable(QStringLiteral("the arrow is %1 px wide, as at design size").arg(glyph.width())));
    QTest::mouseClick(bar, Qt::LeftButton, {}, glyph.center());
    QCOMPARE(bar->value(), bar->singleStep());

    fullScreen.leave(window);
    QCoreApplication::processEvents();
    QCOMPARE(list->verticalScrollBar()->width(), designThickness);
    QCOMPARE(report->verticalScrollBar()->width(), designThickness);
    QCOMPARE(report->viewport()->width() + designThickness + 2 * report->frameWidth(), report->width());
}

QTEST_MAIN(TestScaling)
#include "tst_scaling.moc"
