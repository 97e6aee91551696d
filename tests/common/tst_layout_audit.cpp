// The layout audit finds what a person sees as wrong on a window (a cut caption, a control off the
// window, two controls on top of each other) and keeps quiet about designed overlaps.
#include "support/layout_audit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using namespace quendel::test;

// Qt Test runs each private slot in turn, and a slot ending in _data supplies the rows that the
// slot of the same name without the suffix reads with QFETCH.
class TestLayoutAudit : public QObject {
    Q_OBJECT
private slots:
    void aTidyWindowHasNoFaults();
    // Each row names one way to break the tidy window and the start of the single fault line that
    // the audit must then report.
    void findsEachFault_data();
    void findsEachFault();
    void theAllowListAcceptsANamedOverlap();
    void findsTextOutOfItsBoxAndUnscaledControls_data();
    void findsTextOutOfItsBoxAndUnscaledControls();
    void findsTextLeftAtItsDesignSize();
    void findsAWindowTooNarrowForItsTitle();
    void findsAToolkitDialogCut_data();
    void findsAToolkitDialogCut();
};

namespace {

template <typename Control>
Control* place(QWidget& parent, const char* name, const QRect& where, const QString& text = {}) {
    auto* control = new Control(&parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(where);
    if constexpr (!std::is_same_v<Control, QWidget> && !std::is_same_v<Control, QListWidget> &&
                  !std::is_same_v<Control, QComboBox>) {
        control->setText(text);
    }
    return control;
}

// A window holding a background picture, a frame with a caption on it, a button and a check box,
// all of them fitting.
std::unique_ptr<QWidget> tidyWindow() {
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("Tidy"));
    // setFixedSize sets both the minimum and the maximum to 400x300; the resizable row depends on
    // this when it lifts only the maximum.
    window->setFixedSize(400, 300);
    QPixmap picture(400, 300);
    picture.fill(Qt::darkBlue);
    // The picture label spans the whole window rect, so it overlaps every other sibling, yet
    // aTidyWindowHasNoFaults expects no fault at all.
    place<QLabel>(*window, "Background", window->rect())->setPixmap(picture);
    // Frame1 spans x 10..210 and y 10..110. The caption inside it ends at 5 + 190 = 195, within
    // the frame's 200 px width.
    auto* frame = place<QWidget>(*window, "Frame1", QRect(10, 10, 200, 100));
    place<QLabel>(*frame, "Caption", QRect(5, 5, 190, 20), QStringLiteral("Hi"));
    // Ok covers y 20..50 and Check covers y 60..90, leaving a 10 px gap so the two do not touch.
    place<QPushButton>(*window, "Ok", QRect(250, 20, 120, 30), QStringLiteral("OK"));
    place<QCheckBox>(*window, "Check", QRect(250, 60, 120, 30), QStringLiteral("Si"));
    // The list starts at y 150, below the frame's bottom at 110.
    auto* list = place<QListWidget>(*window, "List", QRect(10, 150, 300, 100));
    list->addItem(QStringLiteral("one"));
    return window;
}

} // namespace

void TestLayoutAudit::aTidyWindowHasNoFaults() {
    const auto window = tidyWindow();
    window->show();
    // The window must be exposed before the audit reads what is shown.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QStringList faults = layoutFaults(*window);
    // On failure the message lists every fault found, one per line.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestLayoutAudit::findsEachFault_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("expected");
    // Ok moved to x 350 ends at 350 + 120 = 470, past the 400 px window. The fault names the
    // control with its geometry.
    QTest::newRow("control off the window") << "offWindow" << "Ok (350,20 120x30) leaves the window";
    // Caption moved to x 150 ends at 340, past its frame's 200 px width. A nested control is named
    // by its path of object names.
    QTest::newRow("control off its frame") << "offFrame" << "Frame1/Caption (150,5 190x20) leaves Frame1";
    QTest::newRow("label cut") << "labelCut" << "Frame1/Caption: caption needs";
    QTest::newRow("check box cut") << "checkCut" << "Check: caption needs";
    QTest::newRow("button cut") << "buttonCut" << "Ok: caption needs";
    QTest::newRow("wrapped label cut") << "wrapCut" << "Frame1/Caption: wrapped caption needs";
    QTest::newRow("list line cut") << "lineCut" << "List: line 1";
    // Check moved to y 40 covers y 40..70, overlapping Ok's 20..50 by 10 px.
    QTest::newRow("siblings overlap") << "overlap" << "Ok (250,20 120x30) and Check (250,40 120x30) overlap";
    QTest::newRow("frame over a control it does not hold") << "frameOver"
                                                           << "Frame1 (10,10 260x40) and Ok (250,20 120x30) overlap";
    QTest::newRow("window off the screen") << "offScreen" << "window Tidy";
    QTest::newRow("window that can be resized") << "resizable" << "window Tidy of 400x300 can be resized";
}

