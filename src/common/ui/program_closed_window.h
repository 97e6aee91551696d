#pragma once

#include <QWidget>

namespace quendel {

// A window that only the program's own code closes: the window manager's close button does nothing.
// The start, new-project and project windows are of this kind.
class ProgramClosedWindow : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Unloads the window; only the program's own code does this, never the close button.
    void unload();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The window is closing by unload(): what it must leave behind is done here.
    virtual void unloading() {}

private:
    bool unloading_ = false;
};

} // namespace quendel
