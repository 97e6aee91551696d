#pragma once

#include "bus/regulator_tuning.h"
#include "common/ui/full_screen.h"

#include <QDialog>

class QLabel;
class QSlider;

namespace quendel {

class BusLink;
class Clock;
class DialogService;
class InterfaceTexts;
class Navigator;
class PictureButton;
class ProjectDatabase;
class ShapeControl;
struct ProgramState;

// What the tuning window works with.
struct RegulatorWindowServices {
    ProgramState& state;
    ProjectDatabase& database;
    BusLink& link;
    Clock& clock;
    Navigator& navigator;
    DialogService& dialogs;
    const InterfaceTexts& texts;
};

// AVANZATE2, the live tuning of the constant-light regulator INDIRIZZO_REGOLATORE, shown modal: a
// slider sets the brightness the regulator must keep, two bars show what it reports (the command
// value driven to its lamps and its sensor's working point). OK stores the brightness in the
// project; Cancel (its button or Escape) stores nothing. Enter is OK.
//
// A frameless dialog whose rounded panel is cut out with a mask, so that only the panel shows, with
// or without a compositor. It can be dragged by its background.
class AVANZATE2 final : public QDialog {
    Q_OBJECT
public:
    explicit AVANZATE2(RegulatorWindowServices services, QWidget* parent = nullptr);
    ~AVANZATE2() override;

    RegulatorTuning& tuning() { return tuning_; }

    // OK and Cancel.
    void Label1_Click();
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    // The slider came to rest (released, or stepped with the keyboard or the wheel).
    void sliderSettled();
    // OK or Cancel asked for while a set point was on its way, done now that it has gone.
    void closeAsAsked();
    void showDesired(int brightness);
    void showSensor(int sensor);
    void showCommand(int command);
    void showCommandDisplay(const RegulatorCommandDisplay& display);

    RegulatorWindowServices services_;
    RegulatorTuning tuning_;
    FullScreenOnce fullScreen_;
    QPoint dragOffset_;
    // A set point takes a moment to go out (the module needs a pause between its two frames); OK or
    // Cancel clicked, or Enter or Escape pressed, meanwhile is done as soon as it has gone.
    enum class Closing { None, Accept, Reject };
    Closing closingAsked_ = Closing::None;

    QLabel* label4_ = nullptr;
    ShapeControl* shape6_ = nullptr;
    ShapeControl* shape6B_ = nullptr;
    ShapeControl* shape4_ = nullptr;
    QSlider* slider1_ = nullptr;
    QLabel* label7_ = nullptr;
    ShapeControl* shape2_ = nullptr;
    ShapeControl* shape3_ = nullptr;
    QLabel* label6_ = nullptr;
    PictureButton* label1_ = nullptr;
    PictureButton* cancel_ = nullptr;
};

} // namespace quendel
