#pragma once

#include "links/light_effect.h"

#include <QByteArray>
#include <QList>

namespace quendel {

// TRAMA_FORZA_CANALE: while a colour or level is picked in the light-effect editor, one register
// frame per channel sets the user's output to it at once: "(", checksum, "3", the module's four-digit
// address, "0", the channel digit, the level as two hexadecimal digits, "]", then the character 0.
// On the RGB page (6) the channels are 1 red, 2 green, 3 blue; on the dimmer page (7) the one channel
// is the user's output number. No frame is built from a link without a four-digit hexadecimal address
// (a group of user points has none) or for an output that needs more than one digit; other pages
// force nothing.
QList<QByteArray> forcingFrames(int TIPO_PAGINA_AVANZATE, const QString& LINK_ID_RX, const QString& LINK_NUMERO_USCITA,
                                Rgb colour);

} // namespace quendel
