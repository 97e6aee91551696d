#pragma once

#include "common/ui/full_screen.h"

#include <QLine>
#include <QList>
#include <QPoint>
#include <QWidget>

class QPushButton;

namespace quendel {

class Clock;
struct BusState;
struct DisplayState;

// GRAFICO, the received-byte graph: the byte values the receiver keeps in BUFFER_RICEZIONE, redrawn
// as a line every 300 ms; its button places one dot per value instead, until the next redraw. It
// only reads the buffer. Shown modeless; it deletes itself when closed. In full screen it fills the
// screen, its graph drawn at the window's scale.
class GRAFICO final : public QWidget {
    Q_OBJECT
public:
    GRAFICO(const BusState& bus, const DisplayState& display, Clock& clock, QWidget* parent = nullptr);
    ~GRAFICO() override;

    // What is drawn now, in twips of the client area.
    const QList<QLine>& drawnLines() const { return lines_; }
    const QList<QPoint>& drawnDots() const { return dots_; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Escape closes the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Timer1_Timer();
    void Command1_Click();
    void scheduleRefresh();

    const BusState& bus_;
    const DisplayState& display_;
    Clock& clock_;
    FullScreenOnce fullScreen_;
    int timerCall_ = 0;
    QPushButton* command1_ = nullptr;
    QList<QLine> lines_;
    QList<QPoint> dots_;
};

} // namespace quendel
