/*
 * Fills the user-point and command-point lists of the link editor and handles the user picking
 * entries from them. The fill methods read the database through a name filter and a module filter,
 * reset the chosen index and raise a revision counter in view_. Choosing an entry first passes
 * mayDropPendingLink, then copies the point's fields into the shared program state (LINK_CORRENTE,
 * pendingLink) and the editor's own members, and ends with VERIFICA_PUNTI_SCELTI to judge the
 * pair. The drop methods undo a choice and, through dropPair, clear the modes and the pending
 * flag; the reload methods refill a list and try to keep the entry that was chosen.
 */
#include "links/link_editor.h"

#include "common/dialog_service.h"
#include "common/state/program_state.h"
#include "links/command_point_list.h"
#include "links/link_editor_rules.h"
#include "links/point_list_keys.h"
#include "links/user_point_list.h"
#include "store/link_list.h"
#include "store/user_point_links.h"
#include "texts/interface_texts.h"

#include <algorithm>

namespace quendel {

namespace {

// Asked by mayDropPendingLink before a pending, changed link would be given up.
const QString notConfirmedText = QStringLiteral("Non hai confermato il collegamento\r\nSei sicuro di non volerlo confermare?");
// Caption of the user list while it shows the message list of a module (showMessageList(true)).
const QString messagesCaption = QStringLiteral("SELEZIONA I MESSAGGI DA COMANDARE");

// A module filter takes effect when it is empty or holds a whole code.
bool filterComplete(const QString& moduleFilter) {
    // Example: "" and "AB1234" are complete, "AB12" is not, so a half-typed code neither filters
    // nor triggers a reload.
    return moduleFilter.isEmpty() || moduleFilter.size() >= 6;
}

// TIPO_UTILIZZATORE of a group by the kind chosen in the group builder; nothing for no kind.
std::optional<QString> groupUserKind(int kind) {
    // Index 0 is never read because kinds below 1 return nothing; kinds 4 and 5 give the same
    // word.
    static const std::array<const char*, 10> words{
        nullptr, "RELE", "FLAG", "SPIA", "DIMMER", "DIMMER", "RGB", "MODULATORE", "REGOLATORE", ""};
    if (kind < 1 || kind > 9) {
        return std::nullopt;
    }
    return QString::fromLatin1(words[static_cast<std::size_t>(kind)]);
}

} // namespace

void LinkEditor::fillUserList() {
    // An incomplete module code filters nothing: the list is read as if no module were given.
    const QString module = filterComplete(userModuleFilter_) ? userModuleFilter_ : QString();
    view_.userEntries = CARICA_PUNTI_UTILIZZATORI(s_.database, STATO_GRUPPO, {userNameFilter_, module});
    // The refilled list has no chosen entry; reloadUserList puts the index back by key afterwards.
    view_.userIndex = -1;
    ++view_.userRevision;
}

// Reload::LinkDependent rebuilds only the output-event part and keeps the input and aggregation
// parts; any other value rebuilds all three.
void LinkEditor::fillCommandList(Reload what) {
    const QString module = filterComplete(commandModuleFilter_) ? commandModuleFilter_ : QString();
    const CommandListFilters filters{commandNameFilter_, module};
    const int level = s_.state.interface.LIVELLO_PROGRAMMAZIONE;
    // The index is reset even on the early return below, so a caller that wants the choice kept
    // must find it again, as reloadCommandList does.
    view_.commandIndex = -1;
    if (what == Reload::LinkDependent) {
        PointList events = outputEventPart(s_.database, s_.texts, filters, level);
        // Equal events leave commandEntries and commandRevision untouched.
        if (events == commandParts_.outputEvents) {
            return; // the list is as it was: the window keeps its entries
        }
        commandParts_.outputEvents = std::move(events);
    } else {
        commandParts_ = {commandInputPart(s_.database, s_.texts, filters),
                         outputEventPart(s_.database, s_.texts, filters, level),
                         aggregationPart(s_.database, s_.texts, filters, level)};
    }
    view_.commandEntries = commandParts_.joined();
    ++view_.commandRevision;
}

// listsUnread_ is true only while both lists are being filled; fillListsIfUnread calls this only
// while it is set.
void LinkEditor::CARICA_COMBO() {
    listsUnread_ = true;
    fillUserList();
    fillCommandList();
    listsUnread_ = false;
}

void LinkEditor::fillListsIfUnread() {
    if (listsUnread_) {
        CARICA_COMBO();
    }
}

bool LinkEditor::setUserFilters(const QString& name, const QString& moduleCode) {
    // Reload when the name changes or the module code is complete. Example: name unchanged and
    // module "AB" stores the filter without reloading; at "AB1234" the list reloads, and a
    // complete code reloads even if it equals the old one.
    const bool reload = name != userNameFilter_ || filterComplete(moduleCode);
    // If the user keeps a pending link, nothing is stored and the old filters stay.
    if (reload && !mayDropPendingLink()) {
        return false;
    }
    userNameFilter_ = name;
    userModuleFilter_ = moduleCode;
    if (reload) {
        // The list starts again with no point chosen: nothing of the point chosen before stays in view.
        fillUserList();
        dropUserChoice();
    }
    return true;
}

bool LinkEditor::setCommandFilters(const QString& name, const QString& moduleCode) {
    // Same rule as setUserFilters, applied to the command list.
    const bool reload = name != commandNameFilter_ || filterComplete(moduleCode);
    if (reload && !mayDropPendingLink()) {
        return false;
    }
    commandNameFilter_ = name;
    commandModuleFilter_ = moduleCode;
    if (reload) {
        fillCommandList();
        dropCommandChoice();
    }
    return true;
}

// Lists the stored links whose transmitter is the chosen command (LINK_ID_TX), in ID order, as
// receiver nick and link ID; with no command chosen the list stays empty.
void LinkEditor::fillCommandLinks() {
    view_.commandLinks.clear();
    const QString& tx = s_.state.link.LINK_CORRENTE.LINK_ID_TX;
    if (tx.isEmpty()) {
        return;
    }
    for (const RecordAssociazione& row :
         linkRows(s_.database, QStringLiteral("identificativoTX = ? ORDER BY ID"), {tx})) {
        // Rows with no receiver are not shown.
        if (!row.identificativoRX.isEmpty()) {
            view_.commandLinks.append({row.nick_ricevente, row.ID});
        }
    }
}

// Lists the links of the chosen receiver LINK_ID_RX as text and key, in the order
// LEGGI_ASSOCIATI_A_UTILIZZATORE returns them.
void LinkEditor::fillUserLinks() {
    view_.userLinks.clear();
    for (const RigaLinkUtilizzatore& line :
         LEGGI_ASSOCIATI_A_UTILIZZATORE(s_.database, s_.state.link.LINK_CORRENTE.LINK_ID_RX, s_.texts).righe) {
        view_.userLinks.append({line.testo, line.chiave});
    }
}

// Returns true when no link is pending or the user agrees to lose it; false leaves the pending
// link and the view untouched.
bool LinkEditor::mayDropPendingLink() {
    if (!view_.pending) {
        return true;
    }
    // A stored link chosen again and left as it is stored loses nothing: it is given up without a question.
    const bool unchanged = storedLinkAsShown_ && *storedLinkAsShown_ == linkAsChosen();
    // No is the answer Enter and Escape give: a slip of the hand never loses the link.
    if (!unchanged &&
        s_.dialogs.message(notConfirmedText, attenzioneTitle, DialogService::Buttons::YesNo,
                           DialogService::Icon::None, DialogService::Answer::No) != DialogService::Answer::Yes) {
        return false;
    }
    // From here the pending link is given up: its time and blink panels close and optionGreen goes
    // back to 0.
    view_.timesShown = false;
    view_.blinkShown = false;
    view_.optionGreen = 0;
    view_.pending = false;
    return true;
}

// Opening the user list hides and empties the message list before the question, so it stays empty
// even when the user keeps the pending link.
bool LinkEditor::openingList(bool userList) {
    if (userList) {
        showMessageList(false);
        view_.messages.clear();
        ++view_.messagesRevision;
    }
    if (!mayDropPendingLink()) {
        return false;
    }
    view_.managementShown = false;
    view_.timesShown = false;
    view_.blinkShown = false;
    view_.optionGreen = 0;
    return true;
}

// Handles three kinds of entry: the group entries, module entries that open the module's message
// list, and point rows read from the nick table.
void LinkEditor::chooseUser(int index) {
    if (!mayDropPendingLink()) {
        return;
    }
    LinkCorrente& link = s_.state.link.LINK_CORRENTE;
    // The identity and consent are cleared before the range check, so an out-of-range index also
    // leaves them clear.
    showPointIdentity(1, QString());
    s_.state.pendingLink.CONSENSO_UTILIZZATORE.clear();
    if (index < 0 || index >= view_.userEntries.size()) {
        dropUserChoice();
        return;
    }
    const PointListEntry entry = view_.userEntries.at(index);
    ULTIMO_PUNTO_SCELTO = QStringLiteral("P_DI_UTILIZ");
    TESTO_UTILIZZATORE_ = entry.text;
    view_.userIndex = index;
    userKey_ = entry.key;
    view_.managementShown = false;
    if (entry.text != user_key::messaggi) {
        showMessageList(false);
    }

    if (entry.text == user_key::creaGruppo || entry.text == user_key::visualizzaGruppo) {
        // Creating a group uses mode "ON_OFF", viewing one uses "MODIFICA".
        MODO_GRUPPO = entry.text == user_key::creaGruppo ? QStringLiteral("ON_OFF") : QStringLiteral("MODIFICA");
        // The entry opens the group builder and chooses no point: the point chosen before goes.
        dropUserChoice();
        // showGroupBuilder is a callback that may be unset, so it is tested before the call.
        if (showGroupBuilder) {
            showGroupBuilder();
        }
        return;
    }
    // Using a group clears the receiver and sets output "0"; TIPO_UTILIZZATORE changes only for a
    // group kind from 1 to 9, otherwise the previous value stays.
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
        // The module type is two characters from the fifth on: code "ABCDEF" gives "EF".
        s_.state.moduleEntry.TIPO_CODICE_MODULO = decoded.moduleCode.mid(4, 2);
        s_.state.link.TIPO_UTILIZZATORE.clear();
        // Here ID_UTILIZZATORE holds the whole list key, not a nick row ID as for a point.
        s_.state.link.ID_UTILIZZATORE = QString::number(entry.key);
        CODICE_UTILIZZATORE_ = decoded.moduleCode;
        MODO_UTILIZZATORE_.clear();
        TIPO_MODULO_ = decoded.moduleCode.mid(4, 2);
        link.LINK_NICK_RICEVENTE = entry.text;
        clearModes();
        showMessageList(true);
        view_.userCaption.clear(); // no point of its own is chosen
        // If ELENCO_MESSAGGI gives no list, the previous messages and revision stay, and the ticks
        // below are read from them.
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
        // Marks the choice as the message list, which chooseCommand checks to clear the message
        // ticks again.
        TESTO_UTILIZZATORE_ = user_key::messaggi;
        link.LINK_NUMERO_USCITA = QStringLiteral("0");
        // The module itself is the receiver, with output 0: code "ABCDEF" gives "ABCDEF/0".
        link.LINK_ID_RX = decoded.moduleCode + QStringLiteral("/0");
        showPointIdentity(1, link.LINK_ID_RX);
        view_.userLinks.clear();
        VERIFICA_PUNTI_SCELTI();
        return;
    }
    // A row ID of zero or less skips the query.
    const std::optional<NickRow> row = decoded.rowId > 0 ? nickRow(s_.database, decoded.rowId) : std::nullopt;
    if (!row) {
        // A header, or a point that is gone: no choice.
        dropUserChoice();
        return;
    }
    s_.state.link.ID_UTILIZZATORE = QString::number(decoded.rowId);
    view_.userCaption = entry.text + text(206);
    // Only the first two characters of the row's modo are kept.
    MODO_UTILIZZATORE_ = row->modo.left(2);
    CODICE_UTILIZZATORE_ = row->codice;
    TIPO_MODULO_ = row->codice.mid(4, 2);
    link.LINK_NUMERO_USCITA = row->numero_filo;
    link.LINK_NICK_RICEVENTE = row->nick;
    link.LINK_NUMERICO_RICEVENTE = row->nick_numerico;
    s_.state.link.TIPO_UTILIZZATORE = row->tipologia;
    // consentOf reads the second character of connesso; anything else gives no consent word.
    s_.state.pendingLink.CONSENSO_UTILIZZATORE = consentOf(row->connesso);
    // Receiver ID is code and wire: codice "ABCDEF" with numero_filo "3" gives "ABCDEF/3".
    link.LINK_ID_RX = row->codice + u'/' + row->numero_filo;
    showPointIdentity(1, link.LINK_ID_RX);
    fillUserLinks();
    VERIFICA_PUNTI_SCELTI();
}

