#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

namespace quendel {

// The serial link to the programming interface: the port in use, the frame being sent, the answer
// awaited and what the receive handler has assembled.
struct BusState {
    // The line. `PORTA_COM` is the number of the port in the port catalogue; 0 = off line, and no
    // frame may be sent. It is the one fact that says whether the program is on line.
    qint32 PORTA_COM = 0;
    // The status text shown by the windows ("ON_LINE  su comm    3" or "OFF_LINE ").
    QString STATO_LINEA;
    // Port being probed by the automatic search.
    qint32 PORTA_IN_PROVA = 0;
    // First field read from the port-search marker file.
    QString RIGA_CONFIGURAZIONE;

    bool onLine() const { return PORTA_COM != 0; }

    // Sending. The frame being finished, then its wire text (bytes as they go to the port).
    QByteArray TRAMA_DA_INVIARE;
    // Checksum of the last frame built by an inline builder, two hexadecimal digits.
    QString SOMMA_CONTROLLO;

    // Answer detection: the awaited answer as the decimal codes of its characters ("7975" for "OK",
    // "48495051" for "0123"), the codes received since it was armed, and "OK" once they contain it.
    QString RISPOSTA_ATTESA;
    QString CODICI_RICEVUTI;
    QString RISPOSTA_OK;

    // Reception. Byte values since the last code-254 character, for the received-byte graph;
    // slot 0 is never written by a character.
    std::array<qint16, 256> BUFFER_RICEZIONE{};
    qint16 INDICE_RICEZIONE = 0;
    // The frame being assembled: only the characters of the frame alphabet, and every character.
    QByteArray TRAMA_RICEVUTA;
    QByteArray TRAMA_RICEVUTA_GREZZA;

    // The value answered to the start window's test request.
    QString VALORE_LETTO;
    // Address, type and code of the module whose identify answer was last taken during a scan.
    QString INDIRIZZO_RILEVATO;
    QString TIPO_RILEVATO;
    QString CODICE_RILEVATO;
    // Codes of the modules that answered the scan, in the order they answered.
    QStringList foundModuleCodes;
    // Counter of the scan's sweep: 0 at its start, 1 to 255 while that address is asked, 256 at
    // its end. Only an identify answer from the address asked last is taken.
    qint32 INDIRIZZO_SCANSIONE = 0;

    // Features that want the frames received. Each switches its own flag.
    QString ATTESA_VALORE = QStringLiteral("NO");
    QString SCANSIONE_IN_CORSO = QStringLiteral("NO");
    QString AUTOSELEZIONE = QStringLiteral("N0");
    QString ATTESA_NUOVO_MODULO = QStringLiteral("NO");
    // The learn mode's pressed input: the module's bus address, and the input number of a module not
    // in the project.
    QString INDIRIZZO_TASTO_PREMUTO;
    QString INGRESSO_TASTO_PREMUTO;
    bool REGOLATORE_APERTO = false;
    // "SI" while the line monitor takes no frames.
    QString MONITOR_SOSPESO;

    friend bool operator==(const BusState&, const BusState&) = default;
};

} // namespace quendel
