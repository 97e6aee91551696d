#pragma once

#include "common/state/advanced_options_state.h"
#include "links/advanced_options.h"
#include "links/light_effect_editor.h"

#include <QLine>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace quendel {

// The selection highlight of the effect panel for a selection: the frames around a channel's
// TEMPO/STEP rows, the connector lines to the speed sliders (twips inside the panel) and whether the
// sliders show.
struct SelectionHighlight {
    int pairFrame = -1;        // channel whose frame Shape20 + k shows, -1 none
    int pairFrameHeight = 1695; // both pairs (1695) or the first only (750)
    int secondFrame = -1;      // channel whose frame Shape23 + k shows, -1 none
    bool speedSliders = false; // Slider2(0), Slider2(1), Label9(0), Label9(1), Line6, Line7, Line8
    QLine line6{7200, 5760, 7200, 6000};
    QLine line7{240, 5760, 7200, 5760};
    QLine line8{240, 3720, 240, 5760};
    bool line5Shown = false;
    QLine line5{240, 3720, 540, 3720};
    bool secondPairLines = false; // Line9, Line10, Line11
    QLine line9{840, 5460, 10680, 5460};
    QLine line10{10680, 5460, 10680, 6060};
    QLine line11{840, 4980, 840, 5460};
    int swatchBarTop = -1; // Shape15 beside the MAX, MIN or START row; -1 not for this selection
};
SelectionHighlight EVIDENZIA_SELEZIONE(int selection);

// The light-effect editor between loading and commit: the 27 fields and their rules, the selection,
// the speed sliders and ramp captions, the swatches, the colour box, the level slider and the colour
// code. Every new colour goes to `forceColour` (live forcing of the user's output); the panel shows
// what this holds.
class LightEffectSession {
public:
    using ColourSink = std::function<void(Rgb)>;

    LightEffectSession(LightEffectMemory& memory, ColourSink forceColour);

    // An opening of the dialog on an effect page: the per-opening state is reset and the fields loaded
    // (through the field rules). On the RGB page the MAX swatch is then selected as by a click, new
    // link or stored: the colour box, the colour code and the lamp show the MAX row, and a colour
    // picked or typed before any swatch is clicked goes into that row.
    void open(EffectPage page, const QStringList& fields, const std::array<bool, effect::valueCount>& converted);

    // Handlers of the panel.
    // The person's typing or pasting in a field: the field rules apply, and a field of the MAX, MIN
    // or START row makes that row the colour row.
    void setFieldText(int index, const QString& text);
    // A preset chosen from the list (CARICA_PRESET_EFFETTO): every field takes its value through the
    // field rules, and the picker shows the colour row's new colour; nothing for a position without a
    // preset. Nothing is sent to the lamp.
    void choosePreset(int n);
    // A click on a field; on a field of the MAX, MIN or START row it makes that row the colour row.
    // (The keyboard only passing a field, by Tab or Shift+Tab, chooses nothing: it would choose each
    // row it passes on its way to the colour code.)
    void clickField(int index);
    // A flag field set from the keyboard: the field is selected as by a click, then set to "SI" or "NO".
    void setFlagField(int index, bool yes);
    void speedSliderPressed();
    void speedSliderReleased();
    // A speed slider dragged (only while pressed) with a pair selected. From the first pair the two
    // are joined: both pairs take the value. From the second they are apart: slider 0 sets the first
    // pair (the switch-on ramp), slider 1 the second (the switch-off ramp), and the other pair keeps
    // what it holds.
    void speedSliderMoved(int slider, int value);
    // A click on a swatch band or on its row's caption, or Space or Enter on the band: 1 MAX, 2 MIN,
    // 3 START; that row becomes the colour row.
    void clickSwatch(int n);
    // Typing while the band of `row` (1 MAX, 2 MIN, 3 START) has the keyboard: `text` is all that was
    // typed there since the band took the keyboard or was pressed, and it is the row's. On the RGB
    // page it is the row's colour code, as if typed into the code box right after a click on the
    // band: the row becomes the colour row, shown as by that click unless it shows so already, the
    // code box shows the text, and a complete code goes into the row and to the lamp. On the dimmer
    // page it is the row's level, as if typed into the row's field.
    void typedOnBand(int row, const QString& text);
    // What typing on a band takes: the colour code's six hexadecimal digits on the RGB page, a level's
    // digits on the dimmer page.
    NumberField bandField() const;
    // What typing on the band of `row` shows now: the colour code on the RGB page, the row's level
    // field on the dimmer page.
    QString bandText(int row) const;
    void colourBoxMoved(int x, int y);             // twips inside the colour box
    void colourBoxClicked();
    void panelPointerMoved();
    void panelClicked();
    void levelSliderScrolled(int value);
    // The colour row is the MAX, MIN or START row the person selected last, however: a click on its
    // swatch band, its caption or one of its fields, Space or Enter on its band, or typing on its band
    // or into one of its fields (MAX at each opening). Every colour chosen goes into it, from the
    // colour box, the level slider or the colour code, whatever else was clicked or passed since.
    // The colour code. Whatever is typed there is read (the keyboard may have stayed in the box over
    // a swatch click, which shows that row's code in it), and a complete code goes into the colour
    // row. Where the colour row is not in view as its band shows it (a click beside the rows, on a
    // field or on a time field, a value typed into one of its fields), it is selected again first, as
    // by a click on its band, so that the box shows the row's code before it is typed over.
    // A click on the box: the box takes typing and the level slider goes.
    void colourCodeClicked();
    // The keyboard reaching the box by Tab or Shift+Tab: the box takes typing, as after a click, but
    // the level slider stays until a code is typed, so that Shift+Tab finds it again where Tab
    // passed it.
    void colourCodeReached();
    void colourCodeTyped(const QString& text);
    // Enter in the box: a complete code is taken into the colour row, as the sixth digit typed does
    // (true); an incomplete one is not (false), and the box keeps it.
    bool colourCodeEntered();
    // A code typed (in the code box, on a band or on the colour box) and not finished: fewer than six
    // digits, which no row has taken. It is told rather than dropped, wherever the dialog would close.
    bool colourCodeUnfinished() const;

