#include "links/link_editor.h"

#include "common/dialog_service.h"
#include "common/state/program_state.h"
#include "links/link_editor_rules.h"
#include "links/link_writer.h"
#include "links/point_list_keys.h"
#include "store/database_guard.h"
#include "store/database_messages.h"
#include "store/project_database.h"
#include "texts/interface_texts.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace quendel {

namespace {

// A text of the help panel said in a message box: its lines without the blanks that place them in
// the panel, and without the arrow that points from the panel at the modes beside it.
QString asMessage(const QString& helpText) {
    static const QRegularExpression arrow(QStringLiteral("-+>+$"));
    QStringList lines;
    for (const QString& line : helpText.split(QStringLiteral("\r\n"))) {
        const QString said = line.trimmed().remove(arrow).trimmed();
        if (!said.isEmpty()) {
            lines.append(said);
        }
    }
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

bool LinkEditor::viewingOnly() const {
    return s_.database.isReadOnly();
}

QString LinkEditor::viewingOnlyReason() const {
    return readOnlyProjectMessage(s_.database, s_.texts.language());
}

void LinkEditor::store() {
    if (!view_.pending) {
        // Nothing waits to be stored: COLLEGA says what the link still needs, as its hover help does.
        const int needs = textForWhatTheLinkNeeds(view_.userIndex >= 0, view_.commandIndex >= 0);
        s_.dialogs.message(asMessage(text(needs)), attenzioneTitle);
        return;
    }
    if (refusingReadOnlyEdit(s_.dialogs, s_.texts, s_.database)) {
        return;
    }
    // What is stored is what the boxes show once settled, as if the box being typed in were left.
    settleBlinkTimes();
    settleTimes();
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
    request.messaggi = TESTO_UTILIZZATORE_ == user_key::messaggi;
    request.selectedMessages = selectedMessages_;
    // A project that cannot take the link (another program holds it, say) says so; the link stays
    // pending, to be stored again.
    StoreOutcome outcome = StoreOutcome::NoMessageSelected;
    if (!showingSaveErrors(s_.dialogs, s_.texts, s_.database, [&] {
            outcome = MEMORIZZA_COLLEGAMENTO(s_.state, s_.database, s_.dialogs, s_.texts, request);
        }) ||
        outcome == StoreOutcome::NoMessageSelected) {
        return;
    }
    const Reload what = outcome == StoreOutcome::DoneNamingPoint ? Reload::Everything : Reload::LinkDependent;
    PendingLinkState& o = s_.state.pendingLink;
    o.CONDIZIONE_USCITE_ATTIVE = false;
    o.EVENTO_A_CAMBIO_STATO = false;
    s_.state.link.LINK_CORRENTE.LINK_AND = QStringLiteral("00000000");
    if (request.messaggi) {
        // The messages choice is not taken again: the user side starts afresh, with nothing chosen.
        dropUserChoice();
        reload(what);
        view_.messages.clear();
        ++view_.messagesRevision;
        return;
    }
    reload(what);
}

void LinkEditor::RICARICO_OGGETTI() {
    reload(Reload::Everything);
}

void LinkEditor::reload(Reload what) {
    view_.instructions = text(208);
    view_.pending = false;
    storedLinkAsShown_.reset();
    view_.retriggerable = true;
    view_.retriggerShown = true;
    view_.timesShown = false;
    view_.blinkShown = false;
    view_.modeSentence.clear();

    // The chosen points are chosen again by their keys: two points of the same name never swap. Their
    // stored links come with them; a point no longer listed is dropped, and nothing of it stays in view.
    const qint64 userKey = userKey_;
    const QString userText = TESTO_UTILIZZATORE_;
    if (what == Reload::Everything) {
        fillUserList();
    }
    view_.userIndex = -1;
    if (const int user = userEntryOf(userKey, userText); user >= 0) {
        chooseUser(user);
    } else if (!userText.isEmpty()) {
        dropUserChoice();
    }
    const qint64 commandKey = commandKey_;
    const QString commandText = TESTO_COMANDO_;
    fillCommandList(what);
    if (!commandText.isEmpty()) {
        const auto found = std::ranges::find(view_.commandEntries, commandKey, &PointListEntry::key);
        if (found != view_.commandEntries.end()) {
            chooseCommand(static_cast<int>(found - view_.commandEntries.begin()));
        } else {
            dropCommandChoice();
        }
    }
    clearModes();
    view_.modeSentence.clear();
    view_.pending = false;
    view_.timesShown = false;
    view_.blinkShown = false;
}

} // namespace quendel
