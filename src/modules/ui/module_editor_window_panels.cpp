// The module editor window: the options and values panel, the output-options panel and the badge
// reader's card boxes. What they show and store is the editor's; they show it and pass the user's
// entries on.
#include "common/clock.h"
#include "common/own_texts.h"
#include "common/ui/focus_return.h"
#include "common/ui/greyed_control.h"
#include "common/ui/key_filter_installer.h"
#include "common/ui/number_box.h"
#include "common/ui/picture_button.h"
#include "common/ui/refusal_tip.h"
#include "common/ui/text_box_guard.h"
#include "common/ui/twips.h"
#include "common/ui/window_style.h"
#include "modules/badge_cards.h"
#include "modules/ui/editor_artwork.h"
#include "modules/ui/module_editor_window.h"
#include "texts/interface_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>

namespace quendel {

namespace {

constexpr int pointPictureSize = 24;
constexpr int optionsRowHeight = 44;
// The panels that cover the point panels start where those start, below the title, the serial and
// the module name; they take the design's left edge.
constexpr int coveringPanelTop = 100;
constexpr int coveringPanelWidth = 740;
constexpr int outputRowPitch = 38;
constexpr int closeWidth = 140;
constexpr int closeHeight = 40;
const QRect closeDesign(coveringPanelWidth - closeWidth - 20, 0, closeWidth, closeHeight);

const QString boxStyle = QStringLiteral("QLineEdit { background: #ffffff; color: #101418; border: 1px solid #4f9fe0;"
                                        " border-radius: 4px; padding: 1px 4px; }");
const QString captionStyle = QStringLiteral("color: #e8eef7; background: transparent;");
// %1 the caption's colour.
const QString choiceStyle =
    QStringLiteral("QRadioButton, QCheckBox { color: #%1; font-weight: bold; background: transparent; }");

QLabel* newLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setStyleSheet(captionStyle);
    label->setWordWrap(true);
    return label;
}

QLineEdit* newValueBox(QWidget* parent, const QString& name, const QRect& place) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setAlignment(Qt::AlignCenter);
    box->setStyleSheet(boxStyle);
    return box;
}

} // namespace

// ----- building -----

void MODULI::buildOptionsPanel() {
    frame7_ = new QFrame(this);
    frame7_->setObjectName(QStringLiteral("Frame7"));
    frame7_->setGeometry(twipsToPixels(2900), coveringPanelTop, coveringPanelWidth, 470);
    styleInputPanel(*frame7_);
    label11_ = newLabel(frame7_, QStringLiteral("Label11"), QString(), QRect(20, 12, 700, 40));
    QFont heading = label11_->font();
    heading.setBold(true);
    heading.setPointSize(11);
    label11_->setFont(heading);
    for (int i = 0; i < 6; ++i) {
        const int top = 60 + i * optionsRowHeight;
        label4_.at(i) = newLabel(frame7_, controlArrayName("Label4", i), QString(), QRect(20, top, 480, 36));
        QLineEdit* box = newValueBox(frame7_, controlArrayName("Text4", i), QRect(510, top + 2, 80, 30));
        captionNames(*label4_.at(i), *box);
        installNumberBox(*box, editor_.panelBoxField(i), services_.texts.language());
        text4_.at(i) = box;
    }
    const std::array<QString, 3> names{QStringLiteral("Option1"), QStringLiteral("Option2"), QStringLiteral("Option4")};
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto* choice = new QRadioButton(frame7_);
        choice->setObjectName(names.at(i));
        choice->setGeometry(20, 330 + static_cast<int>(i) * 30, 560, 28);
        choice->setStyleSheet(choiceStyle.arg(QStringLiteral("ffe070")));
        choices_.at(i) = choice;
    }
    auto* confirm = newTextButton(frame7_, QStringLiteral("Label9"), QStringLiteral("CONFERMA"),
                                   QRect(frame7_->width() - 160, frame7_->height() - 54, 140, 40), 12);
    connect(confirm, &PictureButton::clicked, this, &MODULI::Label9_Click);
    frame7_->hide();
}

