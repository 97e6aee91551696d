#pragma once

#include "bus/programming_source.h"

namespace quendel {

class ProjectDatabase;
struct ModuleLookupState;

// The programming run's reads on the open project: the module list the project window made, and
// the module, radio, card, text and link readers of the store. The programming tables of every
// module are read once when the run asks for the module list, and the link rows once when it asks
// for the links: a run visits every module in every phase, and no window changes the project
// while it goes on.
class ProjectProgrammingSource final : public ProgrammingSource {
public:
    ProjectProgrammingSource(const ProjectDatabase& database, const ModuleLookupState& modules)
        : database_(database), modules_(modules) {}

    QStringList moduleCodes() override;
    ParametriProgrammazioneModulo readModule(const QString& code) override;
    TabellaTelecomandi remotes() override;
    TabellaCard cards(const QString& code) override;
    QList<TestoSeriale> displayTexts() override;
    int loadLinks() override;
    RecordLinkProgrammazione linkRow(int row, ElencoRegolatori& regulators) override;
    QString linkTransmitter(int row) override;

private:
    const ProjectDatabase& database_;
    const ModuleLookupState& modules_;
    ProjectProgrammingTables tables_;
    // The link rows as stored, one for each entry of the link list.
    QList<RecordAssociazione> linkRows_;
};

} // namespace quendel
