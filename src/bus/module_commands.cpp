#include "bus/module_commands.h"

#include "bus/bus_link.h"
#include "bus/frame.h"
#include "bus/line_status.h"
#include "common/dialog_service.h"
#include "common/state/bus_state.h"
#include "common/text_number.h"
#include "texts/interface_texts.h"

#include <algorithm>

namespace quendel {

namespace {

constexpr int offLineTestText = 2;

// A number given as text, held to the byte range the frame carries.
quint8 byteValue(qint64 value) {
    return static_cast<quint8>(std::clamp<qint64>(value, 0, 255));
}

QByteArray busAddress(const QString& moduleCode) {
    return moduleCode.left(4).toUpper().toLatin1();
}

} // namespace

ModuleCommands::ModuleCommands(BusState& bus, BusLink& link, DialogService& dialogs, const InterfaceTexts& texts)
    : bus_(bus), link_(link), dialogs_(dialogs), texts_(texts) {}

void ModuleCommands::INVIA_COMANDO_VALORE(const QString& moduleCode, int invertedOutputsMask,
                                          const QString& message) {
    if (!mayWrite(message != QLatin1StringView(noMessage))) {
        return;
    }
    const QByteArray frame =
        registerWriteFrame(busAddress(moduleCode), invertedOutputsRegister, byteValue(invertedOutputsMask));
    link_.armAnswer(answerCodes(RISPOSTA_PROGRAMMATORE));
    send(frame);
}

void ModuleCommands::INVIA_COMANDO_DOPPIO(const QString& moduleCode, const QString& input, int value) {
    if (!mayWrite(true)) {
        return;
    }
    const QByteArray frame = inputEventFrame(busAddress(moduleCode), byteValue(roundHalfEven(numericValue(input))),
                                             byteValue(value));
    send(frame);
}

bool ModuleCommands::mayWrite(bool tellWhenOffLine) {
    if (!bus_.onLine()) {
        // Off line nothing goes out, and no port is opened behind the user's back.
        if (tellWhenOffLine) {
            dialogs_.message(texts_.text(offLineTestText), QString::fromLatin1(busMessageTitle));
        }
        return false;
    }
    // The port of the line is opened again when it was closed meanwhile; failing that, nothing is sent.
    return link_.open();
}

void ModuleCommands::send(const QByteArray& frame) {
    bus_.SOMMA_CONTROLLO = QString::fromLatin1(frame.mid(1, 2));
    bus_.TRAMA_DA_INVIARE = wrapFrame(frame, WireWrapping::Bare);
    link_.write(bus_.TRAMA_DA_INVIARE);
}

} // namespace quendel
