#pragma once

#include "common/language.h"

#include <QString>

namespace quendel {

// What a file on disk is, judged from its first bytes and its size, before anything opens it.
enum class ProjectFileKind {
    Missing,
    Project,       // an SQLite database
    OldAccessFile, // a database in the old Access format
    NotADatabase,
    Damaged,       // an SQLite database whose size disagrees with its pages: cut short or padded
};

ProjectFileKind classifyProjectFile(const QString& path);

// The message that tells the user why a file cannot be opened as a project ("" for a project).
QString refusalMessage(ProjectFileKind kind, const QString& path, Language language);

} // namespace quendel
