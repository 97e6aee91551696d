#pragma once

#include <QString>

namespace quendel {

class ProjectDatabase;

// A large project for the benchmarks: `modules` modules of a mix of types (relay modules of 24
// outputs, 8-output relays, dimmers, light sensors, radio receivers and remotes, display modules of
// 99 messages, badge readers) and `links` links, each a main row followed by its second page.
struct LargeProjectSize {
    int modules = 500;
    int links = 5000;
};

// Writes the project into `database`, which holds an empty project. Returns the number of rows of
// table `nick`.
qint64 buildLargeProject(ProjectDatabase& database, const LargeProjectSize& size);

// Creates the project file `path` from the empty project, opens it in `database` and writes the
// large project into it. Returns the number of rows of table `nick`.
qint64 createLargeProject(const QString& path, ProjectDatabase& database, const LargeProjectSize& size);

} // namespace quendel
