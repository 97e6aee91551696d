/*
 * Keeps the editor's three time rows and the pending link's time pairs in step.
 * MOSTRA_TEMPI_COLLEGAMENTO fills the boxes from the pairs stored in LINK_CORRENTE.
 * timeBoxesChanged goes the other way: as a row is typed, it encodes that row's settled boxes into
 * its pair. settleTimes rewrites the boxes themselves, and MOSTRA_TEMPI_MODO picks the panels to
 * show from the pending link's options.
 */
#include "links/link_editor.h"

#include "common/state/program_state.h"
#include "links/link_editor_rules.h"
#include "links/mode_choice.h"
#include "links/point_list_keys.h"

namespace quendel {

void LinkEditor::clearTimeBoxes() {
    for (TimeBoxes& boxes : view_.times) {
        // Every box shows "00" and no row offers tenths.
        boxes = TimeBoxes{QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00")};
    }
    view_.tenthsShown.fill(false);
}

void LinkEditor::MOSTRA_TEMPI_COLLEGAMENTO() {
    const LinkCorrente& link = s_.state.link.LINK_CORRENTE;
    // The order activation, delay, switch-off matches the TimeRow indices that view_.times and
    // view_.tenthsShown are read by.
    const std::array<std::pair<QString, QString>, 3> pairs{
        std::pair{link.LINK_TEMPO_ON1, link.LINK_TEMPO_ON2}, std::pair{link.LINK_TEMPO_OFF1, link.LINK_TEMPO_OFF2},
        std::pair{link.TEMPO_SPEGNIMENTO_ALTO, link.TEMPO_SPEGNIMENTO_BASSO}};
    for (std::size_t row = 0; row < pairs.size(); ++row) {
        const ShownTime shown = shownTime(pairs[row].first, pairs[row].second);
        view_.times[row] = shown.boxes;
        view_.tenthsShown[row] = shown.tenthsMode;
    }
}

void LinkEditor::MOSTRA_TEMPI_MODO() {
    TimePanelContext context;
    context.TIPO_UTILIZZATORE = s_.state.link.TIPO_UTILIZZATORE;
    context.LINK_NUMERO_USCITA = s_.state.link.LINK_CORRENTE.LINK_NUMERO_USCITA;
    context.USCITA_SPECIALE = USCITA_SPECIALE_;
    context.messaggi = TESTO_UTILIZZATORE_ == user_key::messaggi;
    const TimePanels panels = quendel::MOSTRA_TEMPI_MODO(s_.state.pendingLink, context);
    view_.timesShown = panels.panel;
    view_.activationShown = panels.activation;
    view_.delayShown = panels.delay;
    view_.switchOffShown = panels.switchOff;
    view_.flagNoteShown = panels.flagNote;
    view_.blinkShown = panels.blinkEditor;
    // No row offers tenths until its boxes are filled again or typed in.
    view_.tenthsShown.fill(false);
}

TimeBoxes LinkEditor::timeBoxesChanged(TimeRow row, const TimeBoxes& boxes) {
    // The pair is encoded from the settled boxes, while the view keeps them as typed. For example,
    // hours typed as "005" are encoded as "05", but "005" stays on screen. The settled boxes are
    // returned to the caller.
    const TimeBoxes settled = settleTimeBoxes(boxes);
    const TempoCollegamento pair = rowTime(row, settled, TIPO_MODULO_);
    LinkCorrente& link = s_.state.link.LINK_CORRENTE;
    switch (row) {
    case TimeRow::Activation:
        link.LINK_TEMPO_ON1 = pair.alto;
        link.LINK_TEMPO_ON2 = pair.basso;
        break;
    case TimeRow::Delay:
        link.LINK_TEMPO_OFF1 = pair.alto;
        link.LINK_TEMPO_OFF2 = pair.basso;
        break;
    case TimeRow::SwitchOff:
        link.TEMPO_SPEGNIMENTO_ALTO = pair.alto;
        link.TEMPO_SPEGNIMENTO_BASSO = pair.basso;
        break;
    }
    const auto r = static_cast<std::size_t>(row);
    view_.times[r] = boxes;
    // Decided on the settled boxes, so a row past the limit loses its tenths as it is typed.
    view_.tenthsShown[r] = tenthsShown(settled, TIPO_MODULO_);
    return settled;
}

void LinkEditor::settleTimes() {
    for (TimeBoxes& boxes : view_.times) {
        boxes = settleTimeBoxes(boxes);
    }
}

void LinkEditor::setRetriggerable(bool ticked) {
    view_.retriggerable = ticked;
}

} // namespace quendel
