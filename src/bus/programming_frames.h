#pragma once

#include "bus/programming_source.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace quendel {

// One register written to the module under programming, and the pause that follows it.
struct RegisterWrite {
    QString registro;
    QString valore;
    int pauseAfterMs = 0;

    friend bool operator==(const RegisterWrite&, const RegisterWrite&) = default;
};

// The module phases of a programming run, in the order they run.
enum class ModulePhase {
    Reset = 1,
    Invertiti,
    Reciproci,
    And,
    Gruppi,
    Sicurezze,
    TipologieIngressi,
    Radio,
    Parametri,
    ParametriIngressi,
    ValoriEventi,
    MessaggiAttivi,
};

// The register-write frame of one register of the module at `address`, with its checksum.
QByteArray registerFrame(const QString& address, const RegisterWrite& write);
// The 33-character card record of card `cardCode` on point `point` (1 .. 8) of a badge reader.
QString cardRecord(const QString& address, const QString& cardCode, int point);
// The web-bridge preset of a link whose input number is `inputHex`: an input event to "FFFE".
QByteArray presetFrame(const QString& inputHex);

// The registers a module phase writes to one module, in order, each left out when its source holds
// the nothing-to-set value. Phases Reset, TipologieIngressi and Radio are built elsewhere.
QList<RegisterWrite> phaseRegisters(ModulePhase phase, const ParametriProgrammazioneModulo& tables, const QString& type);

// The reset register write, with or without the short message.
RegisterWrite resetRegister(bool shortMessage);
// True for a module that the reset phase leaves out.
bool skipsReset(const ParametriProgrammazioneModulo& tables, const QString& address);

// The radio registers of one radio receiver: remotes paired with it and the radio mask.
QList<RegisterWrite> remoteLearningRegisters(const QString& moduleCode, const TabellaTelecomandi& table);
// The transmitter count of a radio module; none when it holds "000".
QList<RegisterWrite> transmitterCountRegisters(const ParametriProgrammazioneModulo& tables);
// The power strips of a radio module.
QList<RegisterWrite> powerStripRegisters(const ParametriProgrammazioneModulo& tables);

// The display-text records of one serial-output point, each ready for the wire: Chr(22), checksum,
// "1", address, point address, data, Chr(23), NUL. A half whose data is empty sends nothing. Control
// characters in a text (the record's own Chr(22), Chr(23) and NUL among them) are never sent.
QList<QByteArray> displayTextRecords(const TestoSeriale& text);

} // namespace quendel
