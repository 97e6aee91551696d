/*
 * Builds and drives the programming window Form4, with a left bar of three picture buttons (start,
 * report or bars, exit), a help panel shown on hover, and a right area where a bars panel and a
 * report panel share one rectangle. Only one of the two panels is visible at a time. The
 * constructor builds the controls and connects every signal of the ProgrammingRun held in services
 * to the labels, bars, report boxes and regulator list, then calls Form_Load. When a COM port is
 * set, Form_Load opens it and asks the services clock to call Timer1_Timer after 500 ms, which
 * starts the run if the port is open. While a run is going, exit and close are refused, and the
 * destructor cancels a start that is still pending.
 */
#include "bus/ui/programming_window.h"

#include "common/clock.h"
#include "common/dialog_service.h"
#include "common/program_folder.h"
#include "common/state/program_state.h"
#include "common/ui/twips.h"
#include "common/menu_entries.h"
#include "common/own_texts.h"
#include "common/report_not_saved.h"
#include "common/scaling.h"
#include "common/ui/help_marker.h"
#include "common/ui/menu_artwork.h"
#include "common/ui/picture_button.h"
#include "common/ui/screen_background.h"
#include "common/ui/window_style.h"
#include "common/ui/open_list_choice.h"
#include "common/ui/text_box_guard.h"
#include "texts/interface_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