void MODULI::buildOutputOptionsPanel() {
    frame12_ = new QFrame(this);
    frame12_->setObjectName(QStringLiteral("Frame12"));
    frame12_->setGeometry(twipsToPixels(2900), coveringPanelTop, coveringPanelWidth, 480);
    styleInputPanel(*frame12_);

    frame8_ = new QFrame(frame12_);
    frame8_->setObjectName(QStringLiteral("Frame8"));
    frame8_->setGeometry(12, 12, 716, 300);
    frame8_->setStyleSheet(QStringLiteral("QFrame#Frame8 { background: #000000; border-radius: 8px; }"));
    auto* label38 = newLabel(frame8_, QStringLiteral("Label38"), QStringLiteral("A QUESTA USCITA SI APPLICA UNA FUNZIONE DI "),
                             QRect(12, 6, 690, 24));
    QFont bold = label38->font();
    bold.setBold(true);
    label38->setFont(bold);
    newLabel(frame8_, QStringLiteral("Label71"), QStringLiteral("AND  con"), QRect(20, 32, 300, 22))->setFont(bold);
    newLabel(frame8_, QStringLiteral("Label72"), QStringLiteral("INTER-BLOCCATO  con"), QRect(370, 32, 300, 22))->setFont(bold);
    for (int box = 1; box <= 16; ++box) {
        const int column = box > 8 ? 1 : 0;
        const int line = (box - 1) % 8;
        auto* check = new QCheckBox(frame8_);
        check->setObjectName(controlArrayName("Check4", box));
        check->setGeometry(20 + column * 350, 58 + line * 29, 330, 26);
        connect(check, &QCheckBox::clicked, this, [this, box](bool ticked) {
            editor_.interlockBoxTicked(box, ticked);
            showInterlockBoxes();
        });
        check4_.at(box) = check;
    }

    const auto eventRow = [this](bool onEvent, int top, const char* value, const char* line, const char* caption,
                                 const QString& text) {
        QLabel* captionLabel = newLabel(frame12_, QString::fromLatin1(caption), text, QRect(20, top, 520, 28));
        QLabel* lineLabel = newLabel(frame12_, QString::fromLatin1(line), QString(), QRect(540, top, 10, 28));
        QLineEdit* box = newValueBox(frame12_, QString::fromLatin1(value), QRect(560, top, 80, 30));
        installNumberBox(*box, ModuleEditor::eventValueField(onEvent), services_.texts.language());
        captionNames(*captionLabel, *box);
        captionNames(*lineLabel, *box);
        eventValueControls_ << captionLabel << lineLabel << box;
        return box;
    };
    text6_ = eventRow(true, 326, "Text6", "Label26", "Label24",
                      QStringLiteral("Valore  assegnato all'evento acceso - - - - - - - - - - - - - "));
    text7_ = eventRow(false, 364, "Text7", "Label27", "Label25",
                      QStringLiteral("Valore  assegnato all'evento  spento - - - - - - - - - - - - - "));

    label29_ = newLabel(frame12_, QStringLiteral("Label29"),
                        QStringLiteral("Parametri della funzione variatore - - - - - - - - - - - - - - - "),
                        QRect(20, 404, 520, 28));
    image50_ = new PictureButton(frame12_);
    image50_->setObjectName(QStringLiteral("Image50"));
    image50_->setGeometry(560, 404, 28, 28);
    image50_->setPixmap(pointPicture(true, 28));
    connect(image50_, &PictureButton::clicked, this, &MODULI::Image50_Click);
    captionNames(*label29_, *image50_);

    label6_ = newLabel(frame12_, QStringLiteral("Label6"), QStringLiteral("Valore  in  EMERGENZA"), QRect(20, 442, 200, 28));
    slider1_ = new QSlider(Qt::Horizontal, frame12_);
    slider1_->setObjectName(QStringLiteral("Slider1"));
    slider1_->setRange(0, 100);
    slider1_->setSingleStep(1);
    slider1_->setGeometry(220, 442, 320, 28);
    connect(slider1_, &QSlider::valueChanged, this, &MODULI::Slider1_Change);
    // The caption names the slider, the one control of its row that sets the value.
    captionNames(*label6_, *slider1_);
    slider1_->installEventFilter(this);
    text8_ = new QLineEdit(frame12_);
    text8_->setObjectName(QStringLiteral("Text8"));
    text8_->setGeometry(560, 442, 80, 30);
    text8_->setReadOnly(true);
    text8_->setAlignment(Qt::AlignCenter);
    text8_->setStyleSheet(boxStyle);
    // The slider sets the emergency value the box shows: a click on the box gives the slider the keyboard.
    showsValueOnly(*text8_, slider1_);
    check1_ = new QCheckBox(QStringLiteral("Consenti comandi quando  emergenza è attiva"), frame12_);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setGeometry(20, 478, 500, 28);
    check1_->setStyleSheet(choiceStyle.arg(QStringLiteral("e8eef7")));

    auto* close = newTextButton(frame12_, QStringLiteral("Label36"), QStringLiteral("CHIUDE"), closeDesign, 12);
    connect(close, &PictureButton::clicked, this, &MODULI::Label36_Click);
    label36_ = close;
    for (QWidget* control : eventValueControls_) {
        designPlaces_.insert(control, control->geometry());
    }
    for (QWidget* control : std::initializer_list<QWidget*>{label29_, image50_, label6_, slider1_, text8_, check1_}) {
        designPlaces_.insert(control, control->geometry());
    }
    frame12_->hide();
}

