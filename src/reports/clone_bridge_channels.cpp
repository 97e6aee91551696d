#include "reports/clone_bridge_channels.h"

#include "common/dialog_service.h"
#include "common/text_number.h"
#include "store/free_bridge_channel.h"
#include "store/link_encoding.h"
#include "store/project_database.h"
#include "store/web_bridge_channels.h"

namespace quendel {
namespace {

// The run asks nothing while it writes: a bridge without a free channel refuses the whole run, in
// words of its own, in place of the message the proposal shows.
class NoQuestions final : public DialogService {
public:
    Answer message(const QString&, const QString&, Buttons buttons, Icon, std::optional<Answer> safeAnswer) override {
        return safeAnswerOf(buttons, safeAnswer);
    }
    QString openFileName(const QString&, const QString&, const QString&, const QStringList&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
};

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
    if (channel < 1 || channel > canaliWebBridge || usedInProject(channel)) {
        NoQuestions silent;
        channel = CERCA_CANALE(project_, silent);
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

bool CloneBridgeChannels::usedInProject(qint64 channel) const {
    const QueryResult rows = project_.query(
        QStringLiteral("SELECT numero_ingresso FROM associazioni WHERE nick_trasmittente = ?"), {nickWebBridge});
    for (const ResultRow row : rows) {
        if (channelNumber(row.text(QStringLiteral("numero_ingresso"))) == channel) {
            return true;
        }
    }
    return false;
}

} // namespace quendel
