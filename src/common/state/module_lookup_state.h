#pragma once

#include <QString>
#include <QStringList>

namespace quendel {

// Results of the lookups on the module table and the project's module list.
struct ModuleLookupState {
    // The live point found at a bus address and position: its name ("" when none) and its code.
    QString NICK_TROVATO;
    QString CODICE_TROVATO;

    // One row read by its ID.
    QString RIGA_CODICE;
    QString RIGA_NUMERO_FILO;
    QString RIGA_NICK;
    QString RIGA_NICK_NUMERICO;
    QString RIGA_MODO;
    QString RIGA_TIPOLOGIA;
    QString RIGA_CONNESSO;
    QString RIGA_RISERVA2;
    // Characters 7-9 of RIGA_RISERVA2 as a number: the emergency value of an output.
    int RIGA_VALORE_EMERGENZA = 0;

    // Highest module number in the project (deleted modules included); a new module takes this + 1.
    qint64 ULTIMO_PROGRESSIVO = 0;
    // Entry k (k = 1 to NUMERO_MODULI) is the code of the k-th module in code order; entry 0 is unused.
    QStringList CODICI_MODULI;
    int NUMERO_MODULI = 0;
    // "SI" when the project lists no module, "NO" otherwise.
    QString PROGETTO_VUOTO;

    // "SI" when a name is already used by another point on the same side, else "".
    QString NOME_DUPLICATO;
    // "SI" when two name boxes of an editor hold the same name, else "NO".
    QString DOPPIO_TROVATO;

    friend bool operator==(const ModuleLookupState&, const ModuleLookupState&) = default;
};

} // namespace quendel
