#pragma once

#include <QString>

namespace quendel {

// Whether a report may be printed into the file at `path`. Never into a project: not into the open
// project's file (`openProject`, empty when none is open), its log, index or journal, reached by
// whatever path (a symbolic link, "..", another hard link), nor into any file named as a project or
// as one's log. Decided from names and file identities alone (device and inode where a file stands,
// the path with its links resolved where none does yet): no file is opened.
bool mayPrintInto(const QString& path, const QString& openProject);

} // namespace quendel
