#pragma once

#include "reports/clone_rules.h"
#include "reports/clone_sample.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace quendel {

class CloneBridgeChannels;
class InterfaceTexts;
class ProjectDatabase;
struct ProgramState;

// What one cloning run is asked to do: the clone rows as listed, the code typed in each row (its
// first six characters are the new module code), the group name and the clone number as typed.
struct CloneRequest {
    QList<CloneRow> rows;
    QStringList newCodes;
    QString gruppo;
    QString numeroTesto;
};

// How a run ended. A run that failed changed nothing in the project.
struct CloneOutcome {
    bool done = false;
    // Why the run failed, for the user.
    QString error;
    // Codes of listed sample modules that had no rows any more: no module was added for them.
    QStringList skipped;
    int modulesAdded = 0;
    int linksAdded = 0;
};

// CLONA_MODULI: copies every sample module of the request into the project under its new code and
// then every link row of the sample, with the ends on cloned modules moved to their new codes and
// each web-bridge link on a channel free in the project. The whole run is one transaction: it is
// written completely or not at all (a bridge without a free channel for a cloned link refuses it).
// Names are marked with the clone tags; each module takes the next free module number; a cloned badge
// reader takes the clone number as its room. The module store and the link store write every row.
class CloneRun {
public:
    CloneRun(ProjectDatabase& project, ProgramState& state, const InterfaceTexts& texts)
        : project_(project), state_(state), texts_(texts) {}

    // `moduleStarting` is told each new code before its module is copied.
    CloneOutcome CLONA_MODULI(const CloneSample& sample, const CloneRequest& request,
                              const std::function<void(const QString&)>& moduleStarting = {});

private:
    // Why the request cannot be cloned into the project as it stands ("" when it can).
    QString refusal(const CloneRequest& request) const;
    // COPIA_MODULO_IMPORTATO: the sample module's rows into the point table; false when it has none.
    bool COPIA_MODULO_IMPORTATO(const CloneSample& sample, const QString& codice, const QString& codiceNuovo,
                                const CloneTags& tags, const QString& numeroClone);
    // COPIA_COLLEGAMENTI_IMPORTATI: every sample link row appended with its ends remapped once, each
    // bridge link on a channel `channels` gives it.
    int COPIA_COLLEGAMENTI_IMPORTATI(const CloneSample& sample, const QHash<QString, QString>& newCodeOf,
                                     const CloneTags& tags, CloneBridgeChannels& channels);

    ProjectDatabase& project_;
    ProgramState& state_;
    const InterfaceTexts& texts_;
};

} // namespace quendel
