/*
 * Builds the register frames that set a user's output channels at once to the colour or level
 * picked in the light-effect editor, one frame per channel.
 */
#include "links/channel_forcing.h"

#include "bus/frame.h"
#include "common/text_number.h"

namespace quendel {
namespace {

// The register is written as the digit '0' followed by the channel digit, and the level goes in as
// a single byte.
QByteArray forcingFrame(const QByteArray& address, char channel, int level) {
    const char registerDigits[] = {'0', channel};
    return wrapFrame(registerWriteFrame(address, QByteArrayView(registerDigits, 2), static_cast<quint8>(level)),
                     WireWrapping::NulOnly);
}

} // namespace

QList<QByteArray> forcingFrames(int TIPO_PAGINA_AVANZATE, const QString& LINK_ID_RX, const QString& LINK_NUMERO_USCITA,
                                Rgb colour) {
    // The first four characters of the receiver ID, upper-cased, are the module address. A shorter
    // or non-hexadecimal ID gives no frames.
    const QByteArray address = LINK_ID_RX.left(4).toLatin1().toUpper();
    if (address.size() != 4 || !isUpperHex(address)) {
        return {};
    }
    if (TIPO_PAGINA_AVANZATE == 6) {
        return {forcingFrame(address, '1', colour.r), forcingFrame(address, '2', colour.g),
                forcingFrame(address, '3', colour.b)};
    }
    if (TIPO_PAGINA_AVANZATE == 7) {
        const QString output = numericText(LINK_NUMERO_USCITA);
        // Only a single digit from 1 to 9 names a channel, so output 10 gives no frame.
        if (output.size() != 1 || output.at(0) < u'1' || output.at(0) > u'9') {
            return {};
        }
        // The dimmer's level is the red component of the picked colour.
        return {forcingFrame(address, output.at(0).toLatin1(), colour.r)};
    }
    return {};
}

} // namespace quendel
