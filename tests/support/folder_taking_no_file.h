#pragma once

#include <QString>
#include <QStringList>

namespace quendel::test {

// A folder that takes no new file while the object lives: its permissions let it be listed and read
// only, which refuses a new file to every user but the superuser. Every name made in it meanwhile is
// recorded, also one removed again at once, so that a test run by the superuser still sees what
// would have been refused.
class FolderTakingNoFile {
public:
    explicit FolderTakingNoFile(const QString& folder);
    ~FolderTakingNoFile();
    FolderTakingNoFile(const FolderTakingNoFile&) = delete;
    FolderTakingNoFile& operator=(const FolderTakingNoFile&) = delete;

    // The names made in the folder so far (created, or moved in), in the order they were made; a
    // "?" when the watch could not be set up or lost track.
    QStringList namesMade();

private:
    QString folder_;
    int watch_ = -1;
    QStringList made_;
};

} // namespace quendel::test
