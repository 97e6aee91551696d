#include "reports/clone_bridge_channels.h"

#include "common/text_number.h"
#include "store/free_bridge_channel.h"
#include "store/project_database.h"
#include "store/reference_value_link.h"
#include "store/web_bridge_channels.h"

namespace quendel {
namespace {

qint64 channelNumber(const QString& text) {
    return roundHalfEven(numericValue(text));
}

} // namespace

QString CloneBridgeChannels::channelFor(const QString& sampleChannel) {
    const qint64 inSample = channelNumber(sampleChannel);
    const auto given = given_.constFind(inSample);
    if (given != given_.cend()) {
        return *given;
    }
    qint64 channel = inSample;
    if (channel < 1 || channel > canaliWebBridge || bridgeChannelTaken(project_, static_cast<int>(channel), 0)) {
        // The run asks nothing while it writes: a bridge without a free channel refuses the whole
        // run, in words of its own.
        channel = proposedBridgeChannel(project_);
        if (channel == 0) {
            throw NoFreeBridgeChannel{};
        }
    }
    // The bridge links appended so far hold the channels given before: the next proposal passes them.
    CONTROLLA_PRESENZA_TWB(project_, ultimoProgressivo_);
    MODIFICA_TWB(project_, static_cast<int>(channel));
    const QString text = QString::number(channel);
    given_.insert(inSample, text);
    return text;
}

} // namespace quendel
