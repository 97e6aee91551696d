#pragma once

#include "common/program_folder.h"

#include <QTemporaryDir>

namespace quendel::test {

// A fresh program folder in a temporary directory, removed at the end of the test.
class TestFolder {
public:
    TestFolder();
    ProgramFolder folder() const { return ProgramFolder(dir_.path()); }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

} // namespace quendel::test
