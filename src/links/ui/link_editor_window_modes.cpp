// The link editor window's modes and times: the modes panel with the mode sentence and the modes
// the chosen pair allows, the OPZIONI buttons, and the times panel with its activation, delay and
// switch-off times and the retrigger box.
#include "links/ui/link_editor_window.h"

#include "common/state/program_state.h"
#include "common/ui/number_box.h"
#include "common/ui/picture_button.h"
#include "common/ui/text_box_guard.h"
#include "common/ui/window_style.h"
#include "links/link_times.h"
#include "links/ui/link_editor_window_kit.h"
#include "texts/interface_texts.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace quendel {

using namespace link_window;

namespace {

// The modes stand one under another below the two lines of the mode sentence; the ninth still
// clears the panel's rounded border.
constexpr int modeRowPitch = 24;
constexpr int modeRowHeight = 24;

QPoint modePlace(int position) {
    return {14, 26 + position * modeRowPitch};
}

// The left edge of box `b` of a time row: hours, minutes, seconds, tenths.
int boxLeft(std::size_t b) {
    return 8 + static_cast<int>(b) * 48;
}

} // namespace

void Form9::buildModes() {
    frame4_ = newFrame(this, QStringLiteral("Frame4"), panelPlace);
    label9_ = newLabel(frame4_, QStringLiteral("Label9"), QRect(10, 6, 430, 40), 10, true);
    label9_->setStyleSheet(QStringLiteral("color: #ffd84f; background: transparent;"));
    for (int i = 1; i <= 9; ++i) {
        auto* option = new QRadioButton(frame4_);
        option->setObjectName(controlArrayName("Option1", i));
        option->setAutoExclusive(false);
        option->setGeometry(QRect(modePlace(i), QSize(540, modeRowHeight)));
        option->hide();
        connect(option, &QRadioButton::clicked, this,
                [this, i] { act([this, i] { editor_.clickMode(i); }); });
        option1_[static_cast<std::size_t>(i)] = option;
    }
    for (int i = 0; i < 2; ++i) {
        label29_[static_cast<std::size_t>(i)] =
            newTextButton(i == 0 ? static_cast<QWidget*>(frame4_) : this, controlArrayName("Label29", i),
                          QStringLiteral("OPZIONI"), QRect(450, 8, 110, 30), 11);
        connect(label29_[static_cast<std::size_t>(i)], &PictureButton::clicked, this, [this] {
            optionsButtonClicked_ = true;
            act([this] { editor_.openAdvancedOptions(); });
            optionsButtonClicked_ = false;
        });
    }
}

void Form9::buildTimes() {
    const InterfaceTexts& texts = services_.editor.texts;
    frame9_ = newFrame(this, QStringLiteral("Frame9"), panelPlace);
    frame9_->hide();
    label22_ = newLabel(frame9_, QStringLiteral("label22"), QRect(10, 4, 550, 40), 10, true);
    label22_->setStyleSheet(QStringLiteral("color: #ffd84f; background: transparent;"));
    label19_ = newLabel(frame9_, QStringLiteral("Label19"), QRect(10, 254, 430, 22), 10, true);
    // The OPZIONI button belongs to the times panel, which is what shows once a mode is chosen.
    label29_[0]->setParent(frame9_);
    label29_[0]->setGeometry(450, 248, 110, 28);
    const std::array<const char*, 3> frameNames{"Frame1", "Frame7", "Frame10"};
    const std::array<const char*, 3> captionObjectNames{"Label3", "Label10", "Label20"};
    const std::array<int, 3> captions{301, 302, 303};
    const std::array<std::array<const char*, 4>, 3> boxNames{{{"Text1", "Text2", "Text3", "Text3bis"},
                                                              {"Text4", "Text5", "Text6", "Text6bis"},
                                                              {"Text11", "Text12", "Text13", "Text13bis"}}};
    const std::array<const char*, 3> tenthsNames{"Label34", "Label27", "Label33"};
    for (std::size_t row = 0; row < 3; ++row) {
        QFrame* frame = newFrame(frame9_, QString::fromLatin1(frameNames[row]),
                                 QRect(10, 48 + static_cast<int>(row) * 68, 550, 62), greyPanelStyle);
        timeFrames_[row] = frame;
        QLabel* caption = newLabel(frame, QString::fromLatin1(captionObjectNames[row]), QRect(8, 2, 260, 18), 10, true);
        caption->setText(texts.text(captions[row]));
        for (std::size_t b = 0; b < 4; ++b) {
            QLineEdit* box = newBox(frame, QString::fromLatin1(boxNames[row][b]),
                                    QRect(boxLeft(b), 36, 40, 22));
            installNumberBox(*box, timeBoxFields[b], texts.language());
            connect(box, &QLineEdit::textChanged, this, [this, row] {
                if (!rendering_) {
                    timeEdited(static_cast<int>(row));
                }
            });
            // Typed times settle, and show settled, once the box is left.
            connect(box, &QLineEdit::editingFinished, this, [this] {
                editor_.settleTimes();
                rendering_ = true;
                renderTimes();
                rendering_ = false;
            });
            timeBoxes_[row][b] = box;
        }
        tenthsLabels_[row] = newLabel(frame, QString::fromLatin1(tenthsNames[row]), QRect(boxLeft(3), 21, 40, 14), 8);
        tenthsLabels_[row]->setText(QStringLiteral("1/10"));
        // The row's caption and its band name the row, whose first box takes the keyboard; the unit
        // over each box names that box.
        captionNames(*caption, *timeBoxes_[row][0]);
        captionNames(*frame, *timeBoxes_[row][0]);
        const std::array<const char*, 3> units{"h", "m", "s"};
        for (std::size_t b = 0; b < units.size(); ++b) {
            QLabel* unit = newLabel(frame, QStringLiteral("Label_%1%2").arg(QLatin1String(units[b])).arg(row),
                                    QRect(boxLeft(b), 21, 40, 14), 8);
            unit->setText(QString::fromLatin1(units[b]));
            captionNames(*unit, *timeBoxes_[row][b]);
        }
        captionNames(*tenthsLabels_[row], *timeBoxes_[row][3]);
    }
    check1_ = new QCheckBox(timeFrames_[0]);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setGeometry(400, 30, 60, 26);
    connect(check1_, &QCheckBox::toggled, this, [this](bool on) {
        if (!rendering_) {
            editor_.setRetriggerable(on);
            render();
        }
    });
    label1_ = newLabel(timeFrames_[0], QStringLiteral("Label1"), QRect(250, 34, 140, 20), 10, true);
    label1_->setText(texts.text(304));
    captionNames(*label1_, *check1_);
    frame11_ = newFrame(frame9_, QStringLiteral("Frame11"), QRect(10, 48, 550, 40), greyPanelStyle);
    newLabel(frame11_, QStringLiteral("Label36"), QRect(8, 8, 530, 24), 11, true)
        ->setText(QStringLiteral("I rele flag non dispongono di timer"));
    frame11_->hide();
}

