#pragma once

#include "links/blink_pattern.h"

#include <QList>
#include <QString>

#include <optional>

namespace quendel {

class DialogService;
class InterfaceTexts;
class ProjectDatabase;
struct ProgramState;

// What the link editor knows of the link being stored besides LINK_CORRENTE and the mode options
// of the program state.
struct StoreRequest {
    QString TIPO_COMANDO;   // the command kind ("", "ON", "ALMENO1", ...)
    QString CODICE_COMANDO; // module code of the command point
    QString COMANDO_DI_RGB; // "DI_RGB" for an event of an RGB output
    // "Ricaricabile" ticked.
    bool retriggerable = true;
    // The blink of an indicator-light link, when its editor is shown.
    std::optional<BlinkPattern> blink;
    // The user side is the group (STRINGA_GRUPPO) or the messages of a display module.
    bool gruppo = false;
    QString STRINGA_GRUPPO;
    bool messaggi = false;
    QList<int> selectedMessages; // message numbers 1 to 96
};

enum class StoreOutcome {
    Done,                // rows written, or nothing to write after the questions
    DoneNamingPoint,     // rows written, and a web-bridge channel point named after its new use
    NoMessageSelected,   // a messages link without a message: nothing written, the link stays pending
};

// The group text parsed: the keys of its "(" key ")" items; nothing when an item is not a whole
// number, or the text has no item at all.
std::optional<QList<qint64>> parseGroupString(const QString& group);

// MEMORIZZA_COLLEGAMENTO: composes the pending link and writes it with the writer its sub-mode
// names (plain, reference value, RGB, dimmer, messages, or once per member of a group). A group
// member is a user point, stored once however often the group text names it; an item naming any
// other row is refused with "OPERAZIONE NON CONSENTITA", as a member named like the command is. Every
// question is asked first; then every row of the link, or none, is written in one transaction.
// An RGB link is asked about once and written with its six rows, or not at all. The state changes
// only when the rows are written (or the questions leave nothing to write): when the project refuses
// them, DatabaseError is thrown and the state is as it was.
StoreOutcome MEMORIZZA_COLLEGAMENTO(ProgramState& state, ProjectDatabase& database, DialogService& dialogs,
                                    const InterfaceTexts& texts, const StoreRequest& request);

} // namespace quendel
