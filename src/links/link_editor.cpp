#include "links/link_editor.h"

#include "common/dialog_service.h"
#include "common/navigator.h"
#include "common/state/program_state.h"
#include "links/command_point_list.h"
#include "links/link_editor_rules.h"
#include "links/link_writer.h"
#include "links/mode_choice.h"
#include "links/point_list_keys.h"
#include "links/user_point_list.h"
#include "store/link_list.h"
#include "store/link_reader.h"
#include "store/link_store.h"
#include "store/user_point_links.h"
#include "texts/interface_texts.h"

namespace quendel {

namespace {

const QString messaggi = QStringLiteral("MESSAGGI");
const QString attenzioneTitle = QStringLiteral("             A T T E N Z I O N E           ");
const QString notConfirmedText = QStringLiteral("Non hai confermato il collegamento\r\nSei sicuro di non volerlo confermare?");
const QString messagesCaption = QStringLiteral("SELEZIONA I MESSAGGI DA COMANDARE");

// A module filter takes effect when it is empty or holds a whole code.
bool filterComplete(const QString& moduleFilter) {
    return moduleFilter.isEmpty() || moduleFilter.size() >= 6;
}

// TIPO_UTILIZZATORE of a group by the kind chosen in the group builder; nothing for no kind.
std::optional<QString> groupUserKind(int kind) {
    static const std::array<const char*, 10> words{
        nullptr, "RELE", "FLAG", "SPIA", "DIMMER", "DIMMER", "RGB", "MODULATORE", "REGOLATORE", ""};
    if (kind < 1 || kind > 9) {
        return std::nullopt;
    }
    return QString::fromLatin1(words[static_cast<std::size_t>(kind)]);
}

} // namespace

LinkEditor::LinkEditor(LinkEditorServices services) : s_(services) {}

QString LinkEditor::text(int entry) const {
    return s_.texts.text(entry);
}

void LinkEditor::load() {
    s_.state.moduleEditor.EDITOR_COLLEGAMENTI_APERTO = QStringLiteral("SI");
    STATO_GRUPPO = QStringLiteral("VUOTO");
    STRINGA_GRUPPO.clear();
    TESTO_UTILIZZATORE_.clear();
    TESTO_COMANDO_.clear();
    userKey_ = 0;
    commandKey_ = 0;
    s_.state.pendingLink.FAMIGLIA_MODI = QStringLiteral("0");
    view_ = View{};
    view_.userListCaption = text(193);
    view_.instructions = text(208);
}

void LinkEditor::fillUserList() {
    const QString module = filterComplete(userModuleFilter_) ? userModuleFilter_ : QString();
    view_.userEntries = CARICA_PUNTI_UTILIZZATORI(s_.database, STATO_GRUPPO, {userNameFilter_, module});
    view_.userIndex = -1;
    ++view_.userRevision;
}

void LinkEditor::fillCommandList() {
    const QString module = filterComplete(commandModuleFilter_) ? commandModuleFilter_ : QString();
    view_.commandEntries = commandPointList(s_.database, s_.texts, {commandNameFilter_, module},
                                            s_.state.interface.LIVELLO_PROGRAMMAZIONE);
    view_.commandIndex = -1;
    ++view_.commandRevision;
}

void LinkEditor::CARICA_COMBO() {
    fillUserList();
    fillCommandList();
}

void LinkEditor::setUserFilters(const QString& name, const QString& moduleCode) {
    const bool reload = name != userNameFilter_ || filterComplete(moduleCode);
    userNameFilter_ = name;
    userModuleFilter_ = moduleCode;
    if (reload) {
        fillUserList();
    }
}

void LinkEditor::setCommandFilters(const QString& name, const QString& moduleCode) {
    const bool reload = name != commandNameFilter_ || filterComplete(moduleCode);
    commandNameFilter_ = name;
    commandModuleFilter_ = moduleCode;
    if (reload) {
        fillCommandList();
    }
}

void LinkEditor::fillCommandLinks() {
    view_.commandLinks.clear();
    const QString& tx = s_.state.link.LINK_CORRENTE.LINK_ID_TX;
    if (tx.isEmpty()) {
        return;
    }
    for (const RecordAssociazione& row :
         linkRows(s_.database, QStringLiteral("identificativoTX = ? ORDER BY ID"), {tx})) {
        if (!row.identificativoRX.isEmpty()) {
            view_.commandLinks.append({row.nick_ricevente, row.ID});
        }
    }
}

void LinkEditor::fillUserLinks() {
    view_.userLinks.clear();
    for (const RigaLinkUtilizzatore& line :
         LEGGI_ASSOCIATI_A_UTILIZZATORE(s_.database, s_.state.link.LINK_CORRENTE.LINK_ID_RX, s_.texts).righe) {
        view_.userLinks.append({line.testo, line.chiave});
    }
}

void LinkEditor::clearModes() {
    view_.optionVisible.fill(false);
    view_.optionGreen = 0;
}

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

bool LinkEditor::openingList(bool userList) {
    if (userList) {
        view_.messagesShown = false;
        view_.messages.clear();
        ++view_.messagesRevision;
    }
    if (view_.pending &&
        s_.dialogs.message(notConfirmedText, attenzioneTitle, DialogService::Buttons::YesNo) ==
            DialogService::Answer::No) {
        return false;
    }
    view_.managementShown = false;
    view_.timesShown = false;
    view_.blinkShown = false;
    view_.optionGreen = 0;
    view_.pending = false;
    return true;
}

void LinkEditor::chooseUser(int index) {
    LinkCorrente& link = s_.state.link.LINK_CORRENTE;
    view_.pointIds[1].clear();
    s_.state.pendingLink.CONSENSO_UTILIZZATORE.clear();
    if (index < 0 || index >= view_.userEntries.size()) {
        view_.userIndex = -1;
        return;
    }
    const PointListEntry entry = view_.userEntries.at(index);
    ULTIMO_PUNTO_SCELTO = QStringLiteral("P_DI_UTILIZ");
    TESTO_UTILIZZATORE_ = entry.text;
    view_.userIndex = index;
    userKey_ = entry.key;
    view_.managementShown = false;
    if (entry.text != messaggi) {
        view_.messagesShown = false;
    }

    if (entry.text == user_key::creaGruppo || entry.text == user_key::visualizzaGruppo) {
        MODO_GRUPPO = entry.text == user_key::creaGruppo ? QStringLiteral("ON_OFF") : QStringLiteral("MODIFICA");
        view_.userIndex = -1;
        view_.userLinks.clear();
        view_.modeSentence.clear();
        clearModes();
        if (showGroupBuilder) {
            showGroupBuilder();
        }
        return;
    }
    if (entry.text == user_key::usaGruppo) {
        link.LINK_ID_RX.clear();
        view_.userCaption.clear();
        view_.userLinks.clear();
        link.LINK_NICK_RICEVENTE.clear();
        if (const std::optional<QString> kind = groupUserKind(TIPO_GRUPPO)) {
            s_.state.link.TIPO_UTILIZZATORE = *kind;
        }
        link.LINK_NUMERO_USCITA = QStringLiteral("0");
        CODICE_UTILIZZATORE_.clear();
        MODO_UTILIZZATORE_.clear();
        TIPO_MODULO_.clear();
        VERIFICA_PUNTI_SCELTI();
        return;
    }
    const user_key::Decoded decoded = user_key::decode(entry.key);
    if (decoded.isModule()) {
        s_.state.module.CODICE_MODULO = decoded.moduleCode;
        s_.state.moduleEntry.TIPO_CODICE_MODULO = decoded.moduleCode.mid(4, 2);
        s_.state.link.TIPO_UTILIZZATORE.clear();
        s_.state.link.ID_UTILIZZATORE = QString::number(entry.key);
        CODICE_UTILIZZATORE_ = decoded.moduleCode;
        MODO_UTILIZZATORE_.clear();
        TIPO_MODULO_ = decoded.moduleCode.mid(4, 2);
        link.LINK_NICK_RICEVENTE = entry.text;
        clearModes();
        view_.messagesShown = true;
        view_.userListCaption = messagesCaption;
        if (std::optional<PointList> list = ELENCO_MESSAGGI(s_.database, decoded.moduleCode, link.MASCHERA_MESSAGGI)) {
            view_.messages = *list;
            ++view_.messagesRevision;
        }
        selectedMessages_.clear();
        for (const PointListEntry& message : std::as_const(view_.messages)) {
            if (message.selected) {
                selectedMessages_.append(static_cast<int>(message.key));
            }
        }
        TESTO_UTILIZZATORE_ = messaggi;
        link.LINK_NUMERO_USCITA = QStringLiteral("0");
        link.LINK_ID_RX = decoded.moduleCode + QStringLiteral("/0");
        view_.pointIds[1] = link.LINK_ID_RX;
        view_.userLinks.clear();
        VERIFICA_PUNTI_SCELTI();
        return;
    }
    const std::optional<NickRow> row = decoded.rowId > 0 ? nickRow(s_.database, decoded.rowId) : std::nullopt;
    if (!row) {
        // A header, or a point that is gone: no choice.
        view_.userIndex = -1;
        view_.userLinks.clear();
        view_.userCaption.clear();
        view_.modeSentence.clear();
        view_.timesShown = false;
        clearModes();
        return;
    }
    s_.state.link.ID_UTILIZZATORE = QString::number(decoded.rowId);
    view_.userCaption = entry.text + text(206);
    MODO_UTILIZZATORE_ = row->modo.left(2);
    CODICE_UTILIZZATORE_ = row->codice;
    TIPO_MODULO_ = row->codice.mid(4, 2);
    link.LINK_NUMERO_USCITA = row->numero_filo;
    link.LINK_NICK_RICEVENTE = row->nick;
    link.LINK_NUMERICO_RICEVENTE = row->nick_numerico;
    s_.state.link.TIPO_UTILIZZATORE = row->tipologia;
    s_.state.pendingLink.CONSENSO_UTILIZZATORE = consentOf(row->connesso);
    link.LINK_ID_RX = row->codice + u'/' + row->numero_filo;
    view_.pointIds[1] = link.LINK_ID_RX;
    fillUserLinks();
    VERIFICA_PUNTI_SCELTI();
}

void LinkEditor::chooseCommand(int index) {
    LinkCorrente& link = s_.state.link.LINK_CORRENTE;
    if (index < 0 || index >= view_.commandEntries.size()) {
        view_.commandIndex = -1;
        return;
    }
    view_.pointIds[0].clear();
    TIPO_COMANDO_.clear();
    link.MASCHERA_MESSAGGI = QString(96, u'0');
    if (TESTO_UTILIZZATORE_ == messaggi) {
        // The message list of the chosen display module starts again without ticks.
        if (std::optional<PointList> list = ELENCO_MESSAGGI(s_.database, CODICE_UTILIZZATORE_, link.MASCHERA_MESSAGGI)) {
            view_.messages = *list;
            ++view_.messagesRevision;
        }
        selectedMessages_.clear();
    }
    const PointListEntry entry = view_.commandEntries.at(index);
    TESTO_COMANDO_ = entry.text;
    ULTIMO_PUNTO_SCELTO = QStringLiteral("P_DI_COM");
    view_.commandIndex = index;
    commandKey_ = entry.key;
    view_.managementShown = false;
    view_.commandCaption = entry.text + text(207);

    const std::optional<CommandEnd> end = commandEnd(s_.database, entry.key);
    if (!end) {
        view_.commandIndex = -1;
        TESTO_COMANDO_.clear();
        VERIFICA_PUNTI_SCELTI();
        view_.commandLinks.clear();
        view_.commandCaption.clear();
        view_.modeSentence.clear();
        view_.timesShown = false;
        clearModes();
        return;
    }
    TIPO_COMANDO_ = end->TIPO_COMANDO;
    COMANDO_DI_RGB_ = end->COMANDO_DI_RGB;
    CODICE_COMANDO_ = end->CODICE_COMANDO;
    TIPOLOGIA_COMANDO_ = end->TIPOLOGIA_COMANDO;
    link.LINK_NUMERO_INGRESSO = end->LINK_NUMERO_INGRESSO;
    link.LINK_NICK_TRASMITTENTE = end->LINK_NICK_TRASMITTENTE;
    link.LINK_NUMERICO_TRASMITTENTE = end->LINK_NUMERICO_TRASMITTENTE;
    link.LINK_ID_TX = end->LINK_ID_TX;
    s_.state.pendingLink.LETTERA_MODO_COMANDO = end->LETTERA_MODO_COMANDO;
    view_.pointIds[0] = link.LINK_ID_TX == u"/" ? QString() : link.LINK_ID_TX;
    view_.emergencyShown = TIPO_COMANDO_ == u"ON";
    if (!view_.emergencyShown) {
        emergency_ = false;
    }
    fillCommandLinks();
    VERIFICA_PUNTI_SCELTI();
}

void LinkEditor::setSelectedMessages(const QList<int>& messages) {
    selectedMessages_ = messages;
    for (PointListEntry& entry : view_.messages) {
        entry.selected = messages.contains(static_cast<int>(entry.key));
    }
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
        TESTO_UTILIZZATORE_.clear();
        view_.userIndex = -1;
        view_.modeSentence.clear();
        refusePair();
        return;
    case PairVerdict::Refused:
        refusePair();
        return;
    case PairVerdict::NoModes:
    case PairVerdict::Offer:
        break;
    }
    const PairVerdict verdict = checkPair(s_.database, pair);
    AZZERA_MODI_OPERATIVI();
    if (!link.LINK_NICK_TRASMITTENTE.isEmpty() && !link.LINK_NICK_RICEVENTE.isEmpty()) {
        view_.instructions = text(209);
    }
    if (verdict == PairVerdict::Offer) {
        PREPARA_MODI_OPERATIVI();
    }
}

