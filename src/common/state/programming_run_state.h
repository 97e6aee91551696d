#pragma once

#include <QString>

namespace quendel {

// The programming run of the installation: what the programming window, its run and the other
// windows share.
struct ProgrammingRunState {
    // "IN CORSO" while the programming window programs the installation, "" otherwise. Written only
    // by the programming window; every entry of the project window's menu is refused meanwhile.
    QString PROGRAMMAZIONE_IN_CORSO;
    static inline const QString inProgress = QStringLiteral("IN CORSO");
    bool isRunning() const { return PROGRAMMAZIONE_IN_CORSO == inProgress; }
    // 1: each module is reset with its short message; 0: without.
    int MESSAGGIO_BREVE_ATTIVO = 1;
    // Code of the regulator chosen in the programming window's list.
    QString INDIRIZZO_REGOLATORE;
    // Frames of this run still unanswered after their resend (11 after the stop question's No).
    int NUMERO_ERRORI = 0;
    // "SI" once the user chose to stop the run, "" otherwise.
    QString SOSPENDI_PROGRAMMAZIONE;
    // Text of the phase being programmed, carried by every report line.
    QString FASE_PROGRAMMAZIONE;
    // Bus address (4 characters) and type (2 characters) of the module under programming.
    QString CODICE_IN_PROGRAMMAZIONE;
    QString TIPO_IN_PROGRAMMAZIONE;
    // Position in the module list, or link row, being programmed (from 1).
    int INDICE_IN_PROGRAMMAZIONE = 0;

    friend bool operator==(const ProgrammingRunState&, const ProgrammingRunState&) = default;
};

} // namespace quendel
