/*
 * Advanced-options dialog of a link. The constructor builds the options panel and the light-effect
 * panel, PREPARA_PAGINA_AVANZATE picks which panels show for the pending link, and loadControls
 * fills them. The link, pending-link and advanced-options state at construction is kept in
 * opened_; a confirmed cancel puts it back. OK, from either panel, runs Label29_Click, which
 * settles the number boxes, passes readControls() to commitAdvancedOptions and closes only when
 * the commit says so. Bus reception is marked suspended from construction until run returns.
 */
#include "links/ui/advanced_options_dialog.h"

#include "bus/bus_link.h"
#include "bus/paced_sender.h"
#include "common/dialog_service.h"
#include "common/state/program_state.h"
#include "common/ui/number_box.h"
#include "common/ui/picture_button.h"
#include "common/ui/text_box_guard.h"
#include "common/ui/twips.h"
#include "common/ui/window_style.h"
#include "links/channel_forcing.h"
#include "links/link_editor_rules.h"
#include "links/thresholds.h"
#include "links/ui/light_effect_panel.h"
#include "store/database_guard.h"
#include "store/web_bridge_channels.h"
#include "texts/interface_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace quendel {

namespace {

// The gap around whichever top panel shows; twice it is added to that panel's size for the
// dialog's design size.
constexpr int margin = 4;

QFrame* newPanel(QWidget* parent, const QString& name, const QRect& place) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setGeometry(place);
    // The ID selector limits the style to this frame: a QLabel is a QFrame too, so a plain QFrame
    // rule would also paint the captions inside it.
    frame->setStyleSheet(QStringLiteral("QFrame#%1 { background: rgb(64, 64, 64); border-radius: 6px; }").arg(name));
    return frame;
}

QLabel* newCaption(QWidget* parent, const QString& name, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setStyleSheet(QStringLiteral("color: #e8eef7; background: transparent; font-weight: bold;"));
    return label;
}

QLineEdit* newValueBox(QWidget* parent, const QString& name, const QRect& place) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setAlignment(Qt::AlignCenter);
    box->setStyleSheet(QStringLiteral("font-weight: bold; background: #e0e0e0; color: #101418;"));
    return box;
}

PictureButton* newOk(QWidget* parent, int index, const QRect& place) {
    auto* ok = new PictureButton(parent);
    // Index 0 is the options panel's OK; index 1 is the effect panel's confirmation, which
    // Label29_Click treats apart.
    ok->setObjectName(controlArrayName("Label29", index));
    ok->setText(QStringLiteral("OK"));
    ok->setAlignment(Qt::AlignCenter);
    ok->setGeometry(place);
    styleTextButton(*ok);
    setFontSize(*ok, 12, true);
    return ok;
}

// Shows a box's text corrected by `rule` when the rule changed it.
void correctBox(QLineEdit* box, const QString& corrected) {
    // Only a changed text is written, and the blocker keeps textChanged handlers, such as the
    // bridge entry's, from seeing the correction.
    if (box->text() != corrected) {
        const QSignalBlocker block(box);
        box->setText(corrected);
    }
}

// A number box may be empty or out of range while the user types in it; once it is left, its value
// settles by `rule` and shows so.
void settleOnLeave(QLineEdit* box, QString (*rule)(const QString&)) {
    // editingFinished comes when the box loses the keyboard or on Return, not at each keystroke.
    QObject::connect(box, &QLineEdit::editingFinished, box, [box, rule] { correctBox(box, rule(box->text())); });
}

} // namespace

AVANZATE::AVANZATE(AdvancedOptionsServices services, const AdvancedOptionsContext& context, QWidget* parent)
    : QDialog(parent), services_(services), opened_{services.state.link, services.state.pendingLink,
                                                    services.state.advancedOptions},
      context_(context) {
    setObjectName(QStringLiteral("AVANZATE"));
    setWindowTitle(QStringLiteral("OPZIONI AVANZATE"));
    setModal(true);
    setStyleSheet(QStringLiteral("QDialog#AVANZATE { background: #10161d; }"
                                 " QCheckBox, QRadioButton { color: #e8eef7; font-weight: bold; }"
                                 " QCheckBox:disabled { color: #8a96a3; }"));
    // Reception stays suspended while the dialog is up; run sets it back to "NO".
    services_.state.session.RICEZIONE_SOSPESA = QStringLiteral("SI");
    sender_ = new PacedSender(services_.link, services_.clock, 10, this);
    // The session must exist before frame8_, which is built on *session_. Colours the effect
    // editor asks to show go through forceColour to the bus.
    session_ = std::make_unique<LightEffectSession>(services_.state.advancedOptions.effectEditor,
                                                    [this](Rgb colour) { forceColour(colour); });
    buildOptionsPanel();
    frame8_ = new LightEffectPanel(*session_, services_.texts.language(), this);
    frame8_->move(margin, margin);
    // Confirming the effect panel takes the same path as OK, with index 1.
    connect(frame8_, &LightEffectPanel::confirmed, this, [this] { Label29_Click(1); });
    // The page is prepared first because loadControls reads panels_ to decide whether to open the
    // effect session.
    PREPARA_PAGINA_AVANZATE();
    loadControls();
}