QLineEdit* MODULI::newCardBox(QFrame& panel, int k) {
    auto* box = new QLineEdit(&panel);
    box->setObjectName(controlArrayName("Text9", k));
    // A key or pasted text that is not part of a card code is refused, saying what a card code is.
    installNumberBox(*box, badge_cards::cardCodeField, services_.texts.language());
    // The window sees a key before the box: the first character of a code replaces what the box
    // shows at rest, or the code still flashing.
    box->installEventFilter(this);
    connect(box, &QLineEdit::textEdited, this, [this, k] { cardBoxEdited(k, text9_[k]->text()); });
    box->hide();
    return box;
}

// ----- the options and values panel -----

void MODULI::openOptions() {
    editor_.openOptions();
    showOptionsPanel();
}

void MODULI::openInputValues(int k) {
    editor_.openInputValues(k);
    showOptionsPanel();
}

void MODULI::showOptionsPanel() {
    label11_->setText(editor_.panelHeading());
    // The same boxes take a point's values or the module's parameters, whose ranges differ.
    for (std::size_t i = 0; i < text4_.size(); ++i) {
        installNumberBox(*text4_.at(i), editor_.panelBoxField(static_cast<int>(i)), services_.texts.language());
    }
    if (editor_.valuesPanelOpen()) {
        const InputValuesPanel& panel = editor_.valuesPanel();
        for (std::size_t i = 0; i < 6; ++i) {
            const bool shown = i < 3 && panel.boxes.at(i).shown;
            text4_.at(i)->setText(i < 3 ? panel.boxes.at(i).text : QString());
            text4_.at(i)->setVisible(shown);
            label4_.at(i)->setText(i < 3 ? panel.boxes.at(i).label : QString());
            label4_.at(i)->setVisible(shown);
        }
        for (QRadioButton* choice : choices_) {
            choice->hide();
        }
    } else {
        const ParameterPanel& panel = editor_.parameters();
        for (std::size_t i = 0; i < 6; ++i) {
            text4_.at(i)->setText(panel.boxes.at(i).text);
            text4_.at(i)->setVisible(panel.boxes.at(i).shown);
            label4_.at(i)->setText(panel.boxes.at(i).label);
            label4_.at(i)->setVisible(panel.boxes.at(i).shown);
        }
        // The choices are exclusive only while one of them is selected.
        for (QRadioButton* choice : choices_) {
            choice->setAutoExclusive(false);
            choice->setChecked(false);
        }
        for (std::size_t i = 0; i < choices_.size(); ++i) {
            choices_.at(i)->setText(panel.choices.at(i).caption);
            choices_.at(i)->setVisible(panel.choices.at(i).shown);
            choices_.at(i)->setChecked(panel.selected && static_cast<std::size_t>(*panel.selected) == i);
        }
        for (QRadioButton* choice : choices_) {
            choice->setAutoExclusive(true);
        }
    }
    frame7_->show();
    frame7_->raise();
    // The panel takes the keyboard, on its first value box, before the point panels go, so that it
    // can give it back there.
    focusFirstStopIn(*frame7_);
    hidePointPanels();
}

void MODULI::Label9_Click() {
    ParameterEntries entries;
    for (std::size_t i = 0; i < 6; ++i) {
        entries.boxes.at(i) = text4_.at(i)->text();
    }
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        if (!choices_.at(i)->isHidden() && choices_.at(i)->isChecked()) {
            entries.selected = static_cast<PanelChoice>(i);
        }
    }
    editor_.confirmPanel(entries);
    hideOptionsPanel();
}

void MODULI::leaveOptionsPanel() {
    editor_.leavePanel();
    hideOptionsPanel();
}

void MODULI::hideOptionsPanel() {
    // The point panels come back before the panel goes, so that the keyboard goes back where it came
    // from.
    showPointPanels();
    frame7_->hide();
    refreshPointPanels();
    panelOpen_ = false;
}

// ----- the output-options panel -----

