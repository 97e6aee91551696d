#pragma once

#include "common/ui/full_screen.h"
#include "common/ui/program_closed_window.h"


#include <array>

class QFrame;
class QLabel;
class QLineEdit;

namespace quendel {

class HelpMarker;
class PictureButton;
struct ShellServices;

// Form2, the new-project window: the user types the name of a new project and creates it from the
// template, or goes back to the start window.
class Form2 final : public ProgramClosedWindow {
    Q_OBJECT
public:
    static constexpr int menuDelayMs = 300;

    explicit Form2(ShellServices& services, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Escape goes back to the start window, as its menu entry does.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void load();
    void enableMenu();
    void menuClicked(int entry);
    void pointerOverEntry(int entry);
    void pointerOverBackground();
    void toggleHelp();
    void showEntryPictures(int highlighted);
    void paintEntryPictures();

    ShellServices& services_;
    FullScreenOnce fullScreen_;

    QLabel* background_ = nullptr;       // Image1
    std::array<PictureButton*, 3> menu_{}; // Image4(0..2)
    std::array<QLabel*, 6> pictures_{};    // Image6(0..5): plain 0-2, highlighted 3-5
    std::array<QLabel*, 3> captions_{};    // Label1, Label2, Label3
    QLabel* nameCaption_ = nullptr;        // Label5
    QLineEdit* name_ = nullptr;            // Text1
    QFrame* helpPanel_ = nullptr;          // Frame1
    QLabel* helpText_ = nullptr;           // Label10
    HelpMarker* helpMarker_ = nullptr;     // Image13 with Label6 and Shape4
    QLabel* level_ = nullptr;              // Label4
};

} // namespace quendel
