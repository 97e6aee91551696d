#pragma once

#include <QString>

namespace quendel {

// The per-user folder that holds projects, templates, the port-search marker and reports.
// `QUENDEL_HOME` moves it; otherwise it is "Quendel" in the user's home folder.
class ProgramFolder {
public:
    explicit ProgramFolder(QString path);

    // The folder the environment names, created when it does not exist yet.
    static ProgramFolder fromEnvironment();

    const QString& path() const { return path_; }
    QString filePath(const QString& fileName) const;

    // Why files cannot be written in the folder, found by writing a small file there and removing it
    // again: its permissions forbid it (or it cannot be made), or the disk it is on has no room.
    enum class WriteCheck { Writable, NotWritable, DiskFull };
    WriteCheck checkWriting() const;

    // Copies each shipped file that the folder lacks from `shippedFolder` (the program's own files
    // beside the executable); files already there are left as they are.
    void provideMissingFiles(const QString& shippedFolder, const QStringList& fileNames) const;

private:
    QString path_;
};

} // namespace quendel
