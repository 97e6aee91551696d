#pragma once

#include <QHash>
#include <QString>

namespace quendel {

class ProjectDatabase;

// Thrown while a cloning run copies its links when a bridge link of the sample finds no channel of
// the web bridge free in the project; the run's transaction then leaves the project as it was.
struct NoFreeBridgeChannel {};

// The web-bridge channels that the bridge links of one cloning run take in the project, so that no
// cloned link shares a channel with a link of the project. A cloned bridge link keeps its sample's
// channel while no bridge link of the project uses it, and otherwise takes the channel the link
// editor proposes for a new bridge link; links that share a channel in the sample share their new one
// as well. Each channel given is named as used ("CANALE  n"), as storing a bridge link names it, the
// bridge's channel rows created first when the project has none yet. Works inside the run's
// transaction: the rows it reads include the ones the run has appended so far.
class CloneBridgeChannels {
public:
    // `ultimoProgressivo` is the project's highest module number once the run's modules are added:
    // channel rows created by the run take the next one, as the bridge does when a link first uses it.
    CloneBridgeChannels(ProjectDatabase& project, qint64 ultimoProgressivo)
        : project_(project), ultimoProgressivo_(ultimoProgressivo) {}

    // The channel in the project, as decimal text, for the sample's channel `sampleChannel` (the
    // `numero_ingresso` of a bridge link). Throws NoFreeBridgeChannel when every channel is in use.
    QString channelFor(const QString& sampleChannel);

private:
    ProjectDatabase& project_;
    qint64 ultimoProgressivo_ = 0;
    // The channel given for each channel of the sample, by number.
    QHash<qint64, QString> given_;
};

} // namespace quendel
