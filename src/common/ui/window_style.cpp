#include "common/ui/window_style.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace quendel {

void styleMenuCaption(QLabel& caption) {
    setFontSize(caption, 13, true);
    caption.setStyleSheet(QStringLiteral("color: #e8eef7; background: transparent;"));
    caption.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void styleFieldCaption(QLabel& caption) {
    setFontSize(caption, 12, true);
    caption.setStyleSheet(QStringLiteral("color: #9fd8ff; background: transparent;"));
}

void styleEntryBox(QLineEdit& box, int pointSize) {
    setFontSize(box, pointSize, true);
    box.setStyleSheet(QStringLiteral("QLineEdit { color: #101418; background: #e0e0e0; border: 2px solid #4f9fe0;"
                                     " border-radius: 6px; padding: 2px 8px; }"));
}

void styleHelpPanel(QFrame& panel) {
    panel.setStyleSheet(QStringLiteral("QFrame#%1 { background: rgba(10, 22, 40, 215); border: 1px solid #4f9fe0;"
                                       " border-radius: 10px; }")
                            .arg(panel.objectName()));
}

void styleHelpText(QLabel& text) {
    setFontSize(text, 11, false);
    text.setWordWrap(true);
    text.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text.setStyleSheet(QStringLiteral("color: #f2f7ff; background: transparent;"));
    // Room above the first line for the accent of a capital ("É"), which reaches above the font's
    // ascent and would otherwise be cut off at the top of the text.
    text.setContentsMargins(0, 4, 0, 0);
}

namespace {

// The figure takes the largest size, up to 27 pixels (20 points) in a badge of its design height and
// in proportion in a taller one, that leaves it inside the rounded border (2 px) with a pixel to spare
// on each side. Given in pixels, it is the badge's own size and not one the full-screen scaling
// stretches.
void fitLevelFigure(QLabel& badge, int designHeight) {
    constexpr int border = 2;
    constexpr int largestAtDesign = 27;
    const QSize room = badge.size() - QSize(2 * (border + 1), 2 * (border + 1));
    QFont font = badge.font();
    font.setBold(true);
    int pixels = std::max(largestAtDesign, largestAtDesign * badge.height() / std::max(designHeight, 1));
    for (; pixels > 8; --pixels) {
        font.setPixelSize(pixels);
        const QRect figure = QFontMetrics(font).tightBoundingRect(QStringLiteral("3"));
        if (figure.height() <= room.height() && figure.width() <= room.width()) {
            break;
        }
    }
    font.setPixelSize(pixels);
    badge.setFont(font);
}

class LevelFigureFitter final : public QObject {
public:
    explicit LevelFigureFitter(QLabel& badge)
        : QObject(&badge), badge_(badge), designHeight_(badge.height()) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &badge_ && event->type() == QEvent::Resize) {
            fitLevelFigure(badge_, designHeight_);
        }
        return false;
    }

private:
    QLabel& badge_;
    // The height the badge was placed at: the figure grows with the badge beyond it.
    int designHeight_;
};

} // namespace

void styleLevelBadge(QLabel& badge) {
    fitLevelFigure(badge, badge.height());
    // Whatever size the badge is given later (full screen, say), its figure is fitted to it again.
    badge.installEventFilter(new LevelFigureFitter(badge));
    badge.setAlignment(Qt::AlignCenter);
    badge.setStyleSheet(QStringLiteral("color: #ffb32e; background: rgba(0, 0, 0, 120); border: 2px solid #ffb32e;"
                                       " border-radius: 8px;"));
}

void styleInputPanel(QFrame& panel) {
    panel.setStyleSheet(QStringLiteral("QFrame#%1 { background: rgba(14, 30, 54, 235); border: 1px solid #4f9fe0;"
                                       " border-radius: 10px; }")
                            .arg(panel.objectName()));
}

void styleStatusLabel(QLabel& label) {
    setFontSize(label, 10, true);
    label.setAlignment(Qt::AlignCenter);
    label.setStyleSheet(QStringLiteral("color: #ffff00; background: #000000; border: 1px solid #333;"));
}

void setFontSize(QWidget& widget, int pointSize, bool bold) {
    QFont font = widget.font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    widget.setFont(font);
}

void styleTextButton(QWidget& button, TextButtonLook look) {
    switch (look) {
    case TextButtonLook::Off:
        button.setStyleSheet(QStringLiteral("color: #767676; background: rgba(0, 0, 0, 110); border: 1px solid #555555;"
                                            " border-radius: 6px;"));
        break;
    case TextButtonLook::Ready:
        button.setStyleSheet(QStringLiteral("color: #ffb32e; background: rgba(0, 0, 0, 110); border: 1px solid #ffb32e;"
                                            " border-radius: 6px;"));
        break;
    case TextButtonLook::Lit:
        button.setStyleSheet(QStringLiteral("color: #000000; background: #ffb32e; border: 1px solid #ffb32e;"
                                            " border-radius: 6px;"));
        break;
    }
}

void styleTextButton(QWidget& button, bool lit) {
    styleTextButton(button, lit ? TextButtonLook::Lit : TextButtonLook::Ready);
}

} // namespace quendel