void LinkEditor::dropUserChoice() {
    TESTO_UTILIZZATORE_.clear();
    userKey_ = 0;
    view_.userIndex = -1;
    view_.pointIds[1].clear();
    s_.state.pendingLink.CONSENSO_UTILIZZATORE.clear();
    view_.modeSentence.clear();
    view_.userCaption.clear();
    view_.userLinks.clear();
    view_.messagesShown = false;
}

void LinkEditor::dropCommandChoice() {
    TESTO_COMANDO_.clear();
    commandKey_ = 0;
    view_.commandIndex = -1;
    view_.modeSentence.clear();
    view_.commandCaption.clear();
    view_.commandLinks.clear();
}

void LinkEditor::refusePair() {
    s_.dialogs.message(QString(), text(229));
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
    o.USA_ULTIMA_ACCENSIONE = false;
    o.CONDIZIONE_USCITE_ATTIVE = false;
    LinkReader(s_.database, s_.state).LEGGI_ASSOCIAZIONE();
    const bool stored = s_.state.link.ESITO_ASSOCIAZIONE == u"ESISTE_GIA";
    const int storedOption = link.LINK_MODO.mid(8, 1).toInt();
    if (stored && storedOption != 0) {
        view_.optionGreen = storedOption;
        if (TESTO_UTILIZZATORE_ == messaggi) {
            if (std::optional<PointList> list =
                    ELENCO_MESSAGGI(s_.database, CODICE_UTILIZZATORE_, link.MASCHERA_MESSAGGI)) {
                view_.messages = *list;
                ++view_.messagesRevision;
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
    pair.messaggi = TESTO_UTILIZZATORE_ == messaggi;
    pair.gruppo = TESTO_UTILIZZATORE_ == user_key::usaGruppo;
    if (TIPOLOGIA_COMANDO_ != u"INPUT" && TIPOLOGIA_COMANDO_ != u"PRESENZA" && TIPOLOGIA_COMANDO_ != u"EVENTO") {
        return;
    }
    const ModeOffer offer = quendel::PREPARA_MODI_OPERATIVI(pair);
    if (offer.family) {
        o.FAMIGLIA_MODI = *offer.family;
    }
    for (int i = 1; i <= 9; ++i) {
        const ModeOption& option = offer.options.at(static_cast<std::size_t>(i));
        view_.optionVisible[static_cast<std::size_t>(i)] = option.visible;
        view_.optionCaption[static_cast<std::size_t>(i)] = option.visible ? option.caption.text(s_.texts) : QString();
    }
}

void LinkEditor::clearTimeBoxes() {
    for (TimeBoxes& boxes : view_.times) {
        boxes = TimeBoxes{QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00")};
    }
    view_.tenthsShown.fill(false);
}

void LinkEditor::MOSTRA_TEMPI_COLLEGAMENTO() {
    const LinkCorrente& link = s_.state.link.LINK_CORRENTE;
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
    context.messaggi = TESTO_UTILIZZATORE_ == messaggi;
    const TimePanels panels = quendel::MOSTRA_TEMPI_MODO(s_.state.pendingLink, context);
    view_.timesShown = panels.panel;
    view_.activationShown = panels.activation;
    view_.delayShown = panels.delay;
    view_.switchOffShown = panels.switchOff;
    view_.flagNoteShown = panels.flagNote;
    view_.blinkShown = panels.blinkEditor;
    view_.tenthsShown.fill(false);
}

void LinkEditor::clickMode(int index) {
    if (index < 1 || index > 9 || !view_.optionVisible[static_cast<std::size_t>(index)]) {
        return;
    }
    PendingLinkState& o = s_.state.pendingLink;
    LinkCorrente& link = s_.state.link.LINK_CORRENTE;
    const QString& tipo = s_.state.link.TIPO_UTILIZZATORE;
    view_.instructions = text(211);
    view_.pending = false;
    view_.optionGreen = index;
    const ModeChoice choice = chooseMode(o.FAMIGLIA_MODI, index, tipo);
    applyModeChoice(choice, index, o, link);
    if (choice.retriggerHidden) {
        view_.retriggerShown = false;
    }
    view_.modeSummary = TESTO_COMANDO_ + QStringLiteral(" comanda ") + TESTO_UTILIZZATORE_ +
                        QStringLiteral("\r\nModalità :  ") + view_.optionCaption[static_cast<std::size_t>(index)];
    view_.optionsNote.clear();

    const bool isNew = s_.state.link.ESITO_ASSOCIAZIONE == u"NUOVO";
    if (!isNew && o.OPZIONE_GIA_SCELTA == u"SI" && TESTO_UTILIZZATORE_ != messaggi) {
        const StoredOptionView stored = storedOptionView(link);
        if (stored.optionsNote) {
            view_.optionsNote = text(217);
        }
        if (stored.condizioneUsciteAttive) {
            o.CONDIZIONE_USCITE_ATTIVE = true;
        }
        if (stored.eventoACambioStato) {
            o.EVENTO_A_CAMBIO_STATO = true;
        }
        if (!stored.retriggerable) {
            view_.retriggerable = false;
        }
        if (tipo == u"SPIA") {
            if (const std::optional<BlinkPattern> blink = decodeBlink(link)) {
                view_.blink = *blink;
            }
        } else {
            MOSTRA_TEMPI_COLLEGAMENTO();
        }
        if (link.LINK_ON != s_.state.link.ON_PRECEDENTE || link.LINK_OFF != s_.state.link.OFF_PRECEDENTE) {
            const QString question = QStringLiteral("I valori di soglia ON OFF differiscono dai precedenti  \r\n"
                                                    "Vuoi mantenere i precedenti valori? ");
            if (s_.dialogs.message(question, text(225), DialogService::Buttons::YesNo) == DialogService::Answer::Yes) {
                link.LINK_OFF = s_.state.link.OFF_PRECEDENTE;
                link.LINK_ON = s_.state.link.ON_PRECEDENTE;
            }
        }
    } else if (isNew || o.OPZIONE_GIA_SCELTA != u"SI") {
        clearTimeBoxes();
        clearTimesForNewMode(link, o);
        view_.retriggerable = true;
        view_.blink = BlinkPattern{};
        view_.blink.cells = alternatingCells();
    }
    followChoice();
}

void LinkEditor::followChoice() {
    PendingLinkState& o = s_.state.pendingLink;
    LinkCorrente& link = s_.state.link.LINK_CORRENTE;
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
    const bool gaveUp = runAdvancedOptions ? runAdvancedOptions() : false;
    view_.modesShown = modes;
    view_.timesShown = times;
    view_.blinkShown = blink;
    s_.state.session.RICEZIONE_SOSPESA = QStringLiteral("NO");
    if (!gaveUp) {
        view_.pending = true;
        return;
    }
    PendingLinkState& o = s_.state.pendingLink;
    o.CONDIZIONE_USCITE_ATTIVE = false;
    o.EVENTO_A_CAMBIO_STATO = false;
    s_.state.link.LINK_CORRENTE.LINK_AND = QStringLiteral("00000000");
    RICARICO_OGGETTI();
    dropUserChoice();
    dropCommandChoice();
}

AdvancedOptionsContext LinkEditor::advancedOptionsContext() const {
    AdvancedOptionsContext context;
    context.TIPO_UTILIZZATORE = s_.state.link.TIPO_UTILIZZATORE;
    context.CODICE_UTILIZZATORE = CODICE_UTILIZZATORE_;
    context.TIPO_MODULO = TIPO_MODULO_;
    context.USCITA_SPECIALE = USCITA_SPECIALE_;
    context.gruppo = TESTO_UTILIZZATORE_ == user_key::usaGruppo;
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
    if (!hint.isEmpty()) {
        view_.instructions = hint;
        hint.clear();
    }
    if (commit.hideOptionsButton) {
        view_.optionsButtonShown = false;
    }
}

TimeBoxes LinkEditor::timeBoxesChanged(TimeRow row, const TimeBoxes& boxes) {
    TimeBoxes settled{clampTimeBox(boxes.hours, maxHours), clampTimeBox(boxes.minutes, maxMinutes),
                      clampTimeBox(boxes.seconds, maxSeconds), clampTimeBox(boxes.tenths, maxTenths)};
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
    view_.times[r] = settled;
    view_.tenthsShown[r] = tenthsShown(settled, TIPO_MODULO_);
    return settled;
}

void LinkEditor::setRetriggerable(bool ticked) {
    view_.retriggerable = ticked;
}

void LinkEditor::setBlink(const BlinkPattern& blink) {
    view_.blink = blink;
}

void LinkEditor::showInstructions(int entry) {
    view_.instructions = text(entry);
}

void LinkEditor::store() {
    if (!view_.pending) {
        return;
    }
    StoreRequest request;
    request.TIPO_COMANDO = TIPO_COMANDO_;
    request.CODICE_COMANDO = CODICE_COMANDO_;
    request.COMANDO_DI_RGB = COMANDO_DI_RGB_;
    request.retriggerable = view_.retriggerable;
    if (view_.blinkShown) {
        request.blink = view_.blink;
    }
    request.gruppo = view_.userIndex >= 0 && view_.userEntries.at(view_.userIndex).text == user_key::usaGruppo;
    request.STRINGA_GRUPPO = STRINGA_GRUPPO;
    request.messaggi = TESTO_UTILIZZATORE_ == messaggi;
    request.selectedMessages = selectedMessages_;
    if (MEMORIZZA_COLLEGAMENTO(s_.state, s_.database, s_.dialogs, s_.texts, request) ==
        StoreOutcome::NoMessageSelected) {
        return;
    }
    PendingLinkState& o = s_.state.pendingLink;
    o.CONDIZIONE_USCITE_ATTIVE = false;
    o.EVENTO_A_CAMBIO_STATO = false;
    s_.state.link.LINK_CORRENTE.LINK_AND = QStringLiteral("00000000");
    if (request.messaggi) {
        // The messages choice is not taken again: the user side starts afresh.
        userKey_ = 0;
        RICARICO_OGGETTI();
        view_.messagesShown = false;
        view_.messages.clear();
        ++view_.messagesRevision;
        TESTO_UTILIZZATORE_.clear();
        return;
    }
    RICARICO_OGGETTI();
}

void LinkEditor::RICARICO_OGGETTI() {
    view_.instructions = text(208);
    view_.pending = false;
    view_.retriggerable = true;
    view_.retriggerShown = true;
    view_.timesShown = false;
    view_.blinkShown = false;
    view_.modeSentence.clear();
    fillCommandLinks();

    // The chosen points are chosen again by their keys: two points of the same name never swap.
    const qint64 userKey = userKey_;
    const QString userText = TESTO_UTILIZZATORE_;
    fillUserList();
    if (!userText.isEmpty()) {
        for (int i = 0; i < view_.userEntries.size(); ++i) {
            const PointListEntry& entry = view_.userEntries.at(i);
            const bool same = userKey != 0 ? entry.key == userKey : entry.text == userText && entry.text == user_key::usaGruppo;
            if (same) {
                chooseUser(i);
                break;
            }
        }
    }
    const qint64 commandKey = commandKey_;
    const QString commandText = TESTO_COMANDO_;
    fillCommandList();
    if (!commandText.isEmpty()) {
        for (int i = 0; i < view_.commandEntries.size(); ++i) {
            if (view_.commandEntries.at(i).key == commandKey) {
                chooseCommand(i);
                break;
            }
        }
    }
    clearModes();
    view_.modeSentence.clear();
    view_.pending = false;
    view_.timesShown = false;
    view_.blinkShown = false;
}

void LinkEditor::MOSTRA_LINK_SELEZIONATO(qint64 id) {
    clearModes();
    view_.modeSentence.clear();
    view_.managementShown = true;
    view_.pending = false;
    view_.timesShown = false;
    view_.blinkShown = false;
    s_.state.link.DESCRIZIONE_LINK.clear();
    LinkReader(s_.database, s_.state).CERCA_LINK_PER_ID(id);
    view_.linkDescription = s_.state.link.DESCRIZIONE_LINK;
    view_.shownLinkId = id;
    view_.instructions = text(309);
}

void LinkEditor::doubleClickUserLinkLine(int row) {
    if (row < 0 || row >= view_.userLinks.size()) {
        return;
    }
    MOSTRA_LINK_SELEZIONATO(view_.userLinks.at(row).id);
    dropCommandChoice();
}

void LinkEditor::doubleClickCommandLinkLine(int row) {
    if (row < 0 || row >= view_.commandLinks.size()) {
        return;
    }
    MOSTRA_LINK_SELEZIONATO(view_.commandLinks.at(row).id);
    dropUserChoice();
}

void LinkEditor::clickUserLinkLine(int row) {
    if (row < 0 || row >= view_.userLinks.size()) {
        return;
    }
    const QString wanted = view_.userLinks.at(row).text;
    for (int i = 0; i < view_.commandEntries.size(); ++i) {
        const QString& entry = view_.commandEntries.at(i).text;
        if (!entry.trimmed().isEmpty() && entry == wanted) {
            chooseCommand(i);
            return;
        }
    }
    dropCommandChoice();
    clearModes();
}

void LinkEditor::clickCommandLinkLine(int row) {
    if (row < 0 || row >= view_.commandLinks.size()) {
        return;
    }
    const QString wanted = view_.commandLinks.at(row).text;
    for (int i = 0; i < view_.userEntries.size(); ++i) {
        if (view_.userEntries.at(i).text == wanted) {
            chooseUser(i);
            return;
        }
    }
    view_.userIndex = -1;
    TESTO_UTILIZZATORE_.clear();
    view_.modeSentence.clear();
}

void LinkEditor::deleteShownLink() {
    if (s_.dialogs.message(text(305), QString(), DialogService::Buttons::YesNo) == DialogService::Answer::Yes) {
        s_.state.link.ID_LINK = view_.shownLinkId;
        LinkStore(s_.database, s_.state).CANCELLA_LINK();
        view_.commandLinks.clear();
        view_.userLinks.clear();
        TIPO_COMANDO_.clear();
    }
    view_.managementShown = false;
    RICARICO_OGGETTI();
}

void LinkEditor::closeShownLink() {
    view_.managementShown = false;
    view_.instructions = text(208);
}

void LinkEditor::clearUserChoice() {
    view_.userIndex = -1;
    TESTO_UTILIZZATORE_.clear();
}

void LinkEditor::reloadUserList() {
    fillUserList();
}

bool LinkEditor::chooseCommandByName(const QString& name) {
    for (int i = 0; i < view_.commandEntries.size(); ++i) {
        if (view_.commandEntries.at(i).text == name) {
            chooseCommand(i);
            return true;
        }
    }
    view_.commandIndex = -1;
    return false;
}

namespace {

LinkEditor::ModuleEditorChoice editorForType(const QString& type) {
    return type.compare(QStringLiteral("1E"), Qt::CaseInsensitive) == 0
               ? LinkEditor::ModuleEditorChoice::SerialOutputEditor
               : LinkEditor::ModuleEditorChoice::ModuleEditor;
}

} // namespace

LinkEditor::ModuleEditorChoice LinkEditor::preparePointModule(const QString& shown, bool userSide) {
    ProgramState& state = s_.state;
    const QString code = shown.left(6);
    const int digit = shown.mid(7, 1).toInt();
    state.moduleEditor.PUNTO_DA_EVIDENZIARE = userSide ? digit + 8 : digit;
    if (code.isEmpty()) {
        state.module.CODICE_MODULO = state.modules.CODICE_TROVATO;
        return ModuleEditorChoice::None;
    }
    state.module.CODICE_MODULO = code;
    state.moduleEntry.TIPO_CODICE_MODULO = code.mid(4, 2);
    state.moduleEntry.TIPO_MODULO = code.mid(4, 2);
    state.moduleEditor.ATTESA_CHIUSURA_EDITOR = QStringLiteral("SI");
    return editorForType(state.moduleEntry.TIPO_MODULO);
}

LinkEditor::ModuleEditorChoice LinkEditor::prepareNewModuleFromLearnMode() {
    ProgramState& state = s_.state;
    state.module.ESITO_MODULO = QStringLiteral("NUOVO_MODULO");
    state.moduleEntry.TIPO_MODULO = state.moduleEntry.TIPO_CODICE_MODULO;
    state.moduleEntry.ESITO_AZIONE = QStringLiteral("SI");
    state.moduleEditor.ATTESA_CHIUSURA_EDITOR = QStringLiteral("SI");
    return editorForType(state.moduleEntry.TIPO_MODULO);
}

} // namespace quendel
