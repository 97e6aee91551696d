#pragma once

#include "bus/programming_run.h"
#include "common/ui/full_screen.h"

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace quendel {

class Clock;
class DialogService;
class HelpMarker;
class InterfaceTexts;
class PictureButton;
class ProgramFolder;
struct ProgramState;

// What the programming window works with.
struct ProgrammingWindowServices {
    ProgramState& state;
    const InterfaceTexts& texts;
    DialogService& dialogs;
    Clock& clock;
    const ProgramFolder& folder;
    ProgrammingRun& run;
    // Opens the serial port when it is closed (a failure is passed over); whether it is open.
    std::function<void()> openPort;
    std::function<bool()> portOpen;
    // Called once the window has closed: the project window comes back.
    std::function<void()> closed;
    // Opens the tuning window of the regulator INDIRIZZO_REGOLATORE modally and returns once it has
    // closed.
    std::function<void()> tuneRegulator;
};

// The programming window Form4: starts the programming of the installation on its own half a second
// after it loads, shows the run's phase, bars, status and error count, then the program and fail
// reports, which it saves as a text file. Everything the run decides is in ProgrammingRun.
class Form4 final : public QWidget {
    Q_OBJECT

public:
    explicit Form4(ProgrammingWindowServices services, QWidget* parent = nullptr);
    ~Form4() override;

    // The program went on line or off line. Off line and idle, the status says that no interface is
    // there, as at load; a run tells the loss of its line in its own words.
    void lineStatusChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The buttons of the left bar: 0 start, 1 report or bars, 2 exit.
    void Image1_Click(int index);
    // Saves the report in the program folder; returns the file written ("" when it failed).
    QString Command1_Click();
    void buildControls();
    void Form_Load();
    void Timer1_Timer();
    void startRun();
    void showReportPanel(bool show);
    void showButtonHelp(int index);
    // The pointer is off the buttons: none lit, no help.
    void pointerOffButtons();
    // Shows button `lit` lit and the others ready (-1: none lit).
    void lightButton(int lit);
    void toggleHelp();
    void clearRegulators();
    void addRegulator(const QString& name, qint64 key);
    void Combo_REGOLATORI_Click(int index);
    void setStatus(const QString& text, ProgrammingRun::Tone tone);
    void runFinished(ProgrammingRun::Outcome outcome);

    ProgrammingWindowServices services_;
    FullScreenOnce fullScreen_;
    int timerCall_ = 0;

    std::array<PictureButton*, 3> image1_{};
    std::array<QLabel*, 3> label4_{};
    QFrame* frame2_ = nullptr;
    std::array<QProgressBar*, 3> progressBar1_{};
    std::array<QLabel*, 3> label1_{};
    QLabel* label22_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label11_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QComboBox* comboRegolatori_ = nullptr;
    QFrame* frame1_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    QPlainTextEdit* text2_ = nullptr;
    QPushButton* command1_ = nullptr;
    QFrame* frame5_ = nullptr;
    QLabel* label15_ = nullptr;
    HelpMarker* helpMarker_ = nullptr;
    QLabel* label9_ = nullptr;
    QLabel* label30_ = nullptr;
    QLabel* image2_ = nullptr;
};

} // namespace quendel