namespace quendel {

namespace {

// Catalogue texts of the window.
constexpr int chooseButtonText = 57;
constexpr int levelText = 38;
constexpr int modulePhaseText = 84;
constexpr int linksText = 90;
constexpr int searchingText = 92;
constexpr int startText = 94;
constexpr int showReportText = 95;
constexpr int exitText = 96;
constexpr int showBarsText = 98;
constexpr int noInterfaceText = 99;
constexpr int startHelpText = 102;
constexpr int reportHelpText = 103;
constexpr int exitHelpText = 104;
constexpr int captionText = 306;

// Side in pixels of each square picture button, and also the size asked of projectMenuPicture, so
// the picture matches the button.
constexpr int buttonSize = 72;
// The left bar, beside the panels: the three buttons with their captions, then the help panel.
constexpr int barWidth = 272;
// Distance between the tops of successive buttons, so button i sits at 16 + i*108 (16, 124, 232)
// with its caption 74 px lower.
constexpr int buttonStep = 108;
constexpr int firstButtonTop = 16;
// Delay in milliseconds from Form_Load to Timer1_Timer, which starts the run only if the port is
// open by then.
constexpr int startDelayMs = 500;

// Indexed by button (0 start, 1 report, 2 back); lightButton picks the lit or ready art of each
// one.
const std::array<int, 3> buttonPictures = {menu::programInstallation, menu::firstReport, menu::backToStart};

// One label spans both report boxes, so the two titles are placed by dash padding: 89 dashes
// follow the first title and 81 the second.
QString reportPanelCaption() {
    return QStringLiteral(" PROGAMM REPORT") + QString(89, QLatin1Char('-')) + QStringLiteral("FAIL REPORT") +
           QString(81, QLatin1Char('-'));
}

// Makes one read-only report box with wrapping off, so each report line stays one row and long
// lines scroll sideways; showReportPanel resets that scroll.
QPlainTextEdit* reportBox(const QString& name, QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #fdfdf5; color: #101010; }"));
    return box;
}

// Starts at yellow, which Normal keeps; Success turns green and Failure red, always on a black
// background.
QString statusStyle(ProgrammingRun::Tone tone) {
    const char* colour = "#ffff00";
    switch (tone) {
    case ProgrammingRun::Tone::Success:
        colour = "#00ff40";
        break;
    case ProgrammingRun::Tone::Failure:
        colour = "#ff3030";
        break;
    case ProgrammingRun::Tone::Normal:
        break;
    }
    return QStringLiteral("color: %1; background: #000000; border: 1px solid #333;").arg(QLatin1StringView(colour));
}

// Copies the widget's current font so family and other settings are kept, and changes only size
// and weight.
void setCaptionFont(QWidget& widget, int points, bool bold) {
    QFont font = widget.font();
    font.setPointSize(points);
    font.setBold(bold);
    widget.setFont(font);
}

} // namespace

// The run's signals are connected before Form_Load, which may schedule the run's start, so every
// report reaches controls that already exist.
Form4::Form4(ProgrammingWindowServices services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)) {
    setObjectName(QStringLiteral("Form4"));
    // A close that closeEvent accepts destroys the window, and the destructor then cancels any
    // pending delayed start.
    setAttribute(Qt::WA_DeleteOnClose);
    // Tracking delivers moves without a pressed button, so mouseMoveEvent can clear the lit button
    // and the help panel as soon as the pointer leaves the buttons.
    setMouseTracking(true);
    buildControls();

    ProgrammingRun& run = services_.run;
    connect(&run, &ProgrammingRun::statusChanged, this, &Form4::setStatus);
    connect(&run, &ProgrammingRun::secondStatusChanged, label2_, &QLabel::setText);
    connect(&run, &ProgrammingRun::phaseLabelChanged, label1_[1], &QLabel::setText);
    // The maximum is floored at 1 because a QProgressBar with range 0..0 shows a busy indicator;
    // with this floor a total of 0 gives an empty bar.
    connect(&run, &ProgrammingRun::moduleProgress, this, [this](int value, int maximum) {
        progressBar1_[1]->setMaximum(std::max(maximum, 1));
        progressBar1_[1]->setValue(value);
    });
    connect(&run, &ProgrammingRun::linkProgress, this, [this](int value, int maximum) {
        progressBar1_[2]->setMaximum(std::max(maximum, 1));
        progressBar1_[2]->setValue(value);
    });
    connect(&run, &ProgrammingRun::reportLineAdded, this, [this](const QString& programLine, const QString& failLine) {
        // Each line begins with CR LF; the boxes show it as a line of its own.
        text1_->appendPlainText(QString(programLine).remove(QStringLiteral("\r\n")));
        // Only lines with a failure text reach the fail box, so it can hold fewer lines than the
        // program box.
        if (!failLine.isEmpty()) {
            text2_->appendPlainText(QString(failLine).remove(QStringLiteral("\r\n")));
        }
    });
    connect(&run, &ProgrammingRun::errorCountChanged, this,
            [this](int count) { label11_->setText(QString::number(count)); });
    connect(&run, &ProgrammingRun::regulatorFound, this, &Form4::addRegulator);
    // The save button is hidden for the whole run, and each new run starts with both report boxes
    // emptied.
    connect(&run, &ProgrammingRun::runningChanged, this, [this](bool running) {
        command1_->setVisible(!running);
        if (running) {
            text1_->clear();
            text2_->clear();
        }
    });
    connect(&run, &ProgrammingRun::beep, this, [] { QApplication::beep(); });
    connect(&run, &ProgrammingRun::finished, this, &Form4::runFinished);

    Form_Load();
}

// timerCall_ is nonzero only while the delayed start is pending, and cancelling it keeps the clock
// from calling into a destroyed window.
Form4::~Form4() {
    if (timerCall_ != 0) {
        services_.clock.cancel(timerCall_);
    }
}

