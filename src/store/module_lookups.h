#pragma once

#include "store/picker_entries.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quendel {

class InterfaceTexts;
class ProjectDatabase;
struct ProgramState;

// What the project window's two module pickers show, as data: the window clears `Combo1` and
// `Combo2`, shows the prompts in their edit fields and adds the entries. The point entries are
// listed apart (ELENCO_PUNTI), when the point picker is about to be seen.
struct ModuleListing {
    // Catalogue entries 58 ("Seleziona n°") and 59 ("Seleziona un nome") in the current language.
    QString modulePrompt;
    QString pointPrompt;
    // `Combo1`: code, two blanks, module name; no item data.
    QStringList moduleEntries;
};

// Boxes of an editor that hold a name another box of the same array holds too (indexes from 0).
struct DuplicateBoxes {
    QList<int> text1;
    QList<int> text2;
};

// The small queries on table `nick` the windows use, and the builder of the project's module list.
class ModuleLookups {
public:
    ModuleLookups(const ProjectDatabase& database, ProgramState& state) : database_(database), state_(state) {}

    // The live point at bus address NUMERO (4 characters) and position FILO_IN (`campo`):
    // NICK_TROVATO, CODICE_TROVATO, ESITO_MODULO.
    void LEGGI_INFORMAZIONE(const QString& NUMERO, const QString& FILO_IN);

    // Whether the bus address of module code NUMERO is used in the project. NUMERO is cut to its
    // first 4 characters. Sets ESITO_MODULO and, when used, NUMERO_RIGHE_MODULO (rows with that
    // address, deleted ones included) and entry 1 of PUNTO_CODICE: the code of a live module at that
    // address when there is one, else the code of the lowest-ID row.
    void VERIFICA_MODULO(QString& NUMERO);

    // One row by its ID into RIGA_*; a missing row leaves them as they were.
    void LEGGI_RIGA_ID(qint64 N_ID);

    // ULTIMO_PROGRESSIVO: the highest module number, deleted modules included; 0 in an empty project.
    void LEGGI_N_PROGRESSIVO();

    // The project's module list (CODICI_MODULI, NUMERO_MODULI, PROGETTO_VUOTO, ULTIMO_PROGRESSIVO),
    // the entries of the module picker and the prompts of both pickers.
    ModuleListing ELENCO_MODULI(const InterfaceTexts& texts);

    // The entries of the point picker `Combo2`: group headers (key 0) and named live points (key =
    // the number written in hexadecimal as "1" followed by the module code). None in a project
    // without modules. Thousands of rows in a large project, so it is asked for only when shown.
    PickerEntries ELENCO_PUNTI() const;

    // NOME_DUPLICATO "SI" when the name `ricerca` is used by another live point on the same side
    // (TIPO "INPUT" or "OUTPUT") than point `filo` of module MODULO, else "".
    void CERCA_UGUALE(const QString& ricerca, const QString& MODULO, const QString& TIPO, int filo);

    // DOPPIO_TROVATO "SI" when two non-empty boxes of the same array hold the same text (letter
    // case counts), else "NO"; returns the boxes to show in red.
    DuplicateBoxes CERCA_DOPPI(const QStringList& Text1, const QStringList& Text2);

private:
    const ProjectDatabase& database_;
    ProgramState& state_;
};

} // namespace quendel
