#pragma once

#include <QString>

namespace quendel {

// The light-effect editor's values that the dialog keeps from one opening to the next during a
// run (the values it resets at every opening are not here).
struct LightEffectMemory {
    QString COLORE_BLOCCATO;     // "SI": the colour box does not follow the pointer
    QString COLORE_RIPRISTINATO; // "NO" while the colour box shows a preview
    QString STATO_MOUSE_CURSORE; // "GIU" while a speed slider is held
    int BASE_ROSSO = 0, BASE_VERDE = 0, BASE_BLU = 0;
    int SALVATO_ROSSO = 0, SALVATO_VERDE = 0, SALVATO_BLU = 0;
    double DURATA_RAMPA = 0;
    int COLORE_PUNTATO_ROSSO = 0, COLORE_PUNTATO_VERDE = 0, COLORE_PUNTATO_BLU = 0;
    int ULTIMA_X_COLORE = 0, ULTIMA_Y_COLORE = 0;
    double FATTORE_LIVELLO = 0;
    // The colour box's colour, which the display keeps too. (The speed sliders stand at the selected
    // pair's values and the channel bars show the colour row: neither keeps a value of its own.)
    int boxRed = 79, boxGreen = 79, boxBlue = 79;

    friend bool operator==(const LightEffectMemory&, const LightEffectMemory&) = default;
};

// What the advanced-options dialog leaves behind for the link editor besides the pending link's
// fields and options.
struct AdvancedOptionsState {
    // "" after a normal confirmation, "SI" when the user gave up on a page that needs a source,
    // "NO" while the dialog stays open after a refused confirmation.
    QString ESITO_AVANZATE;
    // The hint the link editor shows next ("Ora puoi memorizzare il collegamento" after a threshold page).
    QString TESTO_ISTRUZIONI;
    // One raw threshold step (degrees or watts) and the thresholds of the last threshold page opened.
    double PASSO_SOGLIA = 1.0;
    double SOGLIA_ON_TEMPERATURA = 20.0;
    double SOGLIA_OFF_TEMPERATURA = 20.0;
    double SOGLIA_ON_POTENZA = 2000.0;
    double SOGLIA_OFF_POTENZA = 2000.0;
    LightEffectMemory effectEditor;

    friend bool operator==(const AdvancedOptionsState&, const AdvancedOptionsState&) = default;
};

} // namespace quendel
