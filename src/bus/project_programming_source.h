#pragma once

#include "bus/programming_source.h"

namespace quendel {

class ProjectDatabase;
struct ModuleLookupState;

// The programming run's reads on the open project: the module list the project window made, and
// the module, radio, card, text and link readers of the store.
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
    QList<RecordAssociazione> ELENCO_LINK_;
};

} // namespace quendel
