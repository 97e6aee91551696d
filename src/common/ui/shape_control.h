#pragma once

#include <QColor>
#include <QWidget>

namespace quendel {

// A filled shape drawn over the window's background: a circle or a rounded rectangle in one colour
// with a thin darker outline, or with a border of a colour of its own. It takes no clicks; a label
// laid over it usually does.
class ShapeControl final : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Circle, Rectangle };

    explicit ShapeControl(Kind kind, QWidget* parent = nullptr);

    QColor fillColour() const { return fill_; }
    void setFillColour(const QColor& colour);
    // A border of its own colour, drawn wider than the outline; an invalid colour brings the outline
    // back.
    QColor borderColour() const { return border_; }
    void setBorderColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    QColor fill_ = Qt::white;
    QColor border_;
};

} // namespace quendel
