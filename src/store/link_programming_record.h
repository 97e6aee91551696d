#pragma once

#include "store/record_associazione.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace quendel {

class ProjectDatabase;

// FORMATO_PROGRAMMAZIONE_LINK: the 35-character record of one link that its receiving module
// stores, upper-case hexadecimal:
//   1-4 receiving module's address ("FFF0" for every page of the video door-phone), 5-6 command
//   number, 7 output (base 36), 8-11 command module's address, 12-19 activation time and delay,
//   20-21 mode flags, 22-23 AND flags, 24-27 on and off levels, 28-33 calendar fields or the
//   switch-off time followed by "80", 34-35 week flags.
// "" for a row without receiver (a follow-on row).
QString FORMATO_PROGRAMMAZIONE_LINK(const RecordAssociazione& link);

// A light regulator met as the command point of a link: its name and the list key, the number
// whose hexadecimal digits are "1" followed by the regulator's module code.
struct RegolatoreLuce {
    QString nick;
    qint64 chiave = 0;

    bool operator==(const RegolatoreLuce&) const = default;
};

// The regulators of one programming run, each listed once (ELENCO_REGOLATORI). The run empties it
// when it starts; the programming window shows its entries in Combo_REGOLATORI.
class ElencoRegolatori {
public:
    void clear() {
        entries_.clear();
        names_.clear();
    }
    bool contains(const QString& nick) const;
    // Adds the regulator unless one of that exact name is listed already; true when added.
    bool add(const RegolatoreLuce& regulator);
    const QList<RegolatoreLuce>& entries() const { return entries_; }
    // The list as text, "-" + name + "-" per regulator.
    QString text() const;

private:
    QList<RegolatoreLuce> entries_;
    QSet<QString> names_; // the names of entries_, for the test made at every link
};

// What LEGGIprossimoLINK leaves for one link row.
struct RecordLinkProgrammazione {
    // False when the row is no longer in the table: nothing is to be sent for it, and the fields
    // below are empty rather than those of another link.
    bool trovato = false;
    QString RECORD_PROGRAMMAZIONE; // "" for a row without receiver
    QString NUMERO_INGRESSO_HEX;   // the command number in 2 hexadecimal digits, for every row found
    QString CODICE_MODULO;         // the receiving module's code, "" for a row without receiver
    // The regulator this row added to the run's list, if any: the window then shows the list.
    std::optional<RegolatoreLuce> nuovoRegolatore;
};

// Reads the link row `linkId` from the table again and encodes it; a light-sensor command point
// (characters 5-8 of `identificativoTX` "19/1") joins `regolatori` once.
RecordLinkProgrammazione LEGGIprossimoLINK(const ProjectDatabase& database, qint64 linkId, ElencoRegolatori& regolatori);

// The same for a row already read as stored (linkRowsWithReceiver), for a run that encodes every
// link from one reading of the table.
RecordLinkProgrammazione programmingRecord(const RecordAssociazione& link, ElencoRegolatori& regolatori);

} // namespace quendel