// Unlike chooseUser, an out-of-range index drops the choice before anything else is cleared.
void LinkEditor::chooseCommand(int index) {
    if (!mayDropPendingLink()) {
        return;
    }
    LinkCorrente& link = s_.state.link.LINK_CORRENTE;
    if (index < 0 || index >= view_.commandEntries.size()) {
        dropCommandChoice();
        return;
    }
    showPointIdentity(0, QString());
    TIPO_COMANDO_.clear();
    // 96 zeros: every message unticked, so a new command starts with no message chosen.
    link.MASCHERA_MESSAGGI = QString(96, u'0');
    if (TESTO_UTILIZZATORE_ == user_key::messaggi) {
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

    // commandEnd gives nothing for a key that does not decode or whose nick row is missing.
    const std::optional<CommandEnd> end = commandEnd(s_.database, entry.key);
    if (!end) {
        // A header, or a point that is gone: no choice, and the instructions say what the pair needs.
        dropCommandChoice();
        VERIFICA_PUNTI_SCELTI();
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
    showPointIdentity(0, link.LINK_ID_TX == u"/" ? QString() : link.LINK_ID_TX);
    // The emergency option is offered only for "ON" commands; for any other kind an earlier
    // emergency choice is cleared.
    view_.emergencyShown = TIPO_COMANDO_ == u"ON";
    if (!view_.emergencyShown) {
        emergency_ = false;
    }
    fillCommandLinks();
    VERIFICA_PUNTI_SCELTI();
}

// Ticks exactly the messages whose key, narrowed to int, is in the list and unticks the rest.
void LinkEditor::setSelectedMessages(const QList<int>& messages) {
    selectedMessages_ = messages;
    for (PointListEntry& entry : view_.messages) {
        entry.selected = messages.contains(static_cast<int>(entry.key));
    }
}

void LinkEditor::showMessageList(bool shown) {
    view_.messagesShown = shown;
    // The caption swaps between the message caption and interface text 193.
    view_.userListCaption = shown ? messagesCaption : text(193);
}

// Ends with dropPair, so the modes and the pending link of the pair go with the user choice.
void LinkEditor::dropUserChoice() {
    TESTO_UTILIZZATORE_.clear();
    userKey_ = 0;
    view_.userIndex = -1;
    showPointIdentity(1, QString());
    s_.state.pendingLink.CONSENSO_UTILIZZATORE.clear();
    view_.userCaption.clear();
    view_.userLinks.clear();
    showMessageList(false);
    dropPair();
}

void LinkEditor::dropCommandChoice() {
    TESTO_COMANDO_.clear();
    commandKey_ = 0;
    view_.commandIndex = -1;
    showPointIdentity(0, QString());
    view_.commandCaption.clear();
    view_.commandLinks.clear();
    // The emergency choice belongs to a state-change command: it goes with the command.
    view_.emergencyShown = false;
    emergency_ = false;
    dropPair();
}

// Shared end of both drop methods: whatever was prepared for the pair is cleared.
void LinkEditor::dropPair() {
    view_.modeSentence.clear();
    clearModes();
    view_.pending = false;
    view_.timesShown = false;
    view_.blinkShown = false;
}

// Returns false, keeping the choice, when the user keeps a pending link.
bool LinkEditor::giveUpUserChoice() {
    if (!mayDropPendingLink()) {
        return false;
    }
    dropUserChoice();
    return true;
}

// A nonzero key matches by key; with key 0 only an entry whose text equals both the given text and
// user_key::usaGruppo matches. Empty text never matches.
int LinkEditor::userEntryOf(qint64 key, const QString& text) const {
    if (text.isEmpty()) {
        return -1;
    }
    for (int i = 0; i < view_.userEntries.size(); ++i) {
        const PointListEntry& entry = view_.userEntries.at(i);
        if (key != 0 ? entry.key == key : entry.text == text && entry.text == user_key::usaGruppo) {
            return i;
        }
    }
    return -1;
}

void LinkEditor::reloadCommandList() {
    // The key is remembered only if an entry was chosen, because fillCommandList resets the index.
    const qint64 chosen = view_.commandIndex >= 0 ? commandKey_ : 0;
    fillCommandList();
    if (chosen == 0) {
        return;
    }
    const auto found = std::ranges::find(view_.commandEntries, chosen, &PointListEntry::key);
    if (found != view_.commandEntries.end()) {
        // If the key is no longer listed the index stays -1 while the command fields stay as they
        // were.
        view_.commandIndex = static_cast<int>(found - view_.commandEntries.begin());
    }
}

void LinkEditor::reloadUserList() {
    const int chosen = view_.userIndex;
    const qint64 key = userKey_;
    const QString text = TESTO_UTILIZZATORE_;
    fillUserList();
    if (chosen < 0) {
        return;
    }
    // Unlike the command list, an entry that is gone drops the user choice entirely.
    view_.userIndex = userEntryOf(key, text);
    if (view_.userIndex < 0) {
        dropUserChoice();
    }
}

} // namespace quendel