    // What the panel shows.
    EffectPage page() const { return page_; }
    const QStringList& fields() const { return fields_; }
    bool converted(int index) const { return converted_.at(static_cast<std::size_t>(index)); }
    int clickedField() const { return clickedField_; }
    int selection() const { return selection_; }
    // The colour row (1 MAX, 2 MIN, 3 START), the one every colour chosen goes into.
    int colourRow() const { return colourRow_; }
    bool slidersIndependent() const { return cursoriIndipendenti_ == u"SI"; }
    const SelectionHighlight& highlight() const { return highlight_; }
    std::array<Rgb, 3> swatches() const;
    Rgb colourBox() const;
    bool swatchBarShown() const { return shape15Shown_; }
    // The bar stands beside the colour row, the one the colour box works on, however that row was
    // chosen (its band, its caption, a field of it typed into): twips from the panel's top.
    int swatchBarTop() const;
    Rgb swatchBarColour() const { return shape15Colour_; }
    bool markersShown() const { return markersShown_; }
    bool levelSliderShown() const { return slider1Shown_; }
    int levelSliderValue() const { return slider1Value_; }
    QString levelSliderTip() const { return slider1Tip_; }
    const QString& colourCodeText() const { return code_; }
    bool colourCodeBlack() const { return codeBlack_; }
    bool colourCodeFollows() const { return codiceAutomatico_; }
    // The red, green and blue bars show the colour row, as its fields hold it.
    Rgb channelBars() const;
    // The speed sliders stand at the selected channel's stored speeds: slider 0 at the first pair's,
    // slider 1 at the second's.
    std::array<int, 2> speedSliderValues() const;
    std::array<int, 2> speedSliderLefts() const { return sliderLefts_; }
    const std::array<QString, 2>& rampCaptions() const { return rampCaptions_; }
    // The CICLO CONTINUO and SPEGNIMENTO RAPIDO rows and the event ticks (hidden while a pair is selected).
    bool flagRowsShown() const { return selection_ >= 0 && selection_ <= 3; }

private:
    void writeField(int index, const QString& text);
    // What a click on field `index` does before it acts on the field's value.
    bool selectField(int index);
    // The one way a row becomes the colour row (1 MAX, 2 MIN, 3 START), the row every colour chosen
    // goes into; the row of a field, where it is a MAX, MIN or START field.
    // The colour code follows it: it shows the row's colour as soon as the row is chosen, however.
    void chooseColourRow(int row);
    void chooseColourRowOfField(int index);
    // The colour row's code in the colour code box, as the row's fields hold it.
    void showColourRowCode();
    // The colour row selected as by a click on its band, where it is not in view so already.
    void showColourRow();
    // The box takes typing; the colour row is shown first.
    void takeCodeTyping();
    // A complete code into the colour row, the colour box and the lamp.
    void applyCode(Rgb colour);
    // The colour row as its fields hold it (a dimmer's level as a grey).
    Rgb colourRowColour() const;
    // The one way the picker shows the colour row after its value changed, however it came (a swatch
    // click, a restore, a code typed, a preset, a number typed into the row): the colour box, the bar
    // beside the row, the code and the level slider, standing at the row's brightness and scaling from
    // it. (The swatches and the channel bars show the fields themselves.)
    void showColourRowValues();
    void CALCOLA_DURATE_RAMPE();
    void showHighlight();
    void SCRIVI_COLORE_CAMPIONE(Rgb colour);
    void AGGIORNA_CODICE_COLORE(Rgb colour);
    void IMPOSTA_CURSORE_LIVELLO(Rgb colour);
    void SALVA_COLORE_CAMPIONE();
    void RIPRISTINA_COLORE_CAMPIONE();
    void MOSTRA_E_INVIA_COLORE(Rgb colour);
    void setBase(Rgb colour);
    Rgb base() const;
    void setColourBox(Rgb colour);

    LightEffectMemory& memory_;
    ColourSink forceColour_;
    EffectPage page_ = EffectPage::None;
    QStringList fields_ = QStringList(effect::valueCount);
    std::array<bool, effect::valueCount> converted_{};
    int clickedField_ = -1;
    int selection_ = 0;
    int colourRow_ = 1; // 1 MAX, 2 MIN, 3 START
    // The colour row is shown as a click on its band shows it: its swatch bar, its colour in the box
    // and its code, unchanged since.
    bool colourRowInView_ = false;
    QString cursoriIndipendenti_ = QStringLiteral("N0");
    bool codiceAutomatico_ = true;
    SelectionHighlight highlight_;
    bool shape15Shown_ = false;
    Rgb shape15Colour_;
    bool markersShown_ = false;
    bool slider1Shown_ = false;
    int slider1Value_ = 0;
    QString slider1Tip_;
    QString code_ = QStringLiteral("F4B22C");
    bool codeBlack_ = false;
    // The row whose colour the last swatch click saved (1 MAX, 2 MIN, 3 START), which a restore puts
    // back; 0 none yet in this opening.
    int savedRow_ = 0;
    std::array<int, 2> sliderLefts_{480, 7320};
    std::array<QString, 2> rampCaptions_;
};

} // namespace quendel
