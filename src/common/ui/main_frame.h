#pragma once

#include <QMainWindow>

class QMdiArea;

namespace quendel {

struct SessionFlags;

// The main frame. It stays hidden during normal work and is shown only as the frame of the report
// window, its one child; it never stays maximised or minimised and keeps a fixed width.
class MDIForm1 final : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(SessionFlags& flags, QWidget* parent = nullptr);

    QMdiArea& childArea() { return *area_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    SessionFlags& flags_;
    QMdiArea* area_;
};

} // namespace quendel
