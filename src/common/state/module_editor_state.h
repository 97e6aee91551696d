#pragma once

#include <QString>
#include <QtGlobal>

namespace quendel {

// The words the module editor exchanges with the window that opened it and with its own panels.
struct ModuleEditorState {
    // Point to highlight when the editor opens: 0 none, 1 to 8 input k, 9 to 16 output k - 8.
    qint32 PUNTO_DA_EVIDENZIARE = 0;
    // "SI" while an opener waits for the editor to close; every close of the editor sets "NO".
    QString ATTESA_CHIUSURA_EDITOR;
    // "SI" while the link editor is open: a closing module editor returns there instead of the
    // project window.
    QString EDITOR_COLLEGAMENTI_APERTO;
    // Bit k - 1 for each output k switched on by a test of the open editor; 0 releases them all.
    qint32 MASCHERA_USCITE_INVERTITE = 0;
    // The text a point-name box had when it last got the focus.
    QString NOME_PRECEDENTE;
    // "CARICA" while the editor fills its lists, "" once the window has been activated.
    QString CARICAMENTO_INGRESSI;
    // The output whose options panel is open (1 to 8), or whose picture was clicked last.
    qint32 USCITA_CORRENTE = 0;

    friend bool operator==(const ModuleEditorState&, const ModuleEditorState&) = default;
};

} // namespace quendel