void MODULI::openOutputOptions(int k) {
    if (!editor_.openOutputPanel(k)) {
        return;
    }
    const ModuleEditor::OutputPanel& panel = editor_.outputPanel();
    frame8_->setVisible(panel.interlocksShown);
    panelOpen_ = panel.interlocksShown;
    showInterlockBoxes();
    for (QWidget* control : eventValueControls_) {
        control->setVisible(panel.eventValuesShown);
    }
    text6_->setText(panel.onValue);
    text7_->setText(panel.offValue);
    image50_->setVisible(panel.dimmerOpenerShown);
    label29_->setVisible(panel.dimmerOpenerShown);
    {
        const QSignalBlocker quiet(slider1_);
        slider1_->setValue(panel.emergencyPercent);
    }
    text8_->setText(QString::number(panel.emergencyPercent));
    check1_->setChecked(panel.consent);
    for (QWidget* control : std::initializer_list<QWidget*>{label6_, slider1_, text8_, check1_}) {
        control->setVisible(panel.emergencyShown);
    }
    // The sections shown follow one another from the top of the panel, "CHIUDE" at the right of the
    // last one when it leaves room, else below it; the panel ends there.
    const int frame8Bottom = 12 + 300;
    int top = panel.interlocksShown ? frame8Bottom + 14 : 20;
    int lastTop = top;
    int lastRight = coveringPanelWidth;
    const auto placeRow = [&](std::initializer_list<QWidget*> row, bool shown) {
        if (!shown) {
            return;
        }
        lastRight = 0;
        for (QWidget* control : row) {
            const QRect design = designPlaces_.value(control);
            placeAt(*control, QRect(design.x(), top, design.width(), design.height()));
            lastRight = std::max(lastRight, design.right());
        }
        lastTop = top;
        top += outputRowPitch;
    };
    placeRow({eventValueControls_.at(0), eventValueControls_.at(1), eventValueControls_.at(2)}, panel.eventValuesShown);
    placeRow({eventValueControls_.at(3), eventValueControls_.at(4), eventValueControls_.at(5)}, panel.eventValuesShown);
    placeRow({label29_, image50_}, panel.dimmerOpenerShown);
    placeRow({label6_, slider1_, text8_}, panel.emergencyShown);
    placeRow({check1_}, panel.emergencyShown);
    const bool besideLastRow = lastRight + 20 < closeDesign.x();
    const int closeTop = besideLastRow ? lastTop - 6 : top + 4;
    placeAt(*label36_, closeDesign.translated(0, closeTop));
    placeAt(*frame12_, QRect(twipsToPixels(2900), coveringPanelTop, coveringPanelWidth, closeTop + closeHeight + 14));
    frame12_->show();
    frame12_->raise();
    // The panel takes the keyboard before the point panels go, so that it can give it back there.
    focusFirstStopIn(*frame12_);
    hidePointPanels();
}

void MODULI::showInterlockBoxes() {
    const OutputInterlockPanel* boxes = editor_.interlocks();
    if (boxes == nullptr) {
        return;
    }
    for (int box = 1; box <= 16; ++box) {
        QCheckBox* check = check4_.at(box);
        const QSignalBlocker quiet(check);
        check->setText(boxes->caption(box));
        check->setChecked(boxes->ticked(box));
        // The output's own boxes and those of outputs without name cannot be ticked: they are greyed.
        const bool tickable = boxes->tickable(box);
        check->setStyleSheet(choiceStyle.arg(tickable ? QStringLiteral("ffff00") : QStringLiteral("808000")));
        setGreyed(*check, !tickable);
    }
}

ModuleEditor::OutputPanelEntries MODULI::outputPanelEntries() const {
    return {text6_->text(), text7_->text(), slider1_->value(), check1_->isChecked()};
}

void MODULI::Label36_Click() {
    editor_.closeOutputPanel(outputPanelEntries());
    hideOutputOptions();
}

void MODULI::leaveOutputOptions() {
    editor_.leaveOutputPanel();
    hideOutputOptions();
}

void MODULI::hideOutputOptions() {
    // The point panels come back before the panel goes, so that the keyboard goes back where it came
    // from.
    showPointPanels();
    frame12_->hide();
    refreshPointPanels();
    panelOpen_ = false;
}

void MODULI::Image50_Click() {
    editor_.openDimmerParameters(outputPanelEntries());
    // The keyboard goes back to the output's "i" and from there into the values panel, which gives it
    // back to that "i" when it closes.
    hideOutputOptions();
    showOptionsPanel();
}

