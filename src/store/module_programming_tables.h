#pragma once

#include "store/punto_modulo.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <unordered_map>

namespace quendel {

class ProjectDatabase;

// PARAMETRI_PROGRAMMAZIONE_MODULO: the values the programming run writes into one module's
// registers. Every member starts at its not-sent form ("000", "00", "00000000", "0000",
// "FF0000000000", 0 or ""), and the run skips a value still in that form. Slot arrays are indexed
// as the run indexes them: input and event slots by row position 1-16, output slots by output
// number 1-8, group slots 1-32; slot 0 is never filled.
struct ParametriProgrammazioneModulo {
    // Inputs of kinds I, P, i, p, J (bit numero_filo - 1). Holds input bits only.
    quint16 MASCHERA_INGRESSI_CONTATTO = 0;
    // True when the module has an input of kind R (a radio command): such a module is left out of the
    // reset, input-kind and parameter phases, whatever its other inputs are.
    bool INGRESSI_RADIO = false;
    // The other five kind masks, in the order they are packed into TIPOLOGIE_INGRESSI.
    quint16 MASCHERA_INGRESSI_VARIATORE = 0;   // V, X
    quint16 MASCHERA_INGRESSI_ANALOGICI = 0;   // A, G, U, S, B, D, b
    quint16 MASCHERA_INGRESSI_FINECORSA = 0;   // F
    quint16 MASCHERA_INGRESSI_IMPULSI = 0;     // N, W
    quint16 MASCHERA_INGRESSI_TENUTI = 0;      // T
    quint16 MASCHERA_INGRESSI_SICUREZZA = 0;   // i, p
    quint16 MASCHERA_USCITE_INVERTITE = 0;

    QString VALORE_INVERSIONI = QStringLiteral("00");
    QString VALORE_SICUREZZE = QStringLiteral("00");
    QString TIPOLOGIE_INGRESSI = QStringLiteral("FF0000000000");

    QString PARAMETRO_1 = QStringLiteral("000");
    QString PARAMETRO_2 = QStringLiteral("000");
    QString PARAMETRO_3 = QStringLiteral("000");
    QString PARAMETRO_4 = QStringLiteral("000");
    QString PARAMETRO_5 = QStringLiteral("000");
    QString PARAMETRO_6 = QStringLiteral("000");
    QString PARAMETRO_8 = QStringLiteral("000");
    QString PARAMETRO_9 = QStringLiteral("000");
    // No module data fills it: it always stays "000".
    QString NUMERO_TX_RF = QStringLiteral("000");

    std::array<QString, 17> PARAMETRI_INGRESSO_1 = filled<17>(QStringLiteral("000"));
    std::array<QString, 17> PARAMETRI_INGRESSO_2 = filled<17>(QStringLiteral("000"));
    std::array<QString, 17> PARAMETRI_INGRESSO_3 = filled<17>(QStringLiteral("000"));
    std::array<QString, 17> VALORI_EVENTO_1 = filled<17>(QStringLiteral("000"));
    std::array<QString, 17> VALORI_EVENTO_2 = filled<17>(QStringLiteral("000"));
    std::array<QString, 9> MASCHERE_AND = filled<9>(QStringLiteral("00000000"));
    std::array<QString, 9> MASCHERE_RECIPROCI = filled<9>(QStringLiteral("00000000"));
    std::array<QString, 9> VALORI_CIABATTE = filled<9>(QStringLiteral("0000"));
    std::array<QString, 34> GRUPPI_USCITE = filled<34>(QStringLiteral("000"));
    QString VALORE_GRUPPI_50 = QStringLiteral("000");
    QString VALORE_GRUPPI_A0 = QStringLiteral("000");
    // "SI" when a row's note begins with "*": the module shows the number of active messages.
    QString VISUALIZZA_MESSAGGI_ATTIVI;

    bool operator==(const ParametriProgrammazioneModulo&) const = default;

private:
    template <std::size_t N> static std::array<QString, N> filled(const QString& value) {
        std::array<QString, N> table;
        table.fill(value);
        return table;
    }
};

// What LEGGI_INGRESSI_MODULO leaves: the tables, and whether the module has rows at all.
struct LetturaTabelleModulo {
    // "MODULO_ESISTENTE", or "NUOVO_MODULO" when the code has no row.
    QString ESITO_MODULO;
    // The module's row count; 0 when it has none.
    qsizetype NUMERO_RIGHE_MODULO = 0;
    ParametriProgrammazioneModulo tabelle;
};

// Reads the rows of module `codiceModulo` (6 characters, type in characters 5-6), in ID order, and
// turns them into its programming tables. One query; every call starts from clean tables.
LetturaTabelleModulo LEGGI_INGRESSI_MODULO(const ProjectDatabase& database, const QString& codiceModulo);

// The tables of module `codiceModulo` from its rows, in ascending ID order.
ParametriProgrammazioneModulo programmingTables(const QString& codiceModulo, const QList<PuntoModulo>& righe);

// The tables of every module of the project, read in one query: what LEGGI_INGRESSI_MODULO gives
// for each module, for a programming run that visits every module in every phase.
class ProjectProgrammingTables {
public:
    static ProjectProgrammingTables read(const ProjectDatabase& database);

    // The tables of one module, as LEGGI_INGRESSI_MODULO would read them now; codes compare without
    // regard to case.
    const LetturaTabelleModulo& module(const QString& codiceModulo) const;
    qsizetype moduleCount() const { return static_cast<qsizetype>(modules_.size()); }

private:
    // By upper-case code. Each module's tables keep their place once read: the tables are large, and
    // a table that grows moving them costs more than the reading.
    std::unordered_map<QString, LetturaTabelleModulo> modules_;
};

} // namespace quendel