AVANZATE::~AVANZATE() {
    // Hidden while the light-effect session still stands: a field that loses the keyboard as the
    // dialog goes refreshes the panel from it.
    hide();
}

void AVANZATE::buildOptionsPanel() {
    frame1_ = new QFrame(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setGeometry(margin, margin, 640, twipsToPixels(7995));
    frame1_->setStyleSheet(QStringLiteral("QFrame#Frame1 { background: #000000; border: 1px solid #4f9fe0; border-radius: 8px; }"));
    label3_ = newCaption(frame1_, QStringLiteral("Label3"), QString(), QRect(12, 8, 616, 30));
    label3_->setAlignment(Qt::AlignCenter);
    label3_->setStyleSheet(QStringLiteral("color: #ffb32e; background: transparent; font-weight: bold; font-size: 14pt;"));
    buildAndMask(frame1_);
    check2_ = new QCheckBox(frame1_);
    check2_->setObjectName(QStringLiteral("Check2"));
    check2_->setGeometry(22, 248, 300, 22);
    connect(check2_, &QCheckBox::toggled, this,
            [this](bool ticked) { services_.state.pendingLink.LAMPEGGIO = ticked ? 1 : 0; });
    frame5_ = newPanel(frame1_, QStringLiteral("Frame5"), QRect(12, 274, 616, 34));
    check5_ = new QCheckBox(frame5_);
    check5_->setObjectName(QStringLiteral("Check5"));
    check5_->setGeometry(10, 6, 596, 22);
    connect(check5_, &QCheckBox::clicked, this, &AVANZATE::Check5_Click);
    captionNames(*frame5_, *check5_);
    buildValuePanels(frame1_);
    // The OK button is placed 46 px above the bottom of Frame1, at its right side.
    PictureButton* ok = newOk(frame1_, 0, QRect(520, frame1_->height() - 46, 100, 34));
    connect(ok, &PictureButton::clicked, this, [this] { Label29_Click(0); });
}

void AVANZATE::buildAndMask(QFrame* frame) {
    frame3_ = newPanel(frame, QStringLiteral("Frame3"), QRect(12, 44, 616, 198));
    label1_ = newCaption(frame3_, QStringLiteral("Label1"), QString(), QRect(10, 4, 596, 36));
    label1_->setWordWrap(true);
    option1_ = new QRadioButton(frame3_);
    option1_->setObjectName(QStringLiteral("Option1"));
    option1_->setGeometry(10, 44, 596, 22);
    option2_ = new QRadioButton(frame3_);
    option2_->setObjectName(QStringLiteral("Option2"));
    option2_->setGeometry(10, 68, 596, 22);
    option1_->setChecked(true);
    for (int k = 1; k <= 8; ++k) {
        auto* box = new QCheckBox(frame3_);
        box->setObjectName(controlArrayName("Check4", k));
        // Two columns of four boxes: k 1 to 4 on the left at x 20, k 5 to 8 on the right at x 316.
        // The row y is 98 + ((k - 1) % 4) x 24, so k = 6 sits at 316, 122.
        box->setGeometry(k <= 4 ? 20 : 316, 98 + ((k - 1) % 4) * 24, 290, 22);
        check4_[static_cast<std::size_t>(k)] = box;
    }
}

QLineEdit* AVANZATE::newNumberBox(QWidget* parent, const QString& name, const QRect& place,
                                  const NumberField& field) {
    QLineEdit* box = newValueBox(parent, name, place);
    installNumberBox(*box, field, services_.texts.language());
    return box;
}

void AVANZATE::buildValuePanels(QFrame* frame) {
    // Frame4, Frame6 and Frame7 share this area; PREPARA_PAGINA_AVANZATE shows the one the page
    // needs, or moves Frame4 when it shows together with another.
    const QRect area(12, 318, 616, 112);
    frame4_ = newPanel(frame, QStringLiteral("Frame4"), area);
    label5_ = newCaption(frame4_, QStringLiteral("Label5"), QString(), QRect(10, 12, 440, 24));
    text2_ = newNumberBox(frame4_, QStringLiteral("Text2"), QRect(460, 10, 90, 28), onOffValueField);
    label4_ = newCaption(frame4_, QStringLiteral("Label4"), QString(), QRect(10, 60, 440, 24));
    text1_ = newNumberBox(frame4_, QStringLiteral("Text1"), QRect(460, 58, 90, 28), onOffValueField);
    for (QLineEdit* box : {text1_, text2_}) {
        settleOnLeave(box, clampOnOffValue);
    }
    captionNames(*label5_, *text2_);
    captionNames(*label4_, *text1_);

    frame6_ = newPanel(frame, QStringLiteral("Frame6"), area);
    // PREPARA_PAGINA_AVANZATE looks this caption up by the object name "Labe6", so the two must
    // stay alike.
    QLabel* sourceCaption = newCaption(frame6_, QStringLiteral("Labe6"), QString(), QRect(10, 8, 596, 24));
    combo2_ = new QComboBox(frame6_);
    combo2_->setObjectName(QStringLiteral("Combo2"));
    combo2_->setGeometry(10, 36, 596, 28);
    connect(combo2_, &QComboBox::activated, this, &AVANZATE::Combo2_Click);
    captionNames(*sourceCaption, *combo2_);
    label12_ = newCaption(frame6_, QStringLiteral("Label12"), QStringLiteral("FORZA CANALE TWB  ---->"),
                          QRect(10, 76, 260, 24));
    // The channel typed is the one the link stores: the box refuses what is no channel of the bridge
    // and never changes what it holds by itself.
    text4_ = newNumberBox(frame6_, QStringLiteral("Text4"), QRect(280, 74, 80, 28), serviceChannelField);
    captionNames(*label12_, *text4_);
    // The bridge entry of the source list names the channel the box holds.
    connect(text4_, &QLineEdit::textChanged, this, [this](const QString& channel) {
        // Item 0 of the source list is rewritten from the box at each change; an empty list is
        // left alone.
        if (combo2_->count() > 0) {
            combo2_->setItemText(0, bridgeEntryText(channel.trimmed()));
        }
    });

    frame7_ = newPanel(frame, QStringLiteral("Frame7"), area);
    shape9_ = new QFrame(frame7_);
    shape9_->setObjectName(QStringLiteral("Shape9"));
    shape9_->setStyleSheet(QStringLiteral("border: 2px solid #ffb32e; background: transparent;"));
    shape9_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label6_ = newCaption(frame7_, QStringLiteral("Label6"), QString(), QRect(10, 14, 380, 24));
    label8_ = newCaption(frame7_, QStringLiteral("Label8"), QString(), QRect(10, 64, 380, 24));
    // The thresholds are shown, and changed by the buttons only.
    text7_ = newValueBox(frame7_, QStringLiteral("Text7"), QRect(396, 12, 100, 28));
    text8_ = newValueBox(frame7_, QStringLiteral("Text8"), QRect(396, 62, 100, 28));
    text7_->setReadOnly(true);
    text8_->setReadOnly(true);
    for (int i = 0; i < 4; ++i) {
        // Even indexes are "+" and odd ones "-", and 0 and 1 are the upper row while 2 and 3 are
        // the lower. This matches pressThreshold's buttons: 0 on +, 1 on -, 2 off +, 3 off -.
        auto* button = new QPushButton(i % 2 == 0 ? QStringLiteral("+") : QStringLiteral("-"), frame7_);
        button->setObjectName(controlArrayName("Command1", i));
        button->setGeometry(506 + (i % 2) * 48, i < 2 ? 12 : 62, 42, 28);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        command1_[static_cast<std::size_t>(i)] = button;
    }
    // A threshold is not typed: its caption gives the keyboard to the first of the buttons that
    // change it.
    captionNames(*label6_, *command1_[0]);
    captionNames(*label8_, *command1_[2]);
    // A threshold's box only shows it: a click on it gives the keyboard to its "+", as its caption does.
    showsValueOnly(*text7_, command1_[0]);
    showsValueOnly(*text8_, command1_[2]);

    frame10_ = newPanel(frame, QStringLiteral("Frame10"), QRect(12, 436, 616, 40));
    QLabel* voltageCaption = newCaption(frame10_, QStringLiteral("Label10"), QString(), QRect(10, 8, 380, 24));
    text3_ = newNumberBox(frame10_, QStringLiteral("Text3"), QRect(396, 6, 100, 28), voltageField);
    // setText does not emit textEdited, so the opening voltage does not run changeVoltage here.
    text3_->setText(QString::number(openingVoltage));
    captionNames(*voltageCaption, *text3_);
    captionNames(*frame10_, *text3_);
    // textEdited fires only for the user's typing, so corrections made by settleVoltage do not
    // come back through here.
    connect(text3_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The step follows the voltage as it will settle; the rows show the thresholds as OK stores
        // them at the new step.
        changeVoltage(text, services_.state.advancedOptions);
        showThresholds();
    });
    connect(text3_, &QLineEdit::editingFinished, this, [this] { settleVoltage(); });

    // The note of a thermostat's bridge channel stands below the source list, where the mains voltage
    // of a power page stands, and on beside the OK button: nothing that takes the keyboard lies under it.
    frame9_ = newPanel(frame, QStringLiteral("Frame9"), QRect(12, 436, 500, frame->height() - 443));
    label2_ = newCaption(frame9_, QStringLiteral("Label2"), QString(),
                         QRect(10, 4, frame9_->width() - 20, frame9_->height() - 8));
    label2_->setWordWrap(true);
    label2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void AVANZATE::PREPARA_PAGINA_AVANZATE() {
    const InterfaceTexts& texts = services_.texts;
    ProgramState& state = services_.state;
    check2_->hide();
    option1_->setText(texts.text(195));
    option2_->setText(texts.text(196));
    label1_->setText(texts.text(197));
    label3_->setText(texts.text(198));
    frame6_->findChild<QLabel*>(QStringLiteral("Labe6"))->setText(texts.text(201));
    frame10_->findChild<QLabel*>(QStringLiteral("Label10"))->setText(texts.text(200));
    check2_->setText(texts.text(199));
    // Every panel and row is first reset to hidden or to its default caption, so nothing shown for
    // one page carries into another.
    for (QFrame* frame : {frame4_, frame6_, frame7_, frame9_, frame10_}) {
        frame->hide();
    }
    text4_->hide();
    label12_->hide();
    text1_->show();
    label4_->show();
    text2_->show();
    label5_->show();
    label4_->setText(QStringLiteral("Usa questo valore di spegnimento"));
    label5_->setText(QStringLiteral("Usa questo valore di accensione"));

    // panels_ decides what shows. showThresholds, Command1_Click, loadControls and readControls
    // read it later.
    panels_ = advancedPanels(state.pendingLink, state.link.LINK_CORRENTE, context_);
    const int page = state.pendingLink.TIPO_PAGINA_AVANZATE;
    if (page == 1) {
        showOnOffRows();
    }
    if (panels_.source) {
        const ElencoSorgenti sources = ELENCO_ANALOGICI(
            services_.database, services_.dialogs,
            {state.pendingLink.OPZIONE_GIA_SCELTA, context_.ID_COMANDO, state.link.LINK_CORRENTE.LINK_ID_RX,
             state.link.LINK_CORRENTE.LINK_ID_TX},
            texts);
        // The free channel the source list found is kept in the pending link as well as the list
        // entries.
        state.pendingLink.CANALE_LIBERO = sources.CANALE_LIBERO;
        combo2_->clear();
        for (const VoceSorgente& entry : sources.voci) {
            // Each entry carries its key as item data; Combo2_Click reads it back.
            combo2_->addItem(entry.testo, QVariant::fromValue<qint64>(entry.chiave));
        }
    }
    if (panels_.thresholdKind) {
        PREPARA_SOGLIE(*panels_.thresholdKind, state.pendingLink, state.link.LINK_CORRENTE, state.advancedOptions,
                       texts);
        showThresholds();
    }
    // An indicator or serial-output user shows its values on any page: above a page panel that
    // shares their place, in the room of the AND mask it never has.
    const bool abovePagePanel = panels_.onOffValues && (panels_.source || panels_.thresholds);
    // With a source or threshold panel also shown, Frame4 moves up to y 44, where the AND mask
    // would be; otherwise it keeps y 318 in the shared area. fullScreen_ maps the design point to
    // the current scale.
    frame4_->move(fullScreen_.place(QPoint(12, abovePagePanel ? 44 : 318)));
    frame4_->setVisible(panels_.onOffValues);
    frame6_->setVisible(panels_.source);
    frame7_->setVisible(panels_.thresholds);
    frame10_->setVisible(panels_.voltage);
    frame3_->setVisible(panels_.andMask);
    frame5_->setVisible(panels_.event);
    check2_->setVisible(panels_.blink);
    // No source is chosen at opening: the placeholder text shows until one is picked.
    combo2_->setCurrentIndex(-1);
    combo2_->setPlaceholderText(texts.text(233));

    frame1_->setVisible(panels_.options);
    frame8_->setVisible(panels_.effect != EffectPage::None);
    if (panels_.effect != EffectPage::None) {
        frame8_->preparePage(panels_.effect);
        if (context_.gruppo) {
            frame8_->setForcingNote(QStringLiteral("Il colore non viene inviato alla lampada: il collegamento comanda "
                                                   "un gruppo di utilizzatori"));
        }
    }
    // The design size follows the top panel that shows: the 640 px options frame gives 648 px.
    const QWidget* shown = panels_.options ? static_cast<QWidget*>(frame1_) : frame8_;
    fullScreen_.setDesignSize(*this, QSize(shown->width() + 2 * margin, shown->height() + 2 * margin));
}

void AVANZATE::showOnOffRows() {
    const PendingLinkState& options = services_.state.pendingLink;
    const OnOffRows rows = onOffRows(options.INVERTITO, options.SOLO_ACCENDE, options.SOLO_SPEGNE, options.PASSO_PASSO);
    // The row visibility and captions come from onOffRows.
    text2_->setVisible(rows.upperShown);
    label5_->setVisible(rows.upperShown);
    text1_->setVisible(rows.lowerShown);
    label4_->setVisible(rows.lowerShown);
    label5_->setText(rows.upperCaption);
    label4_->setText(rows.lowerCaption);
}

void AVANZATE::showThresholds() {
    if (!panels_.thresholdKind) {
        return;
    }
    const ThresholdKind kind = *panels_.thresholdKind;
    const Thresholds values = currentThresholds(kind, services_.state.advancedOptions);
    text7_->setText(thresholdText(values.on));
    text8_->setText(thresholdText(values.off));
    const ThresholdCaptions captions =
        thresholdCaptions(kind, services_.state.pendingLink.INVERTITO == u"1");
    label6_->setText(services_.texts.text(captions.upperEntry));
    label8_->setText(services_.texts.text(captions.lowerEntry));
    // The outline sits on the upper row at y 4 when frameTop is 120, and on the lower row at y 54
    // otherwise. Its 44 px height spans the row's 28 px box at y 12 or 62.
    shape9_->setGeometry(4, captions.frameTop == 120 ? 4 : 54, 604, 44);
}

void AVANZATE::loadControls() {
    ProgramState& state = services_.state;
    // loadAdvancedControls reads the database and state; the rest of this method only copies its
    // result into the controls.
    loaded_ = loadAdvancedControls(services_.database, state, context_);
    check5_->setText(services_.texts.text(256));
    text1_->setText(loaded_.text1);
    text2_->setText(loaded_.text2);
    (loaded_.option1 ? option1_ : option2_)->setChecked(true);
    for (int k = 1; k <= 8; ++k) {
        QCheckBox* box = check4_[static_cast<std::size_t>(k)];
        box->setChecked(loaded_.check4[static_cast<std::size_t>(k - 1)]);
        // A box without an entry keeps its empty caption and stays enabled.
        if (const std::optional<AndMaskBox>& caption = loaded_.andBoxes[static_cast<std::size_t>(k - 1)]) {
            box->setText(caption->caption);
            box->setEnabled(caption->enabled);
        }
    }
    // The caption over the outputs names the first of them that can be ticked.
    for (int k = 1; k <= 8; ++k) {
        if (check4_[static_cast<std::size_t>(k)]->isEnabled()) {
            captionNames(*label1_, *check4_[static_cast<std::size_t>(k)]);
            break;
        }
    }
    {
        // Blocked so that loading does not run the toggled handler, which would rewrite LAMPEGGIO
        // in the pending link.
        const QSignalBlocker block(check2_);
        check2_->setChecked(loaded_.check2);
    }
    // setChecked does not emit clicked, so a loaded tick runs Check5_Click by hand to be checked
    // against the link like a user's tick.
    check5_->setChecked(loaded_.check5);
    if (loaded_.check5) {
        Check5_Click(true);
    }
    if (panels_.effect != EffectPage::None) {
        session_->open(panels_.effect, loaded_.effectFields, loaded_.converted);
        frame8_->setChannelEvents(loaded_.check1);
        frame8_->setUseLastSwitchOn(loaded_.check3);
        frame8_->refresh();
    }
    // Taken after every control is loaded, so reject asks only about changes made after opening.
    typedAtOpening_ = typedValues();
}

void AVANZATE::Check5_Click(bool ticked) {
    // A refused tick shows message 215/216 and is taken back; unticking is never checked.
    if (ticked && eventOnOwnChangeRefused(services_.state.link.LINK_CORRENTE)) {
        services_.dialogs.message(services_.texts.text(215), services_.texts.text(216));
        check5_->setChecked(false);
    }
}

void AVANZATE::Combo2_Click(int index) {
    if (index < 0) {
        return;
    }
    const qint64 key = combo2_->itemData(index).toLongLong();
    // The first choice of the bridge writes its channel rows into the project. A project that cannot
    // take them says why, and the choice is undone: the list shows the source chosen before.
    const PendingLinkState before = services_.state.pendingLink;
    SourceChoice choice;
    if (!showingSaveErrors(services_.dialogs, services_.texts, services_.database, [&] {
            choice = chooseSourceInProject(services_.database, services_.state, key, context_.MODO_ASSISTENZA);
        })) {
        // A failed choice puts back the earlier pending link and the previously chosen entry.
        services_.state.pendingLink = before;
        combo2_->setCurrentIndex(chosenSource_);
        return;
    }
    // Any accepted choice hides the thermostat note; only a bridge choice with showNote shows it
    // again.
    frame9_->hide();
    chosenSource_ = index;
    if (!choice.bridge) {
        return;
    }
    text4_->setVisible(choice.showChannelBox);
    label12_->setVisible(choice.showChannelBox);
    // The channel offered, once: a channel typed over it stays through any other choice.
    if (!channelGiven_) {
        text4_->setText(choice.channelText);
        channelGiven_ = true;
    }
    if (choice.showNote) {
        label2_->setText(bridgeThermostatNote());
        frame9_->show();
        frame9_->raise();
    }
}

void AVANZATE::Command1_Click(int index) {
    // Buttons do nothing on a page without thresholds.
    if (!panels_.thresholdKind) {
        return;
    }
    pressThresholdButton(*panels_.thresholdKind, index, services_.state.pendingLink, services_.state.advancedOptions);
    showThresholds();
}

void AVANZATE::forceColour(Rgb colour) {
    // With the bus closed nothing is sent and no note is shown.
    if (!services_.link.isOpen()) {
        return;
    }
    const LinkCorrente& link = services_.state.link.LINK_CORRENTE;
    const QList<QByteArray> frames =
        forcingFrames(services_.state.pendingLink.TIPO_PAGINA_AVANZATE, link.LINK_ID_RX, link.LINK_NUMERO_USCITA, colour);
    // No frames means the colour cannot reach the lamp; the note tells why, by whether the link
    // commands a group.
    if (frames.isEmpty()) {
        frame8_->setForcingNote(context_.gruppo
                                    ? QStringLiteral("Il colore non viene inviato alla lampada: il collegamento "
                                                     "comanda un gruppo di utilizzatori")
                                    : QStringLiteral("Il colore non viene inviato alla lampada: l'uscita non ha un "
                                                     "indirizzo o un canale che il modulo accetti"));
        return;
    }
    sender_->send(frames);
}

AdvancedControls AVANZATE::readControls() const {
    AdvancedControls controls;
    controls.text1 = text1_->text();
    controls.text2 = text2_->text();
    controls.option1 = option1_->isChecked();
    for (int k = 1; k <= 8; ++k) {
        controls.check4[static_cast<std::size_t>(k - 1)] = check4_[static_cast<std::size_t>(k)]->isChecked();
    }
    controls.check2 = check2_->isChecked();
    controls.check5 = check5_->isChecked();
    // The last switch-on tick counts only when an effect page shows.
    controls.check3 = panels_.effect != EffectPage::None && frame8_->useLastSwitchOn();
    controls.text4 = text4_->text();
    // isHidden reports the box's own hidden state, not its parents', so this stays true while
    // Frame6 or the dialog is hidden.
    controls.channelBoxShown = !text4_->isHidden();
    controls.effectFields = session_->fields();
    controls.check1 = frame8_->channelEvents();
    return controls;
}

QStringList AVANZATE::typedValues() const {
    // The four number boxes and the effect fields; reject compares them with typedAtOpening_.
    return QStringList{text1_->text(), text2_->text(), text3_->text(), text4_->text()} + session_->fields();
}

void AVANZATE::settleVoltage() {
    // Only a voltage typed out of range changes anything: the step is also the temperature pages'.
    const QString settled = clampVoltage(text3_->text());
    // An in-range voltage was already applied by textEdited. The settled text is the one
    // changeVoltage returns, and it is written without signals.
    if (settled != text3_->text()) {
        correctBox(text3_, changeVoltage(settled, services_.state.advancedOptions));
        showThresholds();
    }
}

void AVANZATE::Label29_Click(int index) {
    // A colour code half typed is not dropped without a word: the dialog stays open to finish it.
    if (index == 1 && frame8_->tellUnfinishedCode()) {
        return;
    }
    // OK takes the number boxes as they settle, as if the one being typed in had been left first.
    correctBox(text1_, clampOnOffValue(text1_->text()));
    correctBox(text2_, clampOnOffValue(text2_->text()));
    settleVoltage();
    ProgramState& state = services_.state;
    const AdvancedCommit commit = commitAdvancedOptions(index, readControls(), state.link, state.pendingLink,
                                                        state.advancedOptions, services_.dialogs, services_.texts);
    // A commit that does not close leaves the dialog open with its controls as they are.
    if (!commit.closes) {
        return;
    }
    outcome_ = commit;
    committed_ = true;
    // run can confirm before exec; the dialog is then not shown, so done is skipped, and
    // committed_ keeps exec from running.
    if (isVisible()) {
        done(QDialog::Accepted);
    }
}

AdvancedCommit AVANZATE::run(Opening opening) {
    // With automatic confirmation on a mode opening, the effect panel's confirmation runs at once
    // and the dialog never shows.
    if (opening == Opening::ForMode && services_.state.pendingLink.CONFERMA_AUTOMATICA) {
        Label29_Click(1);
    }
    if (!committed_) {
        exec();
    }
    services_.state.session.RICEZIONE_SOSPESA = QStringLiteral("NO");
    return outcome_;
}

void AVANZATE::reject() {
    // After a commit, closing does not restore the opening state.
    if (committed_) {
        return;
    }
    // What was typed here is not let go without a word. No, which Enter and Escape also give, keeps
    // the dialog open with the values typed.
    if (typedValues() != typedAtOpening_ &&
        services_.dialogs.message(services_.texts.text(128), attenzioneTitle, DialogService::Buttons::YesNo,
                                  DialogService::Icon::None, DialogService::Answer::No) != DialogService::Answer::Yes) {
        return;
    }
    ProgramState& state = services_.state;
    // The three states return to how they stood at construction before leaveAdvancedOptions runs
    // on them.
    state.link = opened_.link;
    state.pendingLink = opened_.pendingLink;
    state.advancedOptions = opened_.advancedOptions;
    leaveAdvancedOptions(state.pendingLink, state.link.LINK_CORRENTE);
    QDialog::reject();
}

void AVANZATE::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter confirms the panel that shows: the options OK (0) or the effect confirmation (1).
        Label29_Click(frame1_->isVisible() ? 0 : 1);
        return;
    }
    QDialog::keyPressEvent(event);
}

void AVANZATE::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // On each activation the full-screen layout is applied again; the effect panel is rescaled
    // only in full screen.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        const DisplayState& display = services_.state.display;
        fullScreen_.activated(*this, display);
        if (display.SCHERMO_INTERO) {
            frame8_->setScale(fullScreen_.scaleX(), fullScreen_.scaleY());
        }
    }
}

} // namespace quendel
