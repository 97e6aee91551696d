/*
 * Turns a chosen pair of points into offered modes, a chosen mode into a link waiting to be
 * stored, and the advanced-options dialog into its results. VERIFICA_PUNTI_SCELTI checks the pair;
 * on an offer, PREPARA_MODI_OPERATIVI reads any stored association and fills the nine options.
 * clickMode applies the chosen mode and either restores a stored link's options or clears those of
 * a new one. followChoice then makes the link pending at once, or shows its times, or opens the
 * advanced options first. The shared ProgramState carries the choice through these steps and
 * through the dialog.
 */
#include "links/link_editor.h"

#include "common/dialog_service.h"
#include "common/state/program_state.h"
#include "links/advanced_options.h"
#include "links/link_editor_rules.h"
#include "links/link_writer.h"
#include "links/mode_choice.h"
#include "links/pending_link.h"
#include "links/point_list_keys.h"
#include "links/user_point_list.h"
#include "store/link_list.h"
#include "store/link_reader.h"
#include "texts/interface_texts.h"

namespace quendel {

// Every option, slot 0 included, is hidden and nothing is green; the captions stay until the next
// offer rewrites them.
void LinkEditor::clearModes() {
    view_.optionVisible.fill(false);
    view_.optionGreen = 0;
}

// Back to the bare mode list: nothing pending, no times, blink or management panel, retrigger
// shown and ticked, and the advanced page, analogue source and free channel reset.
void LinkEditor::AZZERA_MODI_OPERATIVI() {
    view_.pending = false;
    view_.optionsButtonShown = true;
    view_.timesShown = false;
    view_.retriggerShown = true;
    view_.retriggerable = true;
    view_.managementShown = false;
    view_.blinkShown = false;
    view_.modesShown = true;
    clearModes();
    PendingLinkState& o = s_.state.pendingLink;
    o.TIPO_PAGINA_AVANZATE = 1;
    o.SORGENTE_ANALOGICA = 0;
    o.CANALE_LIBERO = 0;
}

void LinkEditor::VERIFICA_PUNTI_SCELTI() {
    LinkCorrente& link = s_.state.link.LINK_CORRENTE;
    PairInput pair;
    pair.TESTO_UTILIZZATORE = TESTO_UTILIZZATORE_;
    pair.TESTO_COMANDO = TESTO_COMANDO_;
    pair.LINK_NICK_TRASMITTENTE = link.LINK_NICK_TRASMITTENTE;
    pair.LINK_NICK_RICEVENTE = link.LINK_NICK_RICEVENTE;
    pair.TIPO_UTILIZZATORE = s_.state.link.TIPO_UTILIZZATORE;
    pair.TIPO_COMANDO = TIPO_COMANDO_;
    pair.CODICE_COMANDO = CODICE_COMANDO_;
    pair.CODICE_UTILIZZATORE = CODICE_UTILIZZATORE_;
    pair.LINK_NUMERO_USCITA = link.LINK_NUMERO_USCITA;
    pair.LETTERA_MODO_COMANDO = s_.state.pendingLink.LETTERA_MODO_COMANDO;
    pair.userSelected = view_.userIndex >= 0;

    // NeedUser and NeedCommand clear only that side's code and nick and leave the modes as they
    // are; Nothing and Silent change nothing at all.
    switch (checkPair(s_.database, pair)) {
    case PairVerdict::NeedUser:
        view_.instructions = text(204);
        CODICE_UTILIZZATORE_.clear();
        link.LINK_NICK_RICEVENTE.clear();
        return;
    case PairVerdict::NeedCommand:
        view_.instructions = text(205);
        CODICE_COMANDO_.clear();
        link.LINK_NICK_TRASMITTENTE.clear();
        return;
    case PairVerdict::Nothing:
    case PairVerdict::Silent:
        return;
    case PairVerdict::RefusedRegulator:
        // A refused regulator loses the user choice first; refusePair then drops one side by
        // ULTIMO_PUNTO_SCELTO as well.
        dropUserChoice();
        refusePair();
        return;
    case PairVerdict::Refused:
        refusePair();
        return;
    case PairVerdict::NoModes:
    case PairVerdict::Offer:
        break;
    }
    // Only NoModes and Offer get past the switch; the verdict is read again to tell them apart,
    // and the modes are reset in both cases.
    const PairVerdict verdict = checkPair(s_.database, pair);
    AZZERA_MODI_OPERATIVI();
    // The "choose a mode" instruction needs both nicks.
    if (!link.LINK_NICK_TRASMITTENTE.isEmpty() && !link.LINK_NICK_RICEVENTE.isEmpty()) {
        view_.instructions = text(209);
    }
    if (verdict == PairVerdict::Offer) {
        PREPARA_MODI_OPERATIVI();
    }
}

void LinkEditor::refusePair() {
    s_.dialogs.message(QString(), text(229));
    // With ULTIMO_PUNTO_SCELTO equal to "P_DI_UTILIZ" the command choice goes; any other value
    // drops the user choice.
    if (ULTIMO_PUNTO_SCELTO == u"P_DI_UTILIZ") {
        dropCommandChoice();
    } else {
        dropUserChoice();
    }
    AZZERA_MODI_OPERATIVI();
}

void LinkEditor::PREPARA_MODI_OPERATIVI() {
    PendingLinkState& o = s_.state.pendingLink;
    LinkCorrente& link = s_.state.link.LINK_CORRENTE;
    o.LAMPEGGIO_AMMESSO = true;
    view_.modeSentence.clear();
    startPairFromDefaults(s_.state.link, o);
    LinkReader(s_.database, s_.state).LEGGI_ASSOCIAZIONE();
    // LEGGI_ASSOCIAZIONE leaves "ESISTE_GIA" when the pair already has a stored link; that link's
    // fields are in LINK_CORRENTE from then on.
    const bool stored = s_.state.link.ESITO_ASSOCIAZIONE == u"ESISTE_GIA";
    // The ninth character of LINK_MODO is the stored option number: a "3" there turns option 3
    // green. A missing or non-digit character gives 0, and no option turns green.
    const int storedOption = link.LINK_MODO.mid(8, 1).toInt();
    if (stored && storedOption != 0) {
        view_.optionGreen = storedOption;
        if (TESTO_UTILIZZATORE_ == user_key::messaggi) {
            if (std::optional<PointList> list =
                    ELENCO_MESSAGGI(s_.database, CODICE_UTILIZZATORE_, link.MASCHERA_MESSAGGI)) {
                view_.messages = *list;
                ++view_.messagesRevision;
                // For a messages user, the entries ticked by the stored mask become the selected
                // messages, each one's key taken as its message number.
                setSelectedMessages([&] {
                    QList<int> ticked;
                    for (const PointListEntry& entry : std::as_const(view_.messages)) {
                        if (entry.selected) {
                            ticked.append(static_cast<int>(entry.key));
                        }
                    }
                    return ticked;
                }());
            }
        }
    }
    view_.modeSentence =
        QStringLiteral("Seleziona come vuoi che ") + TESTO_COMANDO_ + QStringLiteral(" comandi ") + TESTO_UTILIZZATORE_;
    const QString& tipo = s_.state.link.TIPO_UTILIZZATORE;
    // Example: module type "11" with output 9 is special, while output 8 is not; a FLAG user is
    // always special, whatever its module.
    USCITA_SPECIALE_ = (QStringList{"15", "11", "12", "25"}.contains(TIPO_MODULO_) &&
                        link.LINK_NUMERO_USCITA.toInt() > 8) ||
                       tipo == u"FLAG";

    ModePair pair;
    pair.LETTERA_MODO_COMANDO = o.LETTERA_MODO_COMANDO;
    pair.TIPOLOGIA_COMANDO = TIPOLOGIA_COMANDO_;
    pair.TIPO_UTILIZZATORE = tipo;
    pair.MODO_UTILIZZATORE = MODO_UTILIZZATORE_;
    pair.CONSENSO_UTILIZZATORE = o.CONSENSO_UTILIZZATORE;
    pair.USCITA_SPECIALE = USCITA_SPECIALE_;
    pair.messaggi = TESTO_UTILIZZATORE_ == user_key::messaggi;
    pair.gruppo = TESTO_UTILIZZATORE_ == user_key::usaGruppo;
    // Other command kinds get the sentence but no options: every option stays hidden, as the reset
    // above left it.
    if (TIPOLOGIA_COMANDO_ != u"INPUT" && TIPOLOGIA_COMANDO_ != u"PRESENZA" && TIPOLOGIA_COMANDO_ != u"EVENTO") {
        return;
    }
    const ModeOffer offer = quendel::PREPARA_MODI_OPERATIVI(pair);
    // With no family in the offer, FAMIGLIA_MODI keeps what it held ("0" after load).
    if (offer.family) {
        o.FAMIGLIA_MODI = *offer.family;
    }
    for (int i = 1; i <= 9; ++i) {
        const ModeOption& option = offer.options.at(static_cast<std::size_t>(i));
        view_.optionVisible[static_cast<std::size_t>(i)] = option.visible;
        // Slot 0 of the offer is never read; a hidden option's caption is emptied so that a stale
        // text cannot show.
        view_.optionCaption[static_cast<std::size_t>(i)] = option.visible ? option.caption.text(s_.texts) : QString();
    }
}

void LinkEditor::clickMode(int index) {
    // Clicks outside 1..9 or on a hidden option are ignored.
    if (index < 1 || index > 9 || !view_.optionVisible[static_cast<std::size_t>(index)]) {
        return;
    }
    PendingLinkState& o = s_.state.pendingLink;
    LinkCorrente& link = s_.state.link.LINK_CORRENTE;
    const QString& tipo = s_.state.link.TIPO_UTILIZZATORE;
    view_.instructions = text(211);
    view_.pending = false;
    // Any mode click drops the stored-link snapshot; it is taken again below only when a stored
    // link is shown in its own option.
    storedLinkAsShown_.reset();
    view_.optionGreen = index;
    const ModeChoice choice = chooseMode(o.FAMIGLIA_MODI, index, tipo);
    applyModeChoice(choice, index, o, link);
    takeOpeningThresholds(choice.namedPage, o, link);
    if (choice.retriggerHidden) {
        view_.retriggerShown = false;
    }
    view_.modeSummary = TESTO_COMANDO_ + QStringLiteral(" comanda ") + TESTO_UTILIZZATORE_ +
                        QStringLiteral("\r\nModalità :  ") + view_.optionCaption[static_cast<std::size_t>(index)];
    view_.optionsNote.clear();

    const bool isNew = s_.state.link.ESITO_ASSOCIAZIONE == u"NUOVO";
    // The branches: a stored link whose option was already chosen is restored; a new link, or an
    // option not yet chosen, is cleared. A stored messages link with its option chosen matches
    // neither branch and keeps its times and blink as shown.
    if (!isNew && o.OPZIONE_GIA_SCELTA == u"SI" && TESTO_UTILIZZATORE_ != user_key::messaggi) {
        const StoredOptionView stored = storedOptionView(link, o.TIPO_PAGINA_AVANZATE);
        if (stored.optionsNote) {
            view_.optionsNote = text(217);
        }
        if (stored.condizioneUsciteAttive) {
            o.CONDIZIONE_USCITE_ATTIVE = true;
        }
        // Its light effects left without their OK leave the start from the last switch-on as stored.
        if (stored.usaUltimaAccensione) {
            o.USA_ULTIMA_ACCENSIONE = true;
        }
        if (stored.eventoACambioStato) {
            o.EVENTO_A_CAMBIO_STATO = true;
        }
        // The stored blink stays whether or not the advanced options are opened again.
        o.LAMPEGGIO = stored.blink ? 1 : 0;
        if (!stored.retriggerable) {
            view_.retriggerable = false;
        }
        // A SPIA user shows the stored blink instead of the link's times.
        if (tipo == u"SPIA") {
            showStoredBlink();
        } else {
            MOSTRA_TEMPI_COLLEGAMENTO();
        }
        // The thresholds set for the chosen mode may differ from the stored ones; a Yes puts the
        // stored ones back.
        if (link.LINK_ON != s_.state.link.ON_PRECEDENTE || link.LINK_OFF != s_.state.link.OFF_PRECEDENTE) {
            const QString question = QStringLiteral("I valori di soglia ON OFF differiscono dai precedenti  \r\n"
                                                    "Vuoi mantenere i precedenti valori? ");
            // Keeping the stored values loses nothing: it is what Enter and Escape answer.
            if (s_.dialogs.message(question, text(225), DialogService::Buttons::YesNo, DialogService::Icon::None,
                                   DialogService::Answer::Yes) == DialogService::Answer::Yes) {
                link.LINK_OFF = s_.state.link.OFF_PRECEDENTE;
                link.LINK_ON = s_.state.link.ON_PRECEDENTE;
            }
        }
        // The stored link shown again in its own mode: nothing is changed yet.
        storedLinkAsShown_ = linkAsChosen();
    } else if (isNew || o.OPZIONE_GIA_SCELTA != u"SI") {
        clearTimeBoxes();
        clearTimesForNewMode(link, o);
        view_.retriggerable = true;
        resetBlink();
    }
    followChoice();
}

void LinkEditor::followChoice() {
    PendingLinkState& o = s_.state.pendingLink;
    LinkCorrente& link = s_.state.link.LINK_CORRENTE;
    // The first four follow-ups make the link pending at once, with no times panel.
    switch (followUp(o, s_.state.link.TIPO_UTILIZZATORE, MODO_UTILIZZATORE_)) {
    case ModeFollowUp::LightPreset:
        APPLICA_PRESET_LUCE_AMBIENTE(link.PARAMETRI_EFFETTO);
        view_.pending = true;
        return;
    case ModeFollowUp::Pending:
        view_.pending = true;
        return;
    case ModeFollowUp::DoorPhone:
        CODIFICA_COLLEGAMENTO_VIDEOCITOFONO(link, CODICE_UTILIZZATORE_);
        view_.pending = true;
        return;
    case ModeFollowUp::Emergency:
        if (const std::optional<NickRow> row = nickRow(s_.database, s_.state.link.ID_UTILIZZATORE.toLongLong())) {
            // Three characters from position 7 of the user's riserva2, as a number: "045" there
            // gives "45".
            link.LINK_TEMPO_ON1 = QString::number(row->riserva2.mid(6, 3).toInt());
        }
        view_.pending = true;
        return;
    case ModeFollowUp::TimesThenDialog:
    case ModeFollowUp::TimesThenPending:
        break;
    }
    if (adviseAgainstToggleForGroup(o, TESTO_UTILIZZATORE_ == user_key::usaGruppo)) {
        s_.dialogs.message(text(226), text(225));
    }
    MOSTRA_TEMPI_MODO();
    // The follow-up is read again after the times are shown. For the dialog the times stay hidden
    // while it runs, come back only while a user point text remains (giving up drops both points),
    // and every tenths box is hidden.
    if (followUp(o, s_.state.link.TIPO_UTILIZZATORE, MODO_UTILIZZATORE_) == ModeFollowUp::TimesThenDialog) {
        view_.timesShown = false;
        openAdvancedOptions();
        if (!TESTO_UTILIZZATORE_.isEmpty()) {
            view_.timesShown = true;
        }
        view_.tenthsShown.fill(false);
    } else {
        view_.pending = true;
    }
}

void LinkEditor::openAdvancedOptions() {
    const bool modes = view_.modesShown;
    const bool times = view_.timesShown;
    const bool blink = view_.blinkShown;
    view_.modesShown = false;
    view_.timesShown = false;
    view_.blinkShown = false;
    // With no dialog runner set, the dialog counts as confirmed and the link becomes pending.
    const bool gaveUp = runAdvancedOptions ? runAdvancedOptions() : false;
    view_.modesShown = modes;
    view_.timesShown = times;
    view_.blinkShown = blink;
    // Reception is resumed whatever the answer.
    s_.state.session.RICEZIONE_SOSPESA = QStringLiteral("NO");
    if (!gaveUp) {
        view_.pending = true;
        return;
    }
    // Giving up clears both conditions and LINK_AND, reloads the lists and drops both points, so
    // the pair has to be chosen again.
    PendingLinkState& o = s_.state.pendingLink;
    o.CONDIZIONE_USCITE_ATTIVE = false;
    o.EVENTO_A_CAMBIO_STATO = false;
    s_.state.link.LINK_CORRENTE.LINK_AND = QStringLiteral("00000000");
    RICARICO_OGGETTI();
    dropUserChoice();
    dropCommandChoice();
}

LinkEditor::LinkAsChosen LinkEditor::linkAsChosen() const {
    // Everything a store takes; compared as a whole through the defaulted ==, so a change in any
    // part counts.
    return {s_.state.link, s_.state.pendingLink, view_.times, view_.retriggerable, view_.blink, emergency_,
            selectedMessages_};
}

AdvancedOptionsContext LinkEditor::advancedOptionsContext() const {
    AdvancedOptionsContext context;
    context.TIPO_UTILIZZATORE = s_.state.link.TIPO_UTILIZZATORE;
    context.CODICE_UTILIZZATORE = CODICE_UTILIZZATORE_;
    context.TIPO_MODULO = TIPO_MODULO_;
    context.USCITA_SPECIALE = USCITA_SPECIALE_;
    context.gruppo = TESTO_UTILIZZATORE_ == user_key::usaGruppo;
    // ID_COMANDO stays at its default when the chosen command key finds no command end.
    if (const std::optional<CommandEnd> end = commandEnd(s_.database, commandKey_)) {
        context.ID_COMANDO = end->ID_COMANDO;
    }
    context.MODO_ASSISTENZA = s_.state.serviceMode.MODO_ASSISTENZA == u"SI";
    return context;
}

void LinkEditor::advancedOptionsConfirmed(const AdvancedCommit& commit) {
    view_.optionsNote = commit.optionsNote;
    // A threshold page leaves the next hint ("Ora puoi memorizzare il collegamento").
    QString& hint = s_.state.advancedOptions.TESTO_ISTRUZIONI;
    // The hint is shown once and then cleared, so a later confirmation without a new hint leaves
    // the instructions as they were.
    if (!hint.isEmpty()) {
        view_.instructions = hint;
        hint.clear();
    }
    // Only hidden here; the mode reset shows the button again.
    if (commit.hideOptionsButton) {
        view_.optionsButtonShown = false;
    }
}

} // namespace quendel
