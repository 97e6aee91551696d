#pragma once

#include <QLabel>

namespace quendel {

// A label that reports clicks, for captions that act as buttons.
class ClickLabel final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace quendel
