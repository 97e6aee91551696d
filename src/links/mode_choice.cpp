/*
 * Turns a click on a numbered mode option into link values, using a static table of mode families
 * and the changes each option makes, and then applies those values to the pending link. chooseMode
 * reads the table and the user kind into a ModeChoice. applyModeChoice copies that choice into
 * PendingLinkState and LinkCorrente. followUp then reads the applied state to pick the next step,
 * so it has to run after applyModeChoice. The remaining functions decode a stored link's flags,
 * decide which time frames are shown, encode door-phone outputs, clear the times and preset the
 * light-effect parameters.
 */
#include "links/mode_choice.h"

#include "common/text_number.h"
#include "links/pending_link.h"
#include "store/link_encoding.h"

#include <array>

namespace quendel {
namespace {

// The changes one option makes to its family's base values.
struct Change {
    // nullptr keeps the family's base value, or, for a family without a base, the value the dialog
    // already put in the link.
    const char* on = nullptr;
    const char* off = nullptr;
    bool toggle = false;
    bool inverted = false;
    bool onlyOn = false;
    bool onlyOff = false;
    // 0 names no page, and chooseMode then writes page 1.
    int page = 0;
    bool autoConfirm = false;
    bool colours = false;
    bool analogLetter = false;
    bool emergency = false;
};

// One mode family: its base LINK_ON/LINK_OFF (both nullptr when the dialog sets them), whether the
// Ricaricabile box is hidden, a family-wide automatic confirmation, and the changes per option.
struct Family {
    const char* name;
    const char* on; // nullptr: the dialog sets the action values
    const char* off;
    bool boxHidden;
    bool autoConfirm;
    // Element 0 is never read because chooseMode only indexes 1 to 9. Options not listed, and
    // every option of a family written as {}, are value-initialized Changes that alter nothing.
    std::array<Change, 10> options; // 1..9
};

// For example, BISTABILE option 3 keeps LINK_ON "251", replaces LINK_OFF "9" with "8" and marks
// only-on. Lookup matches the exact name text, and the first matching row is used.
const Family families[] = {
    {"BISTABILE", "251", "9", true, false,
     {{{}, {}, {.toggle = true}, {.off = "8", .onlyOn = true}, {.on = "252", .onlyOff = true}, {.inverted = true},
       {.on = "252", .inverted = true, .onlyOn = true}, {.off = "8", .inverted = true, .onlyOff = true}}}},
    {"CARD", "251", "9", true, false,
     {{{}, {}, {.off = "8", .toggle = true}, {.off = "8", .onlyOn = true}, {.off = "8", .inverted = true, .onlyOff = true},
       {.inverted = true}, {.on = "252", .inverted = true, .onlyOn = true}, {.on = "252", .onlyOff = true}}}},
    {"MONOSTABILE", "251", "8", false, false,
     {{{}, {.off = "9"}, {.toggle = true}, {.onlyOn = true}, {.inverted = true, .onlyOff = true},
       {.off = "9", .inverted = true}, {.on = "252", .off = "9", .toggle = true, .inverted = true}}}},
    {"TENUTO_TANTO", "251", "8", false, false,
     {{{}, {.onlyOn = true}, {.inverted = true, .onlyOff = true}, {.toggle = true}, {.off = "9"},
       {.off = "9", .inverted = true}}}},
    {"TENUTO_POCO", "251", "8", false, false,
     {{{}, {.onlyOn = true}, {.inverted = true, .onlyOff = true}, {.toggle = true}}}},
    {"IMPULSI", "251", "8", false, false, {{{}, {.onlyOn = true}, {.inverted = true, .onlyOff = true}, {.toggle = true}}}},
    {"EVENTO", "251", "9", false, false,
     {{{}, {}, {.off = "8", .onlyOn = true}, {.on = "252", .onlyOff = true}, {.inverted = true},
       {.off = "8", .toggle = true}, {.on = "252", .inverted = true, .onlyOn = true},
       {.off = "8", .inverted = true, .onlyOff = true}, {.autoConfirm = true, .analogLetter = true},
       {.emergency = true}}}},
    {"ASSOCIAZIONI", "251", "9", false, false,
     {{{}, {}, {.off = "8", .onlyOn = true}, {.on = "252", .onlyOff = true}, {.off = "8", .toggle = true},
       {.inverted = true}, {.on = "252", .inverted = true, .onlyOn = true},
       {.off = "8", .inverted = true, .onlyOff = true}}}},
    {"EVENTO_PRESENZA", "251", "9", false, false,
     {{{}, {.off = "8", .onlyOn = true}, {.on = "252", .onlyOff = true}, {.off = "8", .toggle = true}}}},
    {"3A", "251", "9", true, false, {{{}, {.page = 2}, {.page = 3}}}},
    {"3B", "251", "9", true, true, {{{}, {}, {.colours = true}}}},
    {"3C", "251", "9", true, true, {}},
    {"3D", "251", "9", true, false, {{{}, {.page = 10}, {.on = "10", .autoConfirm = true}}}},
    {"3E", "251", "9", true, false, {}},
    {"6", nullptr, nullptr, false, false,
     {{{}, {.inverted = true, .page = 4}, {.inverted = true, .page = 5}, {.page = 4}, {.page = 5},
       {.on = "10", .off = "8", .onlyOn = true}}}},
    {"7E", "251", "9", true, false, {{{}, {.page = 20}, {.page = 21}}}},
    {"7F", "251", "8", true, false, {}},
    {"7G", "251", "9", true, false, {}},
    {"CORRENTE", nullptr, nullptr, true, false,
     {{{}, {.page = 8}, {.page = 9}, {.inverted = true, .page = 8}, {.inverted = true, .page = 9}}}},
};

// These are the two marker spellings the flag fields carry; followUp, MOSTRA_TEMPI_MODO and
// applyModeChoice compare against them.
const QString yes = QStringLiteral("SI");
const QString one = QStringLiteral("1");

} // namespace

// For example, ("EVENTO", 3, "RELE") gives on "252", off "9", SOLO_SPEGNE "SI" and page 1; with
// "DIMMER" the page becomes 7 while namedPage stays 1. An unknown family or an index outside 1 to
// 9 leaves every default except the RGB/dimmer page.
ModeChoice chooseMode(const QString& family, int index, const QString& TIPO_UTILIZZATORE) {
    ModeChoice choice;
    for (const Family& f : families) {
        if (family != QLatin1String(f.name)) {
            continue;
        }
        // Families "6" and "CORRENTE" have no base values, so on and off stay empty unless the
        // option names one.
        if (f.on) {
            choice.on = QString::fromLatin1(f.on);
            choice.off = QString::fromLatin1(f.off);
        }
        choice.retriggerHidden = f.boxHidden;
        choice.CONFERMA_AUTOMATICA = f.autoConfirm;
        choice.PRESET_REGOLAZIONE_LUCE =
            family == u"7G" && (TIPO_UTILIZZATORE == u"RGB" || TIPO_UTILIZZATORE == u"DIMMER");
        // Outside 1 to 9 no option field is set: the markers stay empty and the page stays 1.
        if (index >= 1 && index <= 9) {
            const Change& c = f.options[static_cast<std::size_t>(index)];
            if (c.on) {
                choice.on = QString::fromLatin1(c.on);
            }
            if (c.off) {
                choice.off = QString::fromLatin1(c.off);
            }
            choice.PASSO_PASSO = c.toggle ? one : QString();
            choice.INVERTITO = c.inverted ? one : QString();
            choice.SOLO_ACCENDE = c.onlyOn ? yes : QString();
            choice.SOLO_SPEGNE = c.onlyOff ? yes : QString();
            choice.VARIA_COLORI = c.colours ? yes : QString();
            // Automatic confirmation is kept if either the family sets it (3B, 3C) or the option
            // does (EVENTO 8, 3D 2).
            choice.CONFERMA_AUTOMATICA = choice.CONFERMA_AUTOMATICA || c.autoConfirm;
            choice.GESTIONE_EMERGENZA = c.emergency;
            if (c.analogLetter) {
                choice.letter = QStringLiteral("A");
            }
            // Every click decides its own page: an option that names none goes back to page 1, so
            // an earlier click never decides how this mode is written.
            choice.TIPO_PAGINA_AVANZATE = c.page > 0 ? c.page : 1;
            choice.namedPage = choice.TIPO_PAGINA_AVANZATE;
        }
        break;
    }
    // This runs after the lookup, whatever the family or index, so an RGB or dimmer user overrides
    // the page the option named; namedPage still holds the named page.
    if (TIPO_UTILIZZATORE == u"RGB") {
        choice.TIPO_PAGINA_AVANZATE = 6;
    } else if (TIPO_UTILIZZATORE == u"DIMMER") {
        choice.TIPO_PAGINA_AVANZATE = 7;
    }
    return choice;
}

void applyModeChoice(const ModeChoice& choice, int index, PendingLinkState& options, LinkCorrente& link) {
    options.OPZIONE_SCELTA = QString::number(index);
    // modeIndex is a 1-based position, hence the -1. "SI" means the clicked option is the one
    // already stored in LINK_MODO.
    options.OPZIONE_GIA_SCELTA =
        numericValue(link.LINK_MODO.mid(modo_char::modeIndex - 1, 1)) == index ? yes : QStringLiteral("NO");
    // Every flag is overwritten, so flags from an earlier click do not linger.
    options.PASSO_PASSO = choice.PASSO_PASSO;
    options.INVERTITO = choice.INVERTITO;
    options.SOLO_ACCENDE = choice.SOLO_ACCENDE;
    options.SOLO_SPEGNE = choice.SOLO_SPEGNE;
    options.VARIA_COLORI = choice.VARIA_COLORI;
    options.CONFERMA_AUTOMATICA = choice.CONFERMA_AUTOMATICA;
    options.PRESET_REGOLAZIONE_LUCE = choice.PRESET_REGOLAZIONE_LUCE;
    options.GESTIONE_EMERGENZA = choice.GESTIONE_EMERGENZA;
    // The letter, LINK_ON and LINK_OFF are replaced only when present, so families "6" and
    // "CORRENTE" keep the thresholds the dialog wrote.
    if (choice.letter) {
        options.LETTERA_MODO_COMANDO = *choice.letter;
    }
    if (choice.on) {
        link.LINK_ON = *choice.on;
    }
    if (choice.off) {
        link.LINK_OFF = *choice.off;
    }
    options.TIPO_PAGINA_AVANZATE = choice.TIPO_PAGINA_AVANZATE;
    // Thresholds confirmed earlier belonged to another mode, so the new mode must be confirmed
    // again.
    options.thresholdsConfirmed = false;
    // This is only ever lowered here; choosing another mode later does not raise it back.
    if (choice.SOLO_SPEGNE == yes) {
        options.LAMPEGGIO_AMMESSO = false;
    }
}

// The first rule that matches wins. For example, family "6" option 2 sets page 4 and no markers,
// so a plain user gets TimesThenDialog. An RGB user on page 6 gets the same result unless colours
// vary or confirmation is automatic, in which case Pending returns first.
ModeFollowUp followUp(const PendingLinkState& options, const QString& TIPO_UTILIZZATORE,
                      const QString& MODO_UTILIZZATORE) {
    if (options.PRESET_REGOLAZIONE_LUCE) {
        return ModeFollowUp::LightPreset;
    }
    if (options.VARIA_COLORI == yes || options.CONFERMA_AUTOMATICA) {
        return ModeFollowUp::Pending;
    }
    if (TIPO_UTILIZZATORE == u"VCITOF") {
        return ModeFollowUp::DoorPhone;
    }
    if (options.GESTIONE_EMERGENZA) {
        return ModeFollowUp::Emergency;
    }
    // This reads the second character of MODO_UTILIZZATORE; a shorter string gives an empty mid,
    // which does not match.
    if (MODO_UTILIZZATORE.mid(1, 1) == u"V") {
        return ModeFollowUp::Pending;
    }
    const int page = options.TIPO_PAGINA_AVANZATE;
    return (page >= 4 && page <= 9) || (page >= 20 && page <= 22) ? ModeFollowUp::TimesThenDialog
                                                                   : ModeFollowUp::TimesThenPending;
}

bool adviseAgainstToggleForGroup(const PendingLinkState& options, bool gruppo) {
    return gruppo && options.PASSO_PASSO == one;
}

StoredOptionView storedOptionView(const LinkCorrente& link, int TIPO_PAGINA_AVANZATE) {
    StoredOptionView view;
    const bool andActive = flagAt(link.LINK_MODO, modo_char::andActive);
    view.usaUltimaAccensione = storedUsesLastSwitchOn(link.LINK_MODO, TIPO_PAGINA_AVANZATE);
    // On a light-effect page, a flag read as the start from the last switch-on is not also
    // reported as an AND condition.
    view.condizioneUsciteAttive = andActive && !view.usaUltimaAccensione;
    view.eventoACambioStato = flagAt(link.LINK_MODO, modo_char::eventOn) || flagAt(link.LINK_MODO, modo_char::eventOff);
    view.blink = flagAt(link.LINK_SETTIMANA, settimana_char::blink);
    // Only the first 8 characters of LINK_AND are searched for a '1'.
    view.optionsNote = link.LINK_AND.left(8).contains(u'1') || view.blink || andActive || view.eventoACambioStato;
    // A LINK_MODO too short to reach the retrigger position gives an empty mid, which is not "0",
    // so the link reads as retriggerable.
    view.retriggerable = link.LINK_MODO.mid(modo_char::retrigger - 1, 1) != u"0";
    return view;
}

void clearTimesForNewMode(LinkCorrente& link, PendingLinkState& options) {
    link.LINK_TEMPO_ON1 = QStringLiteral("0");
    link.LINK_TEMPO_ON2 = QStringLiteral("0");
    link.LINK_TEMPO_OFF1 = QStringLiteral("0");
    link.LINK_TEMPO_OFF2 = QStringLiteral("0");
    link.TEMPO_SPEGNIMENTO_ALTO = QStringLiteral("000");
    link.TEMPO_SPEGNIMENTO_BASSO = QStringLiteral("000");
    options.LAMPEGGIO = 0;
}

// The rules only switch frames off (and the flag note on), so their order does not change the
// result, and a frame hidden by one rule stays hidden.
TimePanels MOSTRA_TEMPI_MODO(const PendingLinkState& options, const TimePanelContext& context) {
    TimePanels panels;
    if (options.SOLO_SPEGNE == yes) {
        panels.activation = panels.delay = false;
    }
    if (options.SOLO_ACCENDE == yes) {
        panels.switchOff = false;
    }
    // Family "6" keeps its time frames only for its only-on option.
    if (options.FAMIGLIA_MODI == u"6" && options.SOLO_ACCENDE != yes) {
        panels.activation = panels.delay = panels.switchOff = false;
    }
    if (context.USCITA_SPECIALE) {
        panels.activation = panels.delay = panels.switchOff = false;
        panels.flagNote = true;
    }
    if (context.messaggi) {
        // A messages link hides the whole panel, not just its frames.
        panels.activation = panels.delay = panels.switchOff = panels.panel = false;
    }
    // This is set apart from the rules above, so a hidden panel can still report the blink editor.
    panels.blinkEditor = context.TIPO_UTILIZZATORE == u"SPIA" && numericValue(context.LINK_NUMERO_USCITA) < 7;
    return panels;
}

// For example, output 5 on FFF223 gives 5 + 246 = 251, and output 2 gives 118; both end with
// output "1". Any other code still sets LINK_TEMPO_ON1 and the output number, but leaves
// LINK_TEMPO_ON2 as it was.
void CODIFICA_COLLEGAMENTO_VIDEOCITOFONO(LinkCorrente& link, const QString& CODICE_UTILIZZATORE) {
    // The output number is read before it is overwritten with "1" at the end.
    const auto n = static_cast<qint64>(numericValue(link.LINK_NUMERO_USCITA));
    link.LINK_TEMPO_ON1 = QStringLiteral("0");
    if (CODICE_UTILIZZATORE == u"FFF023") {
        link.LINK_TEMPO_ON2 = QString::number(n + 100);
    } else if (CODICE_UTILIZZATORE == u"FFF123") {
        link.LINK_TEMPO_ON2 = QString::number(n + 108);
    } else if (CODICE_UTILIZZATORE == u"FFF223") {
        link.LINK_TEMPO_ON2 = QString::number(n < 4 ? n + 116 : n + 246);
    } else if (CODICE_UTILIZZATORE == u"FFF323") {
        link.LINK_TEMPO_ON2 = QString::number(n + 150);
    }
    link.LINK_NUMERO_USCITA = QStringLiteral("1");
}

// A shorter list is padded with empty strings to 27 elements so that indexes 2 to 6 exist. A
// longer list keeps its length, and its other elements are untouched.
void APPLICA_PRESET_LUCE_AMBIENTE(QStringList& PARAMETRI_EFFETTO) {
    if (PARAMETRI_EFFETTO.size() < 27) {
        PARAMETRI_EFFETTO.resize(27);
    }
    const char* values[] = {"1", "1", "10", "10", "200"};
    for (int i = 0; i < 5; ++i) {
        PARAMETRI_EFFETTO[2 + i] = QString::fromLatin1(values[i]);
    }
}

} // namespace quendel
