#pragma once

#include "links/point_list_entry.h"

#include <optional>

namespace quendel {

class ProjectDatabase;

// The filters above the user-point list: the name filter (Text16, contained anywhere, case ignored)
// and the module filter (Text17, the exact 6-character module code).
struct UserListFilters {
    QString name;
    QString moduleCode;
};

// CARICA_PUNTI_UTILIZZATORI: the entries of Combo_UTILIZZATORI, from top to bottom: "USA GRUPPO" and
// "VISUALIZZA GRUPPO" while STATO_GRUPPO is "CREATO"; the named live user points by kind (relays and
// flags, door-phone points, indicator lights, RGB outputs in row order, dimmers, bus lights, mains
// modulators, regulators, each other kind in name order); one "MESSAGGIO del modulo <name>" entry per
// display module with messages, in code order; "CREA GRUPPO" while STATO_GRUPPO is "VUOTO". The
// group entries have key 0; the point keys follow user_key.
//
// An RGB output is one entry, "RGB --->  " and its three channel names two blanks apart, keyed by its
// first channel; it is listed only when its first and third channels are named and live (an unnamed
// second channel is left out of the text). The name filter is matched against that whole text.
PointList CARICA_PUNTI_UTILIZZATORI(const ProjectDatabase& database, const QString& STATO_GRUPPO,
                                    const UserListFilters& filters);

// Whether a `nick` row of this `tipologia` is of a kind the user list offers as a point (relays and
// flags, door-phone points, indicator lights, RGB channels, dimmers, bus lights, modulators,
// regulators): the kinds a group may hold.
bool isUserPointKind(const QString& tipologia);

// ELENCO_MESSAGGI: the named live messages 1 to 96 of module CODICE_MODULO in name order, keyed by
// their message number and selected where MASCHERA_MESSAGGI (message k at character 97 - k) holds
// "1". Nothing when the code matches no row at all: the list then keeps what it showed. Rows numbered
// above 96 are left out, since no link can command them.
std::optional<PointList> ELENCO_MESSAGGI(const ProjectDatabase& database, const QString& CODICE_MODULO,
                                         const QString& MASCHERA_MESSAGGI);

} // namespace quendel
