#pragma once

#include "store/link_programming_record.h"
#include "store/module_programming_tables.h"
#include "store/radio_readers.h"
#include "store/text_card_readers.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quendel {

// Everything the programming run reads of the project, asked at the moment the run needs it.
// Implementations may throw DatabaseError; the run then stops and says why.
class ProgrammingSource {
public:
    virtual ~ProgrammingSource() = default;

    // The project's module codes in list order (CODICI_MODULI 1 .. NUMERO_MODULI).
    virtual QStringList moduleCodes() = 0;
    // The programming tables of one module (LEGGI_INGRESSI_MODULO).
    virtual ParametriProgrammazioneModulo readModule(const QString& code) = 0;
    // The project's remote controls and radio mask (LISTA_telecomandi).
    virtual TabellaTelecomandi remotes() = 0;
    // The cards of a badge reader by input 1 .. 8 (CERCA_CARD); empty lists when it has none.
    virtual TabellaCard cards(const QString& code) = 0;
    // The display texts of the serial-output points (CERCA_TESTI).
    virtual QList<TestoSeriale> displayTexts() = 0;
    // Loads the link list (LEGGI_LINK) and returns its number of rows.
    virtual int loadLinks() = 0;
    // Link row 1 .. loadLinks() read again and encoded (LEGGIprossimoLINK); a regulator met as its
    // command point joins `regulators`.
    virtual RecordLinkProgrammazione linkRow(int row, ElencoRegolatori& regulators) = 0;
    // The command point's name of link row 1 .. loadLinks() (ELENCO_LINK_NICK_TRASMITTENTE).
    virtual QString linkTransmitter(int row) = 0;
};

} // namespace quendel
