#pragma once

#include "common/state/program_state.h"
#include "texts/interface_texts.h"

#include <QDateTime>
#include <QString>

namespace quendel {

class ProjectDatabase;

// The project file `path`, of `modules` modules, opened as the project window opens it and its
// modules listed, in Italian: each step stops the benchmark when it is refused or lists another
// number of modules.
class ProjectOpening {
public:
    ProjectOpening(const QString& path, int modules);
    ProjectOpening(const ProjectOpening&) = delete;
    ProjectOpening& operator=(const ProjectOpening&) = delete;

    ProgramState& state() { return state_; }

    void open(ProjectDatabase& database);
    void list(ProjectDatabase& database);

private:
    ProgramState state_;
    InterfaceTexts texts_;
    int modules_;
};

// Gives the file at `path` the time it was last saved, `when`: the opening's own quick check reads
// again only a file changed since it last passed it.
void setSavedAt(const QString& path, const QDateTime& when);

} // namespace quendel
