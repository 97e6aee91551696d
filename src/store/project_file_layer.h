#pragma once

#include <QString>

namespace quendel {

// The address by which a project connection opens the file at `path` (a "file:" address, for a
// connection opened with addresses allowed): through the project file layer, the platform's own file
// access but for one thing. It tells the file hold (see project_file_hold.h) of every write into a
// database file, just before and just after it is made, whatever SQLite writes it for: a commit in
// the classic journal, a transaction too large for the page cache, a checkpoint of the log (asked or
// of SQLite's own accord), a switch of journal, a rollback, a write that fails half way. So the
// program knows its own changes of the file as it makes them, and never takes them for another
// program's.
//
// With `asItStands` the address asks SQLite to read the file as it stands: with no log, no journal and
// none of SQLite's locks, so that nothing is ever made beside it. Only for a file that only this
// connection reads and that the file alone holds (standsAloneInLogMode).
QString projectFileAddress(const QString& path, bool asItStands = false);

} // namespace quendel