bool MODULI::sliderKeyPressed(const QKeyEvent& key) {
    // A character typed while the slider has the keyboard (a value meant for the box beside it, say)
    // changes nothing: the box says so, and that the slider sets it.
    const bool character = typesACharacter(key);
    if (character) {
        showRefusalTip(*text8_, ownText(OwnText::ShownValueSetBeside, services_.texts.language()));
    }
    return character;
}

void MODULI::Slider1_Change(int value) {
    const int landed = editor_.emergencySliderMoved(value);
    if (landed != value) {
        const QSignalBlocker quiet(slider1_);
        slider1_->setValue(landed);
    }
    text8_->setText(QString::number(landed));
}

// ----- the point lists -----

void MODULI::outputContactChosen(int k, int index) {
    const auto chosen = static_cast<point_mode::Contact>(combo2_[k]->itemData(index).toInt());
    editor_.outputContactChosen(k, chosen);
    refreshPointPanels();
}

void MODULI::showOutputPicture(int k) {
    // A picture that opens nothing (that of an unnamed or a normally closed output) is greyed: a click
    // on it leaves the keyboard where it was, and Tab passes it by.
    setGreyed(*image8_[k], !editor_.outputPanelOpens(k));
    switch (editor_.outputLook(k)) {
    case ModuleEditor::OutputLook::Closed:
        image8_[k]->setPixmap(darkPointPicture(pointPictureSize));
        break;
    case ModuleEditor::OutputLook::Conditions:
        image8_[k]->setPixmap(pointPicture(true, pointPictureSize));
        break;
    case ModuleEditor::OutputLook::Normal:
        image8_[k]->setPixmap(pointPicture(false, pointPictureSize));
        break;
    }
}

void MODULI::refreshPointPanels() {
    showInputs();
    showOutputs();
    refreshNameBoxes();
}

// ----- the badge reader's cards -----

bool MODULI::cardBoxKeyPressed(int k, const QKeyEvent& key) {
    QLineEdit* box = text9_[k];
    const bool atRest = box->text().size() > badge_cards::codeLength;
    if (!atRest && editor_.cardBox(k).flash == ModuleEditor::CardFlash::None) {
        return false;
    }
    // What the box shows at rest, or a code that has been entered, is not something to correct:
    // Backspace and Delete empty the box.
    if ((key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete) && key.modifiers() == Qt::NoModifier) {
        box->clear();
        cardBoxEdited(k, box->text());
        return true;
    }
    // A character of a code starts a new one; any other key goes to the box, which refuses it in words.
    const QString typed = key.text().toUpper();
    if (!typed.isEmpty() && badge_cards::cardCodeField.accepts(typed)) {
        box->clear();
    }
    return false;
}

void MODULI::cardBoxEdited(int k, const QString& text) {
    const bool starts = editor_.cardBoxEdited(k, text);
    // The list shows a card added; one taken out is named in the box's tip.
    if (editor_.cardBox(k).flash == ModuleEditor::CardFlash::Removed) {
        showRefusalTip(*text9_[k], badge_cards::removedMessage(text, services_.texts.language()));
    }
    // Typing on into a flashing box ends the flash before its time: its end is no longer to come.
    if (starts || !editor_.cardFlashing()) {
        services_.clock.cancel(cardFlashEnd_);
    }
    if (starts) {
        cardFlashEnd_ = services_.clock.callAfter(ModuleEditor::cardFlashMs, this, [this] {
            editor_.cardFlashEnded();
            showCardBoxes();
        });
    }
    showCardBoxes();
    QComboBox* cards = combo1_[k];
    const QSignalBlocker quiet(cards);
    cards->clear();
    cards->addItem(badge_cards::heading);
    cards->addItems(editor_.cardList(k));
    cards->setCurrentIndex(0);
}

void MODULI::showCardBoxes() {
    for (int k = 1; k <= ModuleEditor::inputCount; ++k) {
        const ModuleEditor::CardBox& state = editor_.cardBox(k);
        QLineEdit* box = text9_[k];
        if (box->text() != state.text) {
            const QSignalBlocker quiet(box);
            box->setText(state.text);
        }
        QString background = QStringLiteral("#ffffff");
        if (state.flash == ModuleEditor::CardFlash::Added) {
            background = QStringLiteral("#00ff00");
        } else if (state.flash == ModuleEditor::CardFlash::Removed) {
            background = QStringLiteral("#ff0000");
        }
        box->setReadOnly(editor_.viewingOnly());
        box->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: #101418; border: 1px solid #4f9fe0;"
                                          " border-radius: 4px; padding: 1px 2px; }")
                               .arg(background));
    }
}

} // namespace quendel
