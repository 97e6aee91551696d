#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace quendel {

class ProjectDatabase;

// One slot of TABELLA_TESTI_SERIALI: a message row of a display (RS-232 output) module. A slot whose
// module is deleted stays empty in all four columns, and the sender passes over it.
struct TestoSeriale {
    QString TESTI_NUMERO_FILO; // message number
    QString TESTI_RISERVA2;    // characters 1-32 of the message
    QString TESTI_RISERVA3;    // characters 33-64 of the message
    QString TESTI_CODICE;      // the display module's code; "" = empty slot

    bool operator==(const TestoSeriale&) const = default;
};

// TABELLA_TESTI_SERIALI: the message rows that hold a message, slot i (index i - 1) for the i-th row
// in ID order.
QList<TestoSeriale> CERCA_TESTI(const ProjectDatabase& database);

// TABELLA_CARD of a badge reader: for input a (1-8), its card codes in order, 6 characters each (the
// last of a list may be shorter). Index 0 is never used.
using TabellaCard = std::array<QStringList, 9>;

// The cards of the badge reader `codiceModulo`, by input; nothing when the code has no row (the
// caller's table then stays as it was).
std::optional<TabellaCard> CERCA_CARD(const ProjectDatabase& database, const QString& codiceModulo);

// The export of badge readers: room, reader name and the codes of up to four readers of that room
// ("" for a missing code).
using Salva1A = std::function<void(const QString& camera, const QString& nome, const QString& c1, const QString& c2,
                                   const QString& c3, const QString& c4)>;

// Groups the badge readers (type "1A") by room, up to four readers per group in room order, and
// calls `salva1A` once per group, named after the group's first reader.
void LEGGI_TIPO_1A(const ProjectDatabase& database, const Salva1A& salva1A);

} // namespace quendel
