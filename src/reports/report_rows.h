#pragma once

#include <QList>
#include <QString>

namespace quendel {

class ProjectDatabase;
struct TempoCollegamento;

// RIGA_STAMPA: one row of a report, every column already formatted as the text the page shows.
struct RigaStampa {
    // Links: the command point's name ("EVENTO ORARIO" for a timed event; empty for a row that is
    // not drawn). Modules: the module code, four blanks and the module name.
    QString LISTA_STAMPA_TX;
    QString LISTA_STAMPA_RX;    // links: the user point's name
    QString LISTA_STAMPA_ID_TX; // links: the command identifier, one blank added below 9 characters
    QString LISTA_STAMPA_ID_RX; // links: the user identifier, the same way
    QString LISTA_STAMPA_DATI;  // the data line of a link or of a named point
    QString LISTA_STAMPA_NUMERI; // modules: module number " / " point number
};

// The rows of one report: row i of the report (counted from 1) is element i - 1; the count of
// rows is NUMERO_RIGHE. The table grows with the project.
using RigheStampa = QList<RigaStampa>;

// Which order LISTA_PER_STAMPA puts the links in.
enum class OrdineLink { PerComando = 1, PerUtilizzatore = 2 };

// Whether the rows of links carry their data line (LISTA_STAMPA_DATI), which only the extended
// reports show.
enum class DatiLink { Inclusi, Omessi };

// One row per link that has a user point, ordered by command point (name, then identifier) or by
// user point. The parameter rows of dimmer and RGB links keep their place with every column empty.
RigheStampa LISTA_PER_STAMPA(const ProjectDatabase& database, OrdineLink TIPO_RICH,
                             DatiLink dati = DatiLink::Inclusi);

// One row per named point of the project, deleted modules included, ordered by module code and,
// within a module, by point: inputs first, then outputs (web-bridge channels by channel number).
RigheStampa LISTA_PER_STAMPA_NICK(const ProjectDatabase& database);

// The columns of a link's data line, in their order.
enum class ColonnaLink { Comando, Utilizzatore, Tipo, Modo, OnOff, TempoOn, TempoOff, TempoSpegnimento, SoloSe, Calendario };
// The columns of a named point's line in the modules report, in their order.
enum class ColonnaModulo { Tipo, Configurazione, Numero, Nome };

// Where a column of a data line begins and how wide it is, in characters of the line. A column
// whose width varies is given the width nearly every row has: identifiers of 9 characters, a type
// of 1, levels of 3 and 3, a "Solo se" of 9. The last column of a line runs to its end (width -1).
struct ColonnaDati {
    int start = 0;
    int width = 0;
};
ColonnaDati linkDataColumn(ColonnaLink column);
ColonnaDati moduleDataColumn(ColonnaModulo column);

// A number of seconds as hours (two digits at least), minutes and seconds (two digits each).
struct OreStampa {
    QString ORE_STAMPA;
    QString MINUTI_STAMPA;
    QString SECONDI_STAMPA;
};
OreStampa CONVERTI_SECONDI_IN_ORE(qint64 seconds);

// The 9-character column of a link time: "---------" when it is 0, else hours "h" minutes "'"
// seconds and a double quote (3725 s: 01h02'05"). A time counted in tenths shows its tenth after the
// seconds and leaves the hours out while it is under one hour (40.5 s: " 00'40.5"").
QString reportTimeText(const TempoCollegamento& time);

// An `on_` or `off_` value in its column: padded or cut to 3 characters; a percentage ("/" and up
// to three digits) keeps its fourth character.
QString reportLevelText(const QString& value);

} // namespace quendel

// Made of texts: the thousands of rows of a report grow by moving their memory.
Q_DECLARE_TYPEINFO(quendel::RigaStampa, Q_RELOCATABLE_TYPE);
