#pragma once

#include <QPixmap>
#include <QWidget>

namespace quendel {

// A picture control: shows its picture stretched over its whole area (so that full-screen scaling
// enlarges it with the control) and reports clicks and the pointer moving over it. Without a
// picture it is an invisible area that still reports them.
class PictureBox final : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    const QPixmap& picture() const { return picture_; }
    void setPicture(const QPixmap& picture);

signals:
    void clicked();
    void pointerMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace quendel
