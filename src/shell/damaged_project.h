#pragma once

#include <QDateTime>
#include <QStringList>

#include <functional>

namespace quendel {

struct ShellServices;

// Tells the person that the open project's file failed the check beside its opening (`findings`,
// SQLite's words, as the technical detail) and is only viewed from now on. Where this copy of the
// program could write the file, it asks whether to rebuild the file's indexes, naming the copy of the
// file as it is that is kept beside it first (named for `now`), and tells how the repair went: once
// repaired, the file takes changes again, and `repaired` runs before the person is told (so that the
// windows show the project as it is now).
void tellDamagedProject(ShellServices& services, const QStringList& findings, const QDateTime& now,
                        const std::function<void()>& repaired);

} // namespace quendel
