#pragma once

#include "shell/start_window_model.h"
#include "common/ui/full_screen.h"
#include "common/ui/program_closed_window.h"

#include <array>

class QFrame;
class QLabel;

namespace quendel {

class BusTestPanel;
class PictureButton;
class ShapeControl;

// The start window: opens or creates a project, connects the programming interface, ends the
// program, and holds the run's choices of language, programming level, full screen and help.
// Only the program itself unloads it; the user cannot close it from the window manager.
class Form1 final : public ProgramClosedWindow {
    Q_OBJECT
public:
    explicit Form1(StartWindowServices services, QWidget* parent = nullptr);

    StartWindowModel& model() { return model_; }

protected:
    void showEvent(QShowEvent* event) override;
    // The pointer left the window: as over the background, no menu entry stays lit.
    void leaveEvent(QEvent* event) override;

private:
    void buildControls();
    void refresh();
    // The Full Screen entry: switches full screen on, or off again once it is on.
    void switchFullScreen();

    StartWindowServices services_;
    StartWindowModel model_;
    FullScreenOnce fullScreen_;

    PictureButton* Image6 = nullptr;
    std::array<PictureButton*, 4> Image4{};
    std::array<PictureButton*, 7> Image2{};
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<PictureButton*, 3> Label6{};
    std::array<PictureButton*, 4> Image1{};
    QLabel* Label4 = nullptr;
    QLabel* Label7 = nullptr;
    std::array<PictureButton*, 4> Image3{};
    QFrame* Frame1 = nullptr;
    QLabel* Label10 = nullptr;
    PictureButton* Label5 = nullptr;
    ShapeControl* Shape1 = nullptr;
    PictureButton* Label11 = nullptr;
    PictureButton* Image8 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* label22 = nullptr;
    BusTestPanel* busTestPanel_ = nullptr;
    QLabel* Label8 = nullptr;
};

} // namespace quendel
