/*
 * Holds one light-effect editor page: its field texts, the selection, the MAX/MIN/START row the
 * colour controls act on, the code box, and what the highlight, bars and sliders show. It turns
 * pointer, slider and keyboard events into field writes. Every field change goes through
 * writeField, which applies effectFieldRule and refreshes the ramp captions for timing fields.
 * Colours go into the chosen row through SCRIVI_COLORE_CAMPIONE and out through
 * MOSTRA_E_INVIA_COLORE. The box point, lock and restore flags, saved colour, base and level
 * factor live in the shared LightEffectMemory, and while COLORE_BLOCCATO is "SI" pointer moves
 * preview nothing.
 */
#include "links/light_effect_session.h"

#include <utility>

namespace quendel {
namespace {

bool isLevelField(int index) {
    const effect::Field field = effect::fieldOf(index);
    return field == effect::Max || field == effect::Min || field == effect::Start;
}

// The field of the MAX, MIN or START row (1, 2, 3) in each channel.
effect::Field fieldOfRow(int row) {
    return row == 1 ? effect::Max : row == 2 ? effect::Min : effect::Start;
}

// These four fields alter a ramp duration, which is why writeField recomputes the captions for
// them.
bool isTimingField(int index) {
    const effect::Field field = effect::fieldOf(index);
    return field == effect::TempoFirst || field == effect::TempoSecond || field == effect::StepFirst ||
           field == effect::StepSecond;
}

// The top of the connector bar Shape15 beside the MAX, MIN or START row (1, 2, 3).
int swatchBarTopOf(int row) {
    return row == 1 ? 1680 : row == 2 ? 2180 : 2760;
}

} // namespace

SelectionHighlight EVIDENZIA_SELEZIONE(int selection) {
    SelectionHighlight highlight;
    if (selection >= 1 && selection <= 3) {
        highlight.swatchBarTop = swatchBarTopOf(selection);
        return highlight;
    }
    const std::optional<int> channel = channelOfSelection(selection);
    if (!channel) {
        return highlight;
    }
    const int k = *channel;
    const int c = k == 0 ? 850 : k == 1 ? 1800 : 2750;
    const int m = k == 0 ? 240 : k == 1 ? 1300 : 2250;
    const int e = k == 0 ? 540 : k == 1 ? 1500 : 2450;
    highlight.pairFrame = k;
    highlight.speedSliders = true;
    if (!isSecondPairSelection(selection)) {
        highlight.pairFrameHeight = 1695;
        highlight.line8 = QLine(c, 5000, c, 5760);
        highlight.line7 = QLine(c, 5760, 7200, 5760);
        highlight.line6 = QLine(7200, 5760, 7200, 6000);
    } else {
        highlight.pairFrameHeight = 750;
        highlight.secondFrame = k;
        highlight.line5Shown = true;
        highlight.line5 = QLine(m, 3720, e, 3720);
        highlight.line8 = QLine(m, 3720, m, 5760);
        highlight.line7 = QLine(m, 5760, 3700, 5760);
        highlight.line6 = QLine(3700, 5760, 3700, 6000);
        highlight.secondPairLines = true;
        highlight.line11 = QLine(c, 4980, c, 5460);
        highlight.line9 = QLine(c, 5460, 10680, 5460);
    }
    return highlight;
}

// The memory is kept by reference and must outlive the session; with an empty callback
// MOSTRA_E_INVIA_COLORE only sets the bar colour.
LightEffectSession::LightEffectSession(LightEffectMemory& memory, ColourSink forceColour)
    : memory_(memory), forceColour_(std::move(forceColour)) {}

// Every field passes through writeField, so texts meet effectFieldRule, and a short list leaves
// the rest empty. No ramps are computed yet, since selection_ is 0. On the RGB page the MAX swatch
// is then clicked, which saves and shows its colour without writing fields.
void LightEffectSession::open(EffectPage page, const QStringList& fields,
                              const std::array<bool, effect::valueCount>& converted) {
    page_ = page;
    selection_ = 0;
    colourRow_ = 1;
    colourRowInView_ = false;
    cursoriIndipendenti_ = QStringLiteral("N0");
    codiceAutomatico_ = true;
    codeBlack_ = false;
    clickedField_ = -1;
    highlight_ = EVIDENZIA_SELEZIONE(0);
    shape15Shown_ = false;
    slider1Shown_ = false;
    markersShown_ = false;
    savedRow_ = 0;
    rampCaptions_ = {};
    for (int i = 0; i < effect::valueCount; ++i) {
        writeField(i, i < fields.size() ? fields.at(i) : QString());
    }
    converted_ = converted;
    if (page == EffectPage::Rgb) {
        clickSwatch(1);
    }
}

void LightEffectSession::writeField(int index, const QString& text) {
    if (index < 0 || index >= effect::valueCount) {
        return;
    }
    fields_[index] = effectFieldRule(index, text);
    if (isTimingField(index)) {
        CALCOLA_DURATE_RAMPE();
    }
}

void LightEffectSession::setFieldText(int index, const QString& text) {
    writeField(index, text);
    if (isLevelField(index)) {
        chooseColourRowOfField(index);
        colourRowInView_ = false;
        showColourRowValues();
        // The bar joins the row typed into to the colour box that now shows it, and a colour previewed
        // in the box from here on is undone to what the row holds now.
        shape15Shown_ = true;
        SALVA_COLORE_CAMPIONE();
    }
}

// Nothing happens without a preset; otherwise its first valueCount entries are read, so a preset
// must hold at least that many.
void LightEffectSession::choosePreset(int n) {
    if (const std::optional<QStringList> preset = CARICA_PRESET_EFFETTO(n)) {
        for (int i = 0; i < effect::valueCount; ++i) {
            writeField(i, preset->at(i));
        }
        colourRowInView_ = false;
        showColourRowValues();
    }
}

// selectField resets the view and selection first; the row choice then acts only on level fields
// and the toggle only on flag fields.
void LightEffectSession::clickField(int index) {
    if (selectField(index)) {
        chooseColourRowOfField(index);
        clickEffectFlag(fields_, index, page_ == EffectPage::Rgb);
    }
}

// Re-clicks the row's swatch unless it is both selected and still shown.
void LightEffectSession::showColourRow() {
    if (selection_ != colourRow_ || !colourRowInView_) {
        clickSwatch(colourRow_);
    }
}

void LightEffectSession::chooseColourRow(int row) {
    if (row >= 1 && row <= 3) {
        colourRow_ = row;
        showColourRowCode();
    }
}

void LightEffectSession::showColourRowCode() {
    if (page_ != EffectPage::None) {
        code_ = colourCode(swatchRowColour(fields_, colourRow_, page_ == EffectPage::Dimmer).value_or(Rgb{}));
    }
}

void LightEffectSession::chooseColourRowOfField(int index) {
    if (index < 0 || index >= effect::valueCount) {
        return;
    }
    switch (effect::fieldOf(index)) {
    case effect::Max:
        chooseColourRow(1);
        break;
    case effect::Min:
        chooseColourRow(2);
        break;
    case effect::Start:
        chooseColourRow(3);
        break;
    default:
        break;
    }
}

void LightEffectSession::setFlagField(int index, bool yes) {
    if (selectField(index)) {
        setEffectFlag(fields_, index, yes, page_ == EffectPage::Rgb);
    }
}

// Every valid click locks the box (grey 79, 79, 79, pointer moves ignored) and hides the markers,
// bar and level slider. Only timing fields change the selection; other clicks keep the earlier
// highlight and captions. Slider places follow the clicked field: a second-pair field spreads them
// to 280 and 7450 and lets them move apart ("SI").
bool LightEffectSession::selectField(int index) {
    if (index < 0 || index >= effect::valueCount) {
        return false;
    }
    markersShown_ = false;
    shape15Shown_ = false;
    colourRowInView_ = false;
    memory_.COLORE_BLOCCATO = QStringLiteral("SI");
    slider1Shown_ = false;
    setColourBox({79, 79, 79});
    clickedField_ = index;
    if (const std::optional<int> selection = selectionForField(index)) {
        selection_ = *selection;
        showHighlight();
        // The captions under the speed sliders tell the ramps of the pair now selected.
        CALCOLA_DURATE_RAMPE();
    }
    sliderLefts_ = {480, 7320};
    cursoriIndipendenti_ = QStringLiteral("N0");
    if (isSecondPairSelection(selectionForField(index).value_or(0))) {
        sliderLefts_ = {280, 7450};
        cursoriIndipendenti_ = QStringLiteral("SI");
    }
    return true;
}

// speedSliderMoved acts only between this press and the release.
void LightEffectSession::speedSliderPressed() {
    memory_.STATO_MOUSE_CURSORE = QStringLiteral("GIU");
}

void LightEffectSession::speedSliderReleased() {
    memory_.STATO_MOUSE_CURSORE = QStringLiteral("SU");
}

// Both pairs are computed on a copy, then the channel's four timing fields are written through
// writeField. Joined sliders ("N0") set both pairs, independent ones only the moved slider's pair.
void LightEffectSession::speedSliderMoved(int slider, int value) {
    if (memory_.STATO_MOUSE_CURSORE != u"GIU" || slider < 0 || slider > 1) {
        return;
    }
    if (const std::optional<int> channel = channelOfSelection(selection_)) {
        QStringList written = fields_;
        const bool joined = cursoriIndipendenti_ == u"N0";
        for (int pair = 0; pair < 2; ++pair) {
            if (joined || pair == slider) {
                applySpeedSlider(written, *channel, pair, value);
            }
        }
        for (const effect::Field field :
             {effect::TempoFirst, effect::StepFirst, effect::TempoSecond, effect::StepSecond}) {
            const int i = effect::index(*channel, field);
            writeField(i, written.at(i));
        }
    }
    CALCOLA_DURATE_RAMPE();
}

// With no pair selected both sliders rest at 1.
std::array<int, 2> LightEffectSession::speedSliderValues() const {
    const std::optional<int> channel = channelOfSelection(selection_);
    if (!channel) {
        return {1, 1};
    }
    return {speedSliderValueOf(fields_, *channel, 0), speedSliderValueOf(fields_, *channel, 1)};
}

// DURATA_RAMPA is left holding the second pair's duration; with no pair selected the old captions
// stay.
void LightEffectSession::CALCOLA_DURATE_RAMPE() {
    const std::optional<int> channel = channelOfSelection(selection_);
    if (!channel) {
        return;
    }
    for (int pair = 0; pair < 2; ++pair) {
        memory_.DURATA_RAMPA = rampDuration(fields_, *channel, pair);
        rampCaptions_[static_cast<std::size_t>(pair)] = rampCaption(memory_.DURATA_RAMPA);
    }
}

void LightEffectSession::showHighlight() {
    highlight_ = EVIDENZIA_SELEZIONE(selection_);
    shape15Shown_ = highlight_.swatchBarTop >= 0;
}

// The row is chosen before SALVA_COLORE_CAMPIONE so the colour saved for restoring is this row's
// own. Unlocking and making the code automatic let box moves preview into this row.
void LightEffectSession::clickSwatch(int n) {
    if (n < 1 || n > 3 || page_ == EffectPage::None) {
        return;
    }
    selection_ = n;
    chooseColourRow(n);
    memory_.COLORE_BLOCCATO = QStringLiteral("NO");
    codiceAutomatico_ = true;
    showHighlight();
    SALVA_COLORE_CAMPIONE();
    showColourRowValues();
    MOSTRA_E_INVIA_COLORE(colourRowColour());
    if (page_ == EffectPage::Rgb) {
        markersShown_ = true;
    }
    colourRowInView_ = true;
}

// On the RGB page the row is chosen first so the typed code lands in it.
void LightEffectSession::typedOnBand(int row, const QString& text) {
    if (row < 1 || row > 3) {
        return;
    }
    if (page_ == EffectPage::Rgb) {
        chooseColourRow(row);
        colourCodeTyped(text);
    } else if (page_ == EffectPage::Dimmer) {
        // The level slider beside the rows moves to the level typed (the field's own way), so that a
        // click on it goes on from there and not from the level the row held before.
        setFieldText(effect::index(0, fieldOfRow(row)), text);
    }
}

// Other pages validate like red's MAX field, or by a default-built NumberField when
// effectNumberField has none.
NumberField LightEffectSession::bandField() const {
    if (page_ == EffectPage::Rgb) {
        return colourCodeField;
    }
    return effectNumberField(effect::index(0, effect::Max)).value_or(NumberField{});
}

// The RGB page shows the chosen row's code whatever row is asked.
QString LightEffectSession::bandText(int row) const {
    if (page_ == EffectPage::Rgb) {
        return code_;
    }
    return row >= 1 && row <= 3 ? fields_.at(effect::index(0, fieldOfRow(row))) : QString();
}

// The point is stored before the lock test, so repeats at the latest point are dropped even while
// locked. Unlocked, the colour is kept for colourBoxClicked, marked unrestored for
// panelPointerMoved, written into the row and sent.
void LightEffectSession::colourBoxMoved(int x, int y) {
    if (page_ != EffectPage::Rgb || (x == memory_.ULTIMA_X_COLORE && y == memory_.ULTIMA_Y_COLORE)) {
        return;
    }
    memory_.ULTIMA_X_COLORE = x;
    memory_.ULTIMA_Y_COLORE = y;
    if (memory_.COLORE_BLOCCATO == u"SI") {
        return;
    }
    memory_.COLORE_RIPRISTINATO = QStringLiteral("NO");
    const Rgb colour = colourBoxColour(x, y);
    memory_.COLORE_PUNTATO_ROSSO = colour.r;
    memory_.COLORE_PUNTATO_VERDE = colour.g;
    memory_.COLORE_PUNTATO_BLU = colour.b;
    setColourBox(colour);
    AGGIORNA_CODICE_COLORE(colour);
    SCRIVI_COLORE_CAMPIONE(colour);
    MOSTRA_E_INVIA_COLORE(colour);
}

// The pointed colour becomes the base even when locked; an unlocked click also fixes the preview
// by locking and re-basing the level slider.
void LightEffectSession::colourBoxClicked() {
    if (!shape15Shown_) {
        return;
    }
    setBase({memory_.COLORE_PUNTATO_ROSSO, memory_.COLORE_PUNTATO_VERDE, memory_.COLORE_PUNTATO_BLU});
    if (memory_.COLORE_BLOCCATO != u"SI") {
        shape15Shown_ = false;
        IMPOSTA_CURSORE_LIVELLO(base());
        markersShown_ = false;
        memory_.COLORE_BLOCCATO = QStringLiteral("SI");
    }
}

// Runs once per preview, since colourBoxMoved sets COLORE_RIPRISTINATO to "NO"; a locked colour is
// not undone.
void LightEffectSession::panelPointerMoved() {
    if (memory_.COLORE_RIPRISTINATO == u"SI") {
        return;
    }
    memory_.COLORE_RIPRISTINATO = QStringLiteral("SI");
    if (memory_.COLORE_BLOCCATO != u"SI") {
        RIPRISTINA_COLORE_CAMPIONE();
    }
}

void LightEffectSession::panelClicked() {
    selection_ = 0;
    showHighlight();
}

// Value and tip change first, so they update even when levelColour refuses the colour and the rest
// is skipped.
void LightEffectSession::levelSliderScrolled(int value) {
    slider1Value_ = value;
    slider1Tip_ = levelTip(value);
    memory_.COLORE_BLOCCATO = QStringLiteral("SI");
    Rgb colour;
    if (page_ != EffectPage::None) {
        const std::optional<Rgb> level =
            levelColour(value, memory_.FATTORE_LIVELLO, base(), page_ == EffectPage::Dimmer);
        if (!level) {
            return;
        }
        colour = *level;
    }
    setColourBox(colour);
    // The slider sets the row, also after a code was typed whole: the code box shows the row's new
    // code. A code still being typed stays, to be finished.
    if (!colourCodeUnfinished()) {
        code_ = colourCode(colour);
    }
    SCRIVI_COLORE_CAMPIONE(colour);
    MOSTRA_E_INVIA_COLORE(colour);
    markersShown_ = false;
    if (page_ == EffectPage::Rgb) {
        shape15Shown_ = false;
    }
}

void LightEffectSession::colourCodeClicked() {
    takeCodeTyping();
    slider1Shown_ = false;
}

void LightEffectSession::colourCodeReached() {
    takeCodeTyping();
}

// showColourRow may run clickSwatch, which unlocks and makes the code automatic; both are set back
// afterwards so typing wins.
void LightEffectSession::takeCodeTyping() {
    if (page_ == EffectPage::Rgb) {
        showColourRow();
    }
    codeBlack_ = true;
    memory_.COLORE_BLOCCATO = QStringLiteral("SI");
    codiceAutomatico_ = false;
}

// takeCodeTyping may rewrite code_ from the row, so the typed text is put back after it.
void LightEffectSession::colourCodeTyped(const QString& text) {
    takeCodeTyping();
    const TypedColourCode typed = typedColourCode(text);
    code_ = typed.text;
    if (typed.colour) {
        applyCode(*typed.colour);
    }
}

// The shown code is copied first because takeCodeTyping can replace code_; a text that is not six
// accepted digits changes nothing.
bool LightEffectSession::colourCodeEntered() {
    const QString shown = code_;
    const TypedColourCode typed = typedColourCode(shown);
    if (!typed.colour) {
        return false;
    }
    takeCodeTyping();
    code_ = shown;
    // A code the row holds already (the sixth digit took it) is not sent to the lamp again.
    if (colourRowColour() != typed.colour) {
        applyCode(*typed.colour);
    } else {
        showColourRowValues();
    }
    return true;
}

// True while one to five characters stand hand-typed on the RGB page.
bool LightEffectSession::colourCodeUnfinished() const {
    return page_ == EffectPage::Rgb && !codiceAutomatico_ && !code_.isEmpty() && code_.size() < 6;
}

// showColourRowValues runs between write and send, so box, base and level slider follow the new
// row.
void LightEffectSession::applyCode(Rgb colour) {
    if (page_ == EffectPage::None) {
        return;
    }
    SCRIVI_COLORE_CAMPIONE(colour);
    showColourRowValues();
    MOSTRA_E_INVIA_COLORE(colour);
}

Rgb LightEffectSession::colourRowColour() const {
    return swatchRowColour(fields_, colourRow_, page_ == EffectPage::Dimmer).value_or(Rgb{});
}

// Box, bar colour, code box and level base all take the row's colour before the level slider is
// derived from it.
void LightEffectSession::showColourRowValues() {
    if (page_ == EffectPage::None) {
        return;
    }
    const Rgb colour = colourRowColour();
    setColourBox(colour);
    shape15Colour_ = colour;
    code_ = colourCode(colour);
    setBase(colour);
    // A black row gives the level slider a base of 1, 1, 1 to light it from.
    IMPOSTA_CURSORE_LIVELLO(colour);
}

Rgb LightEffectSession::channelBars() const {
    return page_ == EffectPage::Rgb ? colourRowColour() : Rgb{};
}

std::array<Rgb, 3> LightEffectSession::swatches() const {
    return swatchColours(fields_, page_ == EffectPage::Dimmer);
}

Rgb LightEffectSession::colourBox() const {
    return {memory_.boxRed, memory_.boxGreen, memory_.boxBlue};
}

void LightEffectSession::setColourBox(Rgb colour) {
    memory_.boxRed = colour.r;
    memory_.boxGreen = colour.g;
    memory_.boxBlue = colour.b;
}

void LightEffectSession::setBase(Rgb colour) {
    memory_.BASE_ROSSO = colour.r;
    memory_.BASE_VERDE = colour.g;
    memory_.BASE_BLU = colour.b;
}

Rgb LightEffectSession::base() const {
    return {memory_.BASE_ROSSO, memory_.BASE_VERDE, memory_.BASE_BLU};
}

void LightEffectSession::SCRIVI_COLORE_CAMPIONE(Rgb colour) {
    // The colour row, whatever was clicked since it was chosen (a spot beside the rows takes the
    // selection away, not the row).
    if (page_ == EffectPage::None) {
        return;
    }
    // The row is filled on a copy and its three channels written through writeField and marked
    // unconverted; with colourRow_ 2 the MIN fields of channels 0 to 2 change.
    QStringList written = fields_;
    writeSwatchColour(written, colourRow_, colour);
    for (int channel = 0; channel < 3; ++channel) {
        const int i = effect::index(channel, fieldOfRow(colourRow_));
        writeField(i, written.at(i));
        converted_[static_cast<std::size_t>(i)] = false;
    }
}

// A hand-typed code is not overwritten by colours from the box.
void LightEffectSession::AGGIORNA_CODICE_COLORE(Rgb colour) {
    if (codiceAutomatico_) {
        code_ = colourCode(colour);
    }
}

// The stored base changes only when a black colour became 1, 1, 1.
void LightEffectSession::IMPOSTA_CURSORE_LIVELLO(Rgb colour) {
    slider1Shown_ = true;
    const LevelSlider slider = levelSliderFor(colour);
    if (!(slider.base == colour)) {
        setBase(slider.base);
    }
    slider1Value_ = slider.value;
    memory_.FATTORE_LIVELLO = slider.factor;
}

// Reads all three channels even on the dimmer page, and records the row for
// RIPRISTINA_COLORE_CAMPIONE.
void LightEffectSession::SALVA_COLORE_CAMPIONE() {
    if (const std::optional<Rgb> colour = swatchRowColour(fields_, colourRow_, false)) {
        memory_.SALVATO_ROSSO = colour->r;
        memory_.SALVATO_VERDE = colour->g;
        memory_.SALVATO_BLU = colour->b;
        savedRow_ = colourRow_;
    }
}

int LightEffectSession::swatchBarTop() const {
    return swatchBarTopOf(colourRow_);
}

void LightEffectSession::RIPRISTINA_COLORE_CAMPIONE() {
    const Rgb colour{memory_.SALVATO_ROSSO, memory_.SALVATO_VERDE, memory_.SALVATO_BLU};
    // Only the row whose colour was saved takes it back: the colour saved in an earlier opening (or
    // none at all, at the first) is no row's of this one, which keeps its values.
    if (savedRow_ != colourRow_) {
        // Another row's saved colour is only shown and sent, not written into fields.
        setColourBox(colour);
        shape15Colour_ = colour;
        AGGIORNA_CODICE_COLORE(colour);
        MOSTRA_E_INVIA_COLORE(colour);
        setBase(colour);
        IMPOSTA_CURSORE_LIVELLO(colour);
        return;
    }
    SCRIVI_COLORE_CAMPIONE(colour);
    showColourRowValues();
    MOSTRA_E_INVIA_COLORE(colour);
}

// Outside the RGB page the bar shows red's grey; the callback still gets the full colour.
void LightEffectSession::MOSTRA_E_INVIA_COLORE(Rgb colour) {
    if (page_ == EffectPage::None) {
        return;
    }
    shape15Colour_ = page_ == EffectPage::Rgb ? colour : Rgb{colour.r, colour.r, colour.r};
    if (forceColour_) {
        forceColour_(colour);
    }
}

} // namespace quendel