void Form9::renderModes() {
    const LinkEditor::View& v = editor_.view();
    label9_->setText(v.modeSentence);
    // DISPONI_OPZIONI: the visible options stacked from the top, whatever their indexes.
    int position = 0;
    QRadioButton* named = nullptr;
    for (std::size_t i = 1; i <= 9; ++i) {
        QRadioButton* option = option1_[i];
        option->setVisible(v.optionVisible[i]);
        option->setText(v.optionCaption[i]);
        option->setChecked(v.optionGreen == static_cast<int>(i) && v.optionVisible[i]);
        option->setStyleSheet(v.optionGreen == static_cast<int>(i) ? QStringLiteral("color: #00ff00;")
                                                                    : QStringLiteral("color: #ffffff;"));
        if (v.optionVisible[i]) {
            ++position;
            option->move(fullScreen_.place(modePlace(position)));
            if (named == nullptr || option->isChecked()) {
                named = option;
            }
        }
    }
    // The mode sentence asks for one of the modes under it: a click on it gives the keyboard to the
    // mode chosen, else to the first one offered, never leaving it in a point list where a letter
    // typed next would choose another point.
    if (named != nullptr) {
        captionNames(*label9_, *named);
    }
}

void Form9::renderTimes() {
    const LinkEditor::View& v = editor_.view();
    label22_->setText(v.modeSummary);
    label19_->setText(v.optionsNote);
    label29_[0]->setVisible(v.optionsButtonShown);
    // The menu's OPZIONI belongs to a chosen mode: without one there are no options to set.
    label29_[1]->setVisible(v.optionsButtonShown);
    timeFrames_[0]->setVisible(v.activationShown && !v.flagNoteShown);
    timeFrames_[1]->setVisible(v.delayShown && !v.flagNoteShown);
    timeFrames_[2]->setVisible(v.switchOffShown && !v.flagNoteShown);
    frame11_->setVisible(v.flagNoteShown);
    for (std::size_t row = 0; row < 3; ++row) {
        const TimeBoxes& boxes = v.times[row];
        const std::array<QString, 4> texts{boxes.hours, boxes.minutes, boxes.seconds, boxes.tenths};
        for (std::size_t b = 0; b < 4; ++b) {
            setTextQuietly(*timeBoxes_[row][b], texts[b]);
        }
        timeBoxes_[row][3]->setVisible(v.tenthsShown[row]);
        tenthsLabels_[row]->setVisible(v.tenthsShown[row]);
    }
    label1_->setVisible(v.retriggerShown);
    check1_->setVisible(v.retriggerShown);
    check1_->setChecked(v.retriggerable);
    // "Ricaricabile": "SI" on red when ticked, "NO" on green when not.
    check1_->setText(v.retriggerable ? QStringLiteral("SI") : QStringLiteral("NO"));
    check1_->setStyleSheet(v.retriggerable ? QStringLiteral("color: #000000; background: #ff0000;")
                                           : QStringLiteral("color: #000000; background: #00ff00;"));
}

void Form9::timeEdited(int row) {
    const auto r = static_cast<std::size_t>(row);
    const TimeBoxes typed{timeBoxes_[r][0]->text(), timeBoxes_[r][1]->text(), timeBoxes_[r][2]->text(),
                          timeBoxes_[r][3]->text()};
    editor_.timeBoxesChanged(static_cast<TimeRow>(row), typed);
    rendering_ = true;
    renderTimes();
    rendering_ = false;
}

} // namespace quendel
