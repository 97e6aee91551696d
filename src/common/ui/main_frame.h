#pragma once

#include "common/ui/full_screen.h"

#include <QMainWindow>

class QMdiArea;

namespace quendel {

struct DisplayState;
struct SessionFlags;

// The main frame. It stays hidden during normal work and is shown only as the frame of the report
// window, its one child; it keeps a fixed width and never stays maximised or minimised, except in
// full screen, where it fills the screen and scales the report like every other window.
class MDIForm1 final : public QMainWindow {
    Q_OBJECT
public:
    MDIForm1(SessionFlags& flags, const DisplayState& display, QWidget* parent = nullptr);

    QMdiArea& childArea() { return *area_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The one state the frame keeps: maximised while it is scaled for full screen, else normal.
    Qt::WindowStates keptState() const;

    SessionFlags& flags_;
    const DisplayState& display_;
    QMdiArea* area_;
    FullScreenOnce fullScreen_;
};

} // namespace quendel
