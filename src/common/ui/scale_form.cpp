#include "common/ui/scale_form.h"

#include "common/scaling.h"
#include "common/ui/indicator_style.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextEdit>

#include <algorithm>
#include <vector>

namespace quendel {
namespace {

// The kinds of control whose font the window's scaling enlarges; pictures, sliders and the like
// keep theirs.
bool takesScaledFont(const QWidget* control) {
    return qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control) ||
           qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control) ||
           qobject_cast<const QGroupBox*>(control) || qobject_cast<const QListView*>(control) ||
           qobject_cast<const QTextEdit*>(control) || qobject_cast<const QAbstractSpinBox*>(control);
}

bool placedByLayout(const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    return parent != nullptr && parent->layout() != nullptr && parent->layout()->indexOf(control) >= 0;
}

bool hasIndicator(const QWidget* control) {
    return qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control);
}

// A picture control showing its picture at the picture's own size: the picture is scaled instead.
void scalePicture(QLabel& picture, qint32 scaleX, qint32 scaleY) {
    const QPixmap shown = picture.pixmap();
    if (shown.isNull() || picture.hasScaledContents()) {
        return;
    }
    const QSize size(scaleCoordinate(shown.width(), scaleX), scaleCoordinate(shown.height(), scaleY));
    if (!size.isEmpty()) {
        picture.setPixmap(shown.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

// A style sheet with its pixel lengths (indicator sizes, borders, corners, padding) scaled by `scale`.
QString scaledStyleSheet(const QString& sheet, qint32 scale) {
    static const QRegularExpression pixels(QStringLiteral("(\\d+(?:\\.\\d+)?)px"));
    QString scaled;
    qsizetype done = 0;
    for (auto match = pixels.globalMatch(sheet); match.hasNext();) {
        const QRegularExpressionMatch length = match.next();
        scaled += QStringView(sheet).mid(done, length.capturedStart() - done);
        scaled += QString::number(std::max(1, scaleCoordinate(length.captured(1).toDouble(), scale))) +
                  QStringLiteral("px");
        done = length.capturedEnd();
    }
    scaled += QStringView(sheet).mid(done);
    return scaled;
}

// What a control looked like before the scaling touched any of them: a control whose font comes
// from its parent would otherwise be scaled twice.
struct ControlBefore {
    QWidget* control;
    QRect place;
    QFont font;
    QMargins margins;
};

} // namespace

void SCALA_FORM(QWidget& window, qint32 scaleX, qint32 scaleY) {
    std::vector<ControlBefore> controls;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isWindow()) {
            controls.push_back({control, control->geometry(), control->font(), control->contentsMargins()});
        }
    }
    // Lengths a style sheet gives in pixels grow like the controls they apply to.
    const qint32 sheetScale = std::min(scaleX, scaleY);
    QList<QWidget*> styledWidgets = window.findChildren<QWidget*>();
    styledWidgets.append(&window);
    for (QWidget* styled : std::as_const(styledWidgets)) {
        if (!styled->styleSheet().isEmpty() && (styled == &window || !styled->isWindow())) {
            styled->setStyleSheet(scaledStyleSheet(styled->styleSheet(), sheetScale));
        }
    }
    ScaledIndicatorStyle* indicatorStyle = nullptr;
    for (const auto& [control, place, font, margins] : controls) {
        const ControlGeometry scaled = scaleControl(
            {place.x(), place.y(), place.width(), place.height(), font.pointSizeF()}, scaleX, scaleY);
        if (takesScaledFont(control) && font.pointSizeF() > 0 && scaled.fontSize > 0) {
            QFont larger = font;
            larger.setPointSizeF(scaled.fontSize);
            control->setFont(larger);
            // The popup of a drop-down list is a window of its own, which takes no font from the list.
            if (auto* combo = qobject_cast<QComboBox*>(control)) {
                combo->view()->setFont(larger);
            }
        }
        if (hasIndicator(control)) {
            if (indicatorStyle == nullptr) {
                // Owned by the window, which outlives the controls it is given to.
                indicatorStyle = new ScaledIndicatorStyle(std::min(scaleX, scaleY), &window);
            }
            control->setStyle(indicatorStyle);
        }
        // Room kept around a caption (beside a picture drawn under it, say) grows with the caption.
        if (!margins.isNull()) {
            control->setContentsMargins(scaleCoordinate(margins.left(), scaleX), scaleCoordinate(margins.top(), scaleY),
                                        scaleCoordinate(margins.right(), scaleX),
                                        scaleCoordinate(margins.bottom(), scaleY));
        }
        if (auto* picture = qobject_cast<QLabel*>(control)) {
            scalePicture(*picture, scaleX, scaleY);
        }
        if (!placedByLayout(control)) {
            control->setGeometry(scaled.left, scaled.top, scaled.width, scaled.height);
        }
    }
}

} // namespace quendel