void TestLayoutAudit::findsEachFault() {
    QFETCH(QString, fault);
    QFETCH(QString, expected);
    const auto window = tidyWindow();
    auto* frame = window->findChild<QWidget*>(QStringLiteral("Frame1"));
    auto* caption = window->findChild<QLabel*>(QStringLiteral("Caption"));
    auto* ok = window->findChild<QPushButton*>(QStringLiteral("Ok"));
    auto* check = window->findChild<QCheckBox*>(QStringLiteral("Check"));
    const QString longText = QStringLiteral("A caption far too long for the room it was given, and more");
    // Each branch breaks one thing in the tidy window; any other fault value leaves it unchanged.
    if (fault == QLatin1String("offWindow")) {
        ok->move(350, 20);
    } else if (fault == QLatin1String("offFrame")) {
        caption->move(150, 5);
    } else if (fault == QLatin1String("labelCut")) {
        caption->setText(longText);
    } else if (fault == QLatin1String("checkCut")) {
        check->setText(longText);
    } else if (fault == QLatin1String("buttonCut")) {
        ok->setText(longText);
    } else if (fault == QLatin1String("wrapCut")) {
        caption->setWordWrap(true);
        caption->setText(longText);
    } else if (fault == QLatin1String("lineCut")) {
        auto* list = window->findChild<QListWidget*>(QStringLiteral("List"));
        // With the scroll bar off, the over-long line cannot be scrolled into view.
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->addItem(longText + longText);
    } else if (fault == QLatin1String("overlap")) {
        check->move(250, 40);
    } else if (fault == QLatin1String("frameOver")) {
        frame->resize(260, 40);
    } else if (fault == QLatin1String("resizable")) {
        // This lifts only the maximum that setFixedSize set, so the window can grow from its
        // 400x300 minimum.
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else if (fault == QLatin1String("offScreen")) {
        // Moved so that only 100 of its 400 px stay inside the screen's available area.
        window->move(window->screen()->availableGeometry().right() - 100, 0);
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QStringList faults = layoutFaults(*window);
    // Exactly one fault must be found, and it only has to start with the expected text.
    QVERIFY2(faults.size() == 1 && faults.first().startsWith(expected), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestLayoutAudit::theAllowListAcceptsANamedOverlap() {
    const auto window = tidyWindow();
    window->findChild<QCheckBox*>(QStringLiteral("Check"))->move(250, 40);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The first brace group lists name pairs whose overlap is accepted; the second group is left
    // empty. The pair names the same two controls that the overlap row reports.
    QVERIFY(layoutFaults(*window, {{{QStringLiteral("Check"), QStringLiteral("Ok")}}, {}}).isEmpty());
}

void TestLayoutAudit::findsTextOutOfItsBoxAndUnscaledControls_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("expected");
    // An empty expected string means that none of the three audits may report anything.
    QTest::newRow("tidy") << "none" << "";
    QTest::newRow("digit out of its badge") << "badge" << "Frame1/Caption: text needs";
    QTest::newRow("wrapped caption cut at the bottom") << "wrapped" << "Frame1/Caption: text needs";
    QTest::newRow("caption covered by a later control") << "covered" << "Frame1/Caption: text";
    QTest::newRow("font left at design size") << "font" << "Ok: font of";
    QTest::newRow("indicator left at design size") << "indicator" << "Check: indicator of";
    QTest::newRow("marker lost in its background") << "marker" << "Check: marker of";
    QTest::newRow("ticked box filled without a tick") << "filledTick" << "Check: ticked marker";
    QTest::newRow("ticked box with a pale tick") << "paleTick" << "Check: ticked marker";
    QTest::newRow("drop-down arrow left at design size") << "arrow" << "Choice: drop-down arrow";
}

void TestLayoutAudit::findsTextOutOfItsBoxAndUnscaledControls() {
    QFETCH(QString, fault);
    QFETCH(QString, expected);
    const auto window = tidyWindow();
    auto* caption = window->findChild<QLabel*>(QStringLiteral("Caption"));
    // Every text control at twice a design font of 8 pt, every indicator at twice 12 px: scaled by 200.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        QFont font = control->font();
        font.setPointSize(16);
        control->setFont(font);
    }
    // 24 px indicators are twice the 12 px design size named above.
    window->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 24px; height: 24px; }"));
    // The caption is made 30 px tall instead of 20 to hold the 16 pt text.
    caption->resize(190, 30);
    if (fault == QLatin1String("badge")) {
        caption->setText(QStringLiteral("3"));
        // A 6 px border on each side leaves a box of 30 - 12 = 18 by 22 - 12 = 10 px for the
        // digit.
        caption->setStyleSheet(QStringLiteral("border: 6px solid orange;"));
        caption->resize(30, 22);
    } else if (fault == QLatin1String("wrapped")) {
        caption->setWordWrap(true);
        caption->setText(QStringLiteral("A caption that wraps onto a second line it has no room for"));
        caption->resize(190, 40);
    } else if (fault == QLatin1String("covered")) {
        // The button covers window x 12..42 and y 12..42. The caption sits at window (15,15) and
        // is 190x30, so the button covers its left end. It is created after Frame1, so it is
        // stacked above it.
        place<QPushButton>(*window, "Over", QRect(12, 12, 30, 30), QStringLiteral("X"))->setFont(caption->font());
    } else if (fault == QLatin1String("font")) {
        QFont font = window->findChild<QWidget*>(QStringLiteral("Ok"))->font();
        // 11 pt is 137.5% of the 8 pt design font, not the 200% the audit is told to expect.
        font.setPointSize(11);
        window->findChild<QWidget*>(QStringLiteral("Ok"))->setFont(font);
    } else if (fault == QLatin1String("indicator")) {
        // Clearing the style sheet returns the indicator to the style's own size.
        window->setStyleSheet(QString());
    } else if (fault == QLatin1String("marker")) {
        // The transparent background reaches the style's own marker, drawn on dark blue.
        window->setStyleSheet(QStringLiteral("QCheckBox { color: #ffd84f; background: transparent; }"
                                             " QCheckBox::indicator { width: 24px; height: 24px; }"));
    } else if (fault == QLatin1String("filledTick")) {
        // When checked, the indicator is filled with a flat colour and given no tick image.
        window->setStyleSheet(QStringLiteral(
            "QCheckBox::indicator { width: 24px; height: 24px; border: 1px solid #9fd8ff; background: #101820; }"
            " QCheckBox::indicator:checked { background: #ffd84f; }"));
        window->findChild<QCheckBox*>(QStringLiteral("Check"))->setChecked(true);
    } else if (fault == QLatin1String("paleTick")) {
        // Only the text colour and the indicator size are set; the box is then checked.
        window->setStyleSheet(QStringLiteral("QCheckBox { color: #e8eef7; } QCheckBox::indicator { width: 24px; height: 24px; }"));
        window->findChild<QCheckBox*>(QStringLiteral("Check"))->setChecked(true);
    } else if (fault == QLatin1String("arrow")) {
        // Twice as large as a list of 25 px with its style sheet's own drop-down part and arrow.
        window->findChild<QListWidget*>(QStringLiteral("List"))->hide();
        auto* list = place<QComboBox>(*window, "Choice", QRect(10, 150, 300, 50));
        list->addItem(QStringLiteral("one"));
        list->setFont(caption->font());
        // The style sheet gives the combo box a background and a border only.
        list->setStyleSheet(QStringLiteral("QComboBox { background: #e0e0e0; border: 2px solid #4f9fe0; }"));
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The audit results are joined, and 200 is the scale in percent.
    const QStringList faults = captionTextFaults(*window) + unscaledFaults(*window, 200) + markerFaults(*window);
    QVERIFY2(expected.isEmpty() ? faults.isEmpty() : faults.size() == 1 && faults.first().startsWith(expected),
             qPrintable(faults.join(QLatin1Char('\n'))));
}

// The same window at design size and twice as large, one caption's font given in pixels and left so.
void TestLayoutAudit::findsTextLeftAtItsDesignSize() {
    const auto window = tidyWindow();
    auto* caption = window->findChild<QLabel*>(QStringLiteral("Caption"));
    QFont fitted = caption->font();
    // A pixel size does not follow the point-size doubling below, so this caption stays at its
    // design size.
    fitted.setPixelSize(14);
    caption->setFont(fitted);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Design text sizes are recorded per control path; the caption's is 14 px.
    const TextSizes design = textSizes(*window);
    QCOMPARE(design.value(QStringLiteral("Frame1/Caption")), 14);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control != caption) {
            QFont font = control->font();
            font.setPointSizeF(font.pointSizeF() * 2);
            control->setFont(font);
        }
    }
    // The caption at 14 px is 100% of its design size and is reported against the 180 figure. At
    // 28 px below it is 200% and passes.
    QStringList faults = unscaledTextFaults(*window, design, 180);
    QVERIFY2(faults.size() == 1 && faults.first().startsWith(QStringLiteral("Frame1/Caption: text of 14 px")),
             qPrintable(faults.join(QLatin1Char('\n'))));
    fitted.setPixelSize(28);
    caption->setFont(fitted);
    faults = unscaledTextFaults(*window, design, 180);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestLayoutAudit::findsAWindowTooNarrowForItsTitle() {
    QWidget window;
    // A short title that fits a 400 px window gives no fault.
    window.setWindowTitle(QStringLiteral("ATTENZIONE"));
    window.setFixedSize(400, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(titleFaults(window).isEmpty());
    window.setWindowTitle(QStringLiteral("RILEVATI  ERRORI  DURANTE  LA  PROGRAMMAZIONE DELL'IMPIANTO"));
    const QStringList faults = titleFaults(window);
    QVERIFY2(faults.size() == 1 && faults.first().contains(QStringLiteral("too narrow for its title")),
             qPrintable(faults.join(QLatin1Char('\n'))));
    // A frameless window has no title bar, so the long title is no longer reported.
    window.setWindowFlag(Qt::FramelessWindowHint);
    QVERIFY(titleFaults(window).isEmpty());
}

void TestLayoutAudit::findsAToolkitDialogCut_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("expected");
    // A dialog left as the toolkit laid it out must give no fault.
    QTest::newRow("whole") << "" << "";
    QTest::newRow("off the screen") << "offScreen" << "dialog Box";
    QTest::newRow("smaller than its contents") << "squeezed" << "dialog Box of 120x40 is smaller";
    QTest::newRow("button past its edge") << "buttonOut" << "button Cancel";
    QTest::newRow("button caption cut") << "captionCut" << "button Cancel is 40 px wide";
}

// A dialog laid out by the toolkit: its layout is left alone, what a person sees is looked at.
void TestLayoutAudit::findsAToolkitDialogCut() {
    QFETCH(QString, fault);
    QFETCH(QString, expected);
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("Box"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("A question of a few words, asked of a person")));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancel"));
    layout->addWidget(buttons);
    // The dialog is shown first so that its layout has sized the label and the buttons.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    if (fault == QLatin1String("offScreen")) {
        dialog.move(dialog.screen()->availableGeometry().right() - 50, 0);
    } else if (fault == QLatin1String("squeezed")) {
        // The minimum size and the layout's constraint both keep the dialog at least at its
        // contents' size. Both are lifted so that resize can shrink it to 120x40.
        dialog.setMinimumSize(0, 0);
        layout->setSizeConstraint(QLayout::SetNoConstraint);
        dialog.resize(120, 40);
    } else if (fault == QLatin1String("buttonOut")) {
        // Taken out of the button box and reparented to the dialog, the button is no longer placed
        // by any layout and can be moved freely.
        layout->removeWidget(buttons);
        cancel->setParent(&dialog);
        // Only 10 px of the button stays inside the dialog's width.
        cancel->move(dialog.width() - 10, 0);
        cancel->show();
    } else if (fault == QLatin1String("captionCut")) {
        layout->removeWidget(buttons);
        cancel->setParent(&dialog);
        // The button keeps its height but gets 40 px of width, too narrow for its caption.
        cancel->setGeometry(0, 0, 40, cancel->height());
        cancel->show();
    }
    // Events are processed so that the moves and resizes are applied before the audit reads them.
    QCoreApplication::processEvents();
    const QStringList faults = toolkitDialogFaults(dialog);
    if (expected.isEmpty()) {
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    } else {
        // One break can give several fault lines, so any line starting with the expected text is
        // enough.
        QVERIFY2(std::ranges::any_of(faults, [&expected](const QString& line) { return line.startsWith(expected); }),
                 qPrintable(faults.join(QLatin1Char('\n'))));
    }
}

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestLayoutAudit)
#include "tst_layout_audit.moc"
