#pragma once

#include <QString>

namespace quendel {

class BusLink;
class DialogService;
class InterfaceTexts;
struct BusState;

// Test commands that the module editors send straight to the module being edited: switch chosen
// outputs on (and off again) and play a press or release of one of its inputs. They are written bare
// and nothing waits for an answer.
class ModuleCommands {
public:
    // Passed as the message of INVIA_COMANDO_VALORE: no off-line message.
    static constexpr char noMessage[] = "no_messaggio";
    // The inverted-outputs register written by INVIA_COMANDO_VALORE.
    static constexpr char invertedOutputsRegister[] = "67";

    ModuleCommands(BusState& bus, BusLink& link, DialogService& dialogs, const InterfaceTexts& texts);

    // Writes the inverted-outputs register of the module `moduleCode` (its first four characters are
    // the bus address) with `invertedOutputsMask` (bit k-1 for output k), and arms the answer
    // detection. Off line it tells the user, unless `message` is noMessage; either way nothing is
    // written and no port is opened.
    void INVIA_COMANDO_VALORE(const QString& moduleCode, int invertedOutputsMask, const QString& message);

    // Sends the input event `input`, `value` (251 pressed, 9 released) on behalf of the module.
    // `input` is a decimal text. Off line it tells the user and writes nothing.
    void INVIA_COMANDO_DOPPIO(const QString& moduleCode, const QString& input, int value);

private:
    bool mayWrite(bool tellWhenOffLine);
    void send(const QByteArray& frame);

    BusState& bus_;
    BusLink& link_;
    DialogService& dialogs_;
    const InterfaceTexts& texts_;
};

} // namespace quendel
