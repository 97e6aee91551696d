#include "common/ui/help_marker.h"

#include "common/ui/shape_control.h"
#include "common/ui/picture_button.h"
#include "common/ui/tab_order.h"

#include <QGridLayout>
#include <QLabel>

namespace quendel {

HelpMarker::HelpMarker(const QString& pictureName, const QString& labelName, const QString& shapeName,
                       QWidget* parent)
    : QWidget(parent), shape_(new ShapeControl(ShapeControl::Kind::Circle, this)),
      picture_(new PictureButton(this)) {
    picture_->setObjectName(pictureName);
    shape_->setObjectName(shapeName);
    auto* label = new QLabel(QStringLiteral("i"), this);
    label->setObjectName(labelName);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font = label->font();
    font.setBold(true);
    font.setFamily(QStringLiteral("Serif"));
    font.setPointSize(16);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #1a1a1a; background: transparent;"));

    // The three lie on top of each other and follow the marker's size when the window is scaled.
    auto* stack = new QGridLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(shape_, 0, 0);
    stack->addWidget(label, 0, 0);
    stack->addWidget(picture_, 0, 0);
    resize(40, 40);
    connect(picture_, &PictureButton::clicked, this, &HelpMarker::clicked);
    // Reading order puts the help button after every box of the window a person types into.
    keepLastInTabOrder(*picture_);
}

void HelpMarker::showHelpOn(bool on) {
    shape_->setFillColour(on ? helpOnColour() : helpOffColour());
}

QColor HelpMarker::shapeColour() const {
    return shape_->fillColour();
}

} // namespace quendel