void Form4::buildControls() {
    // The design size is given in twips and turned into pixels; the controls below are placed in
    // pixels, except the shared panel rectangle, which is also given in twips.
    fullScreen_.setDesignSize(
        *this, QSize(twipsToPixels(windowDesignWidthTwips), twipsToPixels(windowDesignHeightTwips)));

    image2_ = new QLabel(this);
    image2_->setObjectName(QStringLiteral("Image2"));
    // The background covers the whole window and lets mouse events pass, so moves over it reach
    // the form's mouseMoveEvent.
    image2_->setGeometry(rect());
    image2_->setPixmap(screenBackground(size()));
    image2_->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (int i = 0; i < 3; ++i) {
        auto* button = new PictureButton(this);
        button->setObjectName(controlArrayName("Image1", i));
        // The left edge (272 - 72) / 2 = 100 centres each button in the bar.
        const int top = firstButtonTop + i * buttonStep;
        button->setGeometry((barWidth - buttonSize) / 2, top, buttonSize, buttonSize);
        connect(button, &PictureButton::clicked, this, [this, i] { Image1_Click(i); });
        connect(button, &PictureButton::pointerMoved, this, [this, i] { showButtonHelp(i); });
        connect(button, &PictureButton::pointerLeft, this, &Form4::pointerOffButtons);
        image1_[i] = button;

        auto* caption = new QLabel(this);
        caption->setObjectName(controlArrayName("Label4", i));
        caption->setGeometry(16, top + buttonSize + 2, barWidth - 32, 24);
        styleFieldCaption(*caption);
        caption->setAlignment(Qt::AlignCenter);
        button->addCaption(*caption);
        label4_[i] = caption;
    }

    helpMarker_ = new HelpMarker(QStringLiteral("Image13"), QStringLiteral("Label3"), QStringLiteral("Shape1"), this);
    helpMarker_->setObjectName(QStringLiteral("Frame3"));
    // The help switch and the level share the band above the panels, clear of their border.
    helpMarker_->setGeometry(width() - 56, 6, 36, 36);
    connect(helpMarker_, &HelpMarker::clicked, this, &Form4::toggleHelp);

    label9_ = new QLabel(this);
    label9_->setObjectName(QStringLiteral("Label9"));
    label9_->setGeometry(width() - 220, 10, 100, 28);
    label9_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    styleFieldCaption(*label9_);
    label30_ = new QLabel(this);
    label30_->setObjectName(QStringLiteral("Label30"));
    label30_->setGeometry(width() - 110, 4, 40, 40);
    styleLevelBadge(*label30_);

    // The help panel holds the longest help text in every language.
    const int helpTop = firstButtonTop + 2 * buttonStep + buttonSize + 40;
    frame5_ = new QFrame(this);
    frame5_->setObjectName(QStringLiteral("Frame5"));
    frame5_->setGeometry(12, helpTop, barWidth - 24, height() - helpTop - 24);
    styleHelpPanel(*frame5_);
    label15_ = new QLabel(frame5_);
    label15_->setObjectName(QStringLiteral("Label15"));
    label15_->setGeometry(10, 8, frame5_->width() - 20, frame5_->height() - 16);
    styleHelpText(*label15_);

    // The bars panel.
    const QRect panel(twipsToPixels(4080), twipsToPixels(720), width() - twipsToPixels(4080) - 24,
                      height() - twipsToPixels(720) - 24);
    frame2_ = new QFrame(this);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    frame2_->setGeometry(panel);
    styleInputPanel(*frame2_);
    const int inner = panel.width() - 48;
    // Indices 1 and 2 are the module phase and links rows, 90 px apart; index 0 of label1_ is the
    // regulator caption created further down.
    for (int i = 1; i <= 2; ++i) {
        auto* label = new QLabel(frame2_);
        label->setObjectName(controlArrayName("Label1", i));
        label->setGeometry(24, 24 + (i - 1) * 90, inner, 26);
        styleMenuCaption(*label);
        label1_[i] = label;
        auto* bar = new QProgressBar(frame2_);
        bar->setObjectName(controlArrayName("ProgressBar1", i));
        bar->setGeometry(24, 54 + (i - 1) * 90, inner, 26);
        bar->setRange(0, 100);
        bar->setValue(0);
        progressBar1_[i] = bar;
    }
    label22_ = new QLabel(frame2_);
    label22_->setObjectName(QStringLiteral("Label22"));
    label22_->setGeometry(24, 220, inner, 34);
    styleStatusLabel(*label22_);
    setCaptionFont(*label22_, 12, true);
    label2_ = new QLabel(frame2_);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setGeometry(24, 258, inner, 24);
    styleFieldCaption(*label2_);

    auto* errorsCaption = new QLabel(QStringLiteral("ERRORI"), frame2_);
    errorsCaption->setGeometry(24, 300, 90, 30);
    styleFieldCaption(*errorsCaption);
    label11_ = new QLabel(QStringLiteral("0"), frame2_);
    label11_->setObjectName(QStringLiteral("Label11"));
    label11_->setGeometry(120, 300, 80, 30);
    styleStatusLabel(*label11_);
    setCaptionFont(*label11_, 12, true);

    // The tick is stored inverted in the state flag: ticked stores 0 and unticked stores 1, the
    // same value Form_Load writes at start.
    check1_ = new QCheckBox(QStringLiteral("DISATTIVA MESSAGGIO BREVE"), frame2_);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setGeometry(24, 350, 320, 28);
    check1_->setStyleSheet(QStringLiteral("QCheckBox { color: #e8eef7; background: transparent; }"));
    setCaptionFont(*check1_, 10, true);
    connect(check1_, &QCheckBox::toggled, this,
            [this](bool ticked) { services_.state.programmingRun.MESSAGGIO_BREVE_ATTIVO = ticked ? 0 : 1; });

    auto* regulatorLabel = new QLabel(QStringLiteral("IMPOSTAZIONE LUCE COSTANTE"), frame2_);
    regulatorLabel->setObjectName(controlArrayName("Label1", 0));
    regulatorLabel->setGeometry(24, 400, 300, 26);
    styleFieldCaption(*regulatorLabel);
    label1_[0] = regulatorLabel;
    // addRegulator fills it with each name and its key as item data, and Combo_REGOLATORI_Click
    // reads the key back.
    comboRegolatori_ = new QComboBox(frame2_);
    comboRegolatori_->setObjectName(QStringLiteral("Combo_REGOLATORI"));
    comboRegolatori_->setGeometry(24, 430, 320, 28);
    captionNames(*regulatorLabel, *comboRegolatori_);
    // activated fires only on a user choice, not on setCurrentIndex, so the reset to -1 in
    // addRegulator opens no tuning.
    connect(comboRegolatori_, &QComboBox::activated, this, &Form4::Combo_REGOLATORI_Click);
    // Choosing a regulator opens its tuning: an arrow or a letter on the closed list opens none.
    choosesOnlyFromOpenList(*comboRegolatori_, services_.texts.language());

    // The report panel, in the same place.
    frame1_ = new QFrame(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setGeometry(panel);
    styleInputPanel(*frame1_);
    auto* reportCaption = new QLabel(reportPanelCaption(), frame1_);
    reportCaption->setObjectName(QStringLiteral("Frame1Caption"));
    reportCaption->setGeometry(12, 6, panel.width() - 24, 22);
    reportCaption->setStyleSheet(QStringLiteral("color: #9fd8ff; background: transparent;"));
    // The two boxes sit side by side with 12 px margins and a 12 px gap: each is (width - 36) / 2
    // wide, and the second starts at 24 + boxWidth.
    const int boxWidth = (panel.width() - 36) / 2;
    text1_ = reportBox(QStringLiteral("Text1"), frame1_);
    text1_->setGeometry(12, 32, boxWidth, panel.height() - 90);
    text2_ = reportBox(QStringLiteral("Text2"), frame1_);
    text2_->setGeometry(24 + boxWidth, 32, boxWidth, panel.height() - 90);
    command1_ = new QPushButton(QStringLiteral("SALVA  REPORT"), frame1_);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(panel.width() - 192, panel.height() - 48, 180, 36);
    connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

// Runs once from the constructor, after every control exists and the run's signals are wired.
void Form4::Form_Load() {
    ProgramState& state = services_.state;
    const InterfaceTexts& texts = services_.texts;
    setWindowTitle(texts.text(captionText) + state.project.NOME_PROGETTO + QStringLiteral("    moduli presenti  ") +
                   QString::number(state.modules.NUMERO_MODULI));
    // No button is lit and the help panel stays hidden until the pointer reaches a button.
    lightButton(-1);
    helpMarker_->showHelpOn(state.interface.AIUTO_ATTIVO != 0);
    label15_->setText(texts.text(chooseButtonText));
    label4_[0]->setText(texts.text(startText));
    label4_[1]->setText(texts.text(showReportText));
    label4_[2]->setText(texts.text(exitText));
    label9_->setText(texts.text(levelText));
    label30_->setText(QString::number(state.interface.LIVELLO_PROGRAMMAZIONE));
    label1_[1]->setText(texts.text(modulePhaseText));
    label1_[2]->setText(texts.text(linksText));
    label2_->clear();
    label22_->clear();

    label1_[0]->hide();
    comboRegolatori_->hide();
    frame1_->hide();
    frame2_->show();
    frame5_->hide();

    // Each opening sets the short message back to on, matching an unticked Check1, and resets the
    // auto-selection value.
    state.programmingRun.MESSAGGIO_BREVE_ATTIVO = 1;
    state.bus.AUTOSELEZIONE = QStringLiteral("N0");

    // PORTA_COM 0 means no port is set, so the status says so and no run is scheduled. Otherwise
    // the port is opened, old regulators are dropped, MONITOR_SOSPESO is set to "SI" and the start
    // is put off by 500 ms.
    if (state.bus.PORTA_COM != 0) {
        services_.openPort();
        clearRegulators();
        state.bus.MONITOR_SOSPESO = QStringLiteral("SI");
        timerCall_ = services_.clock.callAfter(startDelayMs, this, [this] { Timer1_Timer(); });
    } else {
        setStatus(texts.text(noInterfaceText), ProgrammingRun::Tone::Normal);
    }
}

// Puts back the no-interface status when the line drops, but never during a run, so the run's own
// status text stays.
void Form4::lineStatusChanged() {
    if (!services_.state.bus.onLine() && !services_.run.running()) {
        setStatus(services_.texts.text(noInterfaceText), ProgrammingRun::Tone::Normal);
    }
}

// timerCall_ is cleared first because the call has already fired and must not be cancelled later
// by the destructor.
void Form4::Timer1_Timer() {
    timerCall_ = 0;
    if (services_.portOpen()) {
        startRun();
    }
}

// Both start paths, the delayed one and the start button, meet here, and the run receives the
// configured port number.
void Form4::startRun() {
    services_.run.PROGRAMMA_IMPIANTO(services_.state.bus.PORTA_COM);
}

void Form4::Image1_Click(int index) {
    switch (index) {
    // Start empties the regulator list even when nothing starts. With the port closed nothing else
    // happens, and a run already going keeps going.
    case 0:
        clearRegulators();
        if (!services_.portOpen()) {
            return;
        }
        // Applies the current text again with the normal tone, which drops a green or red colour
        // left by the last run.
        setStatus(label22_->text(), ProgrammingRun::Tone::Normal);
        if (services_.run.running()) {
            return;
        }
        showReportPanel(false);
        setStatus(services_.texts.text(searchingText), ProgrammingRun::Tone::Normal);
        label11_->clear();
        if (services_.state.bus.PORTA_COM == 0) {
            setStatus(services_.texts.text(noInterfaceText), ProgrammingRun::Tone::Normal);
            return;
        }
        startRun();
        return;
    case 1:
        // Toggles the panels: the report appears while it is hidden, and otherwise the bars come
        // back.
        showReportPanel(frame1_->isHidden());
        return;
    case 2:
        // Exit is ignored during a run; close() goes through closeEvent, which checks the run
        // again.
        if (!services_.run.running()) {
            close();
        }
        return;
    default:
        return;
    }
}

void Form4::showReportPanel(bool show) {
    frame1_->setVisible(show);
    frame2_->setVisible(!show);
    if (show) {
        // A long closing line may have scrolled a box sideways: every line is read from its start.
        for (QPlainTextEdit* box : {text1_, text2_}) {
            box->horizontalScrollBar()->setValue(0);
        }
    }
    // The caption always names the panel that a click will switch to.
    label4_[1]->setText(services_.texts.text(show ? showBarsText : showReportText));
}

// Passes the program folder, the project name and the current time to the run's report. Returns
// the saved path, or an empty string after telling the user that saving failed.
QString Form4::Command1_Click() {
    const ProgrammingReport::Saved saved = services_.run.report().save(
        services_.folder, services_.state.project.NOME_PROGETTO, QDateTime::currentDateTime());
    const Language language = services_.texts.language();
    if (!saved.error.isEmpty()) {
        tellReportNotSaved(services_.dialogs, saved.path, saved.error, language);
        return {};
    }
    services_.dialogs.message(ownTextWithPath(OwnText::ReportSaved, language, saved.path), QStringLiteral("REPORT"),
                              DialogService::Buttons::Ok, DialogService::Icon::Information);
    return saved.path;
}

// Lights the button on every pointer move over it; the help text and panel appear only while
// AIUTO_ATTIVO is nonzero, and index must be 0 to 2 as the button loop gives.
void Form4::showButtonHelp(int index) {
    lightButton(index);
    if (services_.state.interface.AIUTO_ATTIVO == 0) {
        return;
    }
    static constexpr std::array<int, 3> helpTexts = {startHelpText, reportHelpText, exitHelpText};
    // The catalogue's text of the start button already ends with its second line.
    label15_->setText(services_.texts.text(helpTexts[index]));
    frame5_->show();
}

// A lit value of -1 matches no index, so all three buttons show their ready picture.
void Form4::lightButton(int lit) {
    for (int i = 0; i < 3; ++i) {
        image1_[i]->setPixmap(projectMenuPicture(buttonPictures[i], i == lit ? MenuPicture::Lit : MenuPicture::Ready,
                                                 buttonSize));
    }
}

void Form4::pointerOffButtons() {
    lightButton(-1);
    frame5_->hide();
}

// A move over the form's own area, outside any button, clears the lit button and hides the help
// panel.
void Form4::mouseMoveEvent(QMouseEvent* event) {
    pointerOffButtons();
    QWidget::mouseMoveEvent(event);
}

// Only the background follows a resize; the other controls keep the positions set in
// buildControls.
void Form4::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    coverWithScreenBackground(*image2_, *this);
}

// Flips AIUTO_ATTIVO between 0 and 1 in the program state, not only in this window, and updates
// the panel and marker to match.
void Form4::toggleHelp() {
    qint32& help = services_.state.interface.AIUTO_ATTIVO;
    help = help != 0 ? 0 : 1;
    frame5_->setVisible(help != 0);
    helpMarker_->showHelpOn(help != 0);
}

// Empties both the list and the run's own record of regulators, and hides both controls until
// addRegulator adds a regulator again.
void Form4::clearRegulators() {
    comboRegolatori_->clear();
    services_.run.clearRegulators();
    label1_[0]->hide();
    comboRegolatori_->hide();
}

// Index -1 leaves nothing chosen, so the user must pick an entry to reach Combo_REGOLATORI_Click.
void Form4::addRegulator(const QString& name, qint64 key) {
    comboRegolatori_->addItem(name, key);
    comboRegolatori_->setCurrentIndex(-1);
    label1_[0]->show();
    comboRegolatori_->show();
}

// index is negative when nothing is chosen. The key stored by addRegulator goes to the run before
// the optional tuning callback is called.
void Form4::Combo_REGOLATORI_Click(int index) {
    if (index < 0) {
        return;
    }
    services_.run.chooseRegulator(comboRegolatori_->itemData(index).toLongLong());
    if (services_.tuneRegulator) {
        services_.tuneRegulator();
    }
}

// The whole stylesheet is replaced on each call, so the colour always matches the latest tone.
void Form4::setStatus(const QString& text, ProgrammingRun::Tone tone) {
    label22_->setText(text);
    label22_->setStyleSheet(statusStyle(tone));
}

// On PortLost or Failed the report panel opens; any other outcome leaves the visible panel as it
// was.
void Form4::runFinished(ProgrammingRun::Outcome outcome) {
    if (outcome == ProgrammingRun::Outcome::PortLost || outcome == ProgrammingRun::Outcome::Failed) {
        // The report so far stays to be read and saved.
        showReportPanel(true);
    }
}

// A close during a run is ignored, so the window and the run both stay. Otherwise the base handler
// runs and then the closed callback, if one is set.
void Form4::closeEvent(QCloseEvent* event) {
    if (services_.run.running()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    if (services_.closed) {
        services_.closed();
    }
}

// Reacts only to gaining activation, not to losing it, and hands the window and the display state
// to fullScreen_ before the base handler runs.
void Form4::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        fullScreen_.activated(*this, services_.state.display);
    }
    QWidget::changeEvent(event);
}

} // namespace quendel
