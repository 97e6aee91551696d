#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QTimer;

namespace quendel {

class BusLink;
class ProjectDatabase;
struct ProgramState;

// What the learn mode asks of the link editor window.
struct LearnModeHooks {
    // A pressed button, or a new module's answer, is about to change the command point: with a link
    // waiting to be stored the user is asked first; false keeps the link and the frame is not taken.
    std::function<bool()> mayChangeCommandPoint;
    // Check3 unticked: AUTOSELEZIONE "N0", so one frame only is taken.
    std::function<void()> untick;
    // Label26(0) shows the pressed point `identity` ("CCCCCC/n") under `caption`.
    std::function<void(const QString& identity, const QString& caption)> showCommandPoint;
    // The module editor on the module of Label26(0), so that the input can be named; returns once
    // it has closed.
    std::function<void()> openKnownModule;
    // The module editor on CODICE_MODULO as a new module with input PUNTO_DA_EVIDENZIARE highlighted;
    // returns once it has closed.
    std::function<void()> openNewModule;
    // The command list loaded anew.
    std::function<void()> reloadCommands;
    // The command entry named so chosen as a click chooses it; false when no entry has that name.
    std::function<bool(const QString&)> chooseCommand;
};

// The learn mode of the link editor: while AUTOSELEZIONE is "SI" the first frame received selects the
// pressed input as the command point. A module not in the project is asked for its type, and its
// answer opens the module editor on it. Only frames with a right checksum and a hexadecimal address
// and input are taken; a damaged frame leaves the learn mode waiting. The wait for the answer expires
// after identifyTimeoutMs, when the learn mode is ended or the editor closes, so that a later answer
// (of the scan, of an analysis) opens nothing.
class LearnMode final : public QObject {
    Q_OBJECT
public:
    static constexpr int identifyTimeoutMs = 5000;

    // Takes the receiver's learn-mode and new-module places for as long as it lives.
    LearnMode(ProgramState& state, const ProjectDatabase& database, BusLink& link, LearnModeHooks hooks,
              QObject* parent = nullptr);
    ~LearnMode() override;

    // The AUTOSELECT box ticked on line: AUTOSELEZIONE "SI" for the next frame. Characters that came
    // in before are handled first, with the learn mode still off, so that only a frame that arrives
    // from now on is taken for the pressed button.
    void arm();
    // The box unticked: AUTOSELEZIONE "N0", and a wait for a module's answer ends.
    void disarm();

    // GESTISCI_TASTO_PREMUTO: the frame in TRAMA_RICEVUTA while AUTOSELEZIONE is "SI".
    void GESTISCI_TASTO_PREMUTO();
    // GESTISCI_RISPOSTA_MODULO: the frame in TRAMA_RICEVUTA while ATTESA_NUOVO_MODULO is "SI".
    void GESTISCI_RISPOSTA_MODULO();
    // The wait for a module's answer ends without opening anything.
    void expire();
    void setIdentifyTimeoutMs(int ms);

private:
    bool mayChangeCommandPoint() const;

    ProgramState& state_;
    const ProjectDatabase& database_;
    BusLink& link_;
    LearnModeHooks hooks_;
    QTimer* timeout_ = nullptr;
};

} // namespace quendel
