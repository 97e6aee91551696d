#pragma once

#include "bus/line_monitor.h"
#include "common/ui/full_screen.h"

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;

namespace quendel {

class DialogService;
class ShapeControl;
struct ProgramState;

// The line monitor window Form8: the last message decoded from the line in five panels with a speech
// toggle each, the value bar and the raw frame, then either the history of events or the module
// analysis panel; filters by sender and input, STOP/START, RESET and the floating name panel. All it
// shows comes from the LineMonitor it owns, which lives as long as the window.
class Form8 final : public QWidget {
    Q_OBJECT
public:
    Form8(ProgramState& state, std::unique_ptr<LineMonitor> monitor, DialogService& dialogs,
          QWidget* parent = nullptr);
    ~Form8() override;

    LineMonitor& monitor() { return *monitor_; }

    // One blink of the filter boxes (the window's own 500 ms timer calls it while a filter is on).
    void Timer1_Timer();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildPanels();
    void buildHistory();
    void buildAnalysis();
    void Form_Load();
    void Option1_Click(int index);
    // FILTRA of the sender (0) or input (1) panel clicked.
    void Check3_Click(int index);
    void Text2_Change();
    void Text4_Change();
    void Text3_Change();
    void Command2_Click();
    void Command1_Click();
    void Command3_Click();
    void showMessage(const LineMessage& message);
    void showHistory();
    void paintAnalysis();
    void showNamePanel(QLabel& label, const QString& caption, const QString& name, bool beside, QPoint at);

    ProgramState& state_;
    std::unique_ptr<LineMonitor> monitor_;
    DialogService& dialogs_;
    int blink_ = 0;
    FullScreenOnce fullScreen_;

    std::array<QGroupBox*, 5> frame3_{};
    std::array<QPushButton*, 6> check1_{};
    std::array<QCheckBox*, 2> check3_{};
    std::array<QLabel*, 5> label1_{};
    QLineEdit* text2_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QProgressBar* progressBar8_ = nullptr;
    std::array<QRadioButton*, 3> option1_{};
    QLabel* label11_ = nullptr;
    QPushButton* command2_ = nullptr;

    QFrame* frame1_ = nullptr;
    std::array<QLabel*, 20> label9_{};
    std::array<QLabel*, 20> label10_{};
    QPushButton* command1_ = nullptr;

    QFrame* frame2_ = nullptr;
    QGroupBox* frame4_ = nullptr;
    std::array<ShapeControl*, 9> shape2_{};
    std::array<QLabel*, 9> label3_{};
    std::array<QLabel*, 17> label6_{};
    std::array<ShapeControl*, 25> shape1_{};
    std::array<QLabel*, 25> label4_{};
    QLineEdit* text3_ = nullptr;
    QPushButton* command3_ = nullptr;

    QGroupBox* frame5_ = nullptr;
    QLabel* label5_ = nullptr;
    QTimer* timer1_ = nullptr;
};

} // namespace quendel
