#pragma once

#include <QString>

namespace quendel::test {

// Runs the project probe on `path` in a process of its own (see project_probe.cpp) and returns what
// it printed.
QString switchJournalFromAnotherProcess(const QString& path);
QString openFromAnotherProcess(const QString& path);

} // namespace quendel::test
