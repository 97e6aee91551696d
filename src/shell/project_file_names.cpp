#include "shell/project_file_names.h"

#include "common/program_folder.h"
#include "store/project_template.h"

#include <QFile>
#include <QFileInfo>

namespace quendel {

namespace {

// Longest file name, in bytes, that the usual Linux file systems take.
constexpr qsizetype longestFileNameBytes = 255;

bool makesPlainFileName(const QString& name) {
    if (name.startsWith(u'.')) {
        return false;
    }
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F) {
            return false;
        }
    }
    return (name + projectExtension).toUtf8().size() <= longestFileNameBytes;
}

} // namespace

QString newProjectPath(const ProgramFolder& folder, const QString& name) {
    return folder.filePath(name + projectExtension);
}

ProjectNameCheck checkNewProjectName(const ProgramFolder& folder, const QString& name) {
    if (name.isEmpty() || name.front() == u' ' || !makesPlainFileName(name)) {
        return ProjectNameCheck::NotAName;
    }
    const QFileInfo file(newProjectPath(folder, name));
    // A dangling link counts as taken as well: creating the project would write through it.
    if (file.exists() || file.isSymLink()) {
        return ProjectNameCheck::Taken;
    }
    if (!strayLogPath(file.filePath()).isEmpty()) {
        return ProjectNameCheck::StrayLog;
    }
    return ProjectNameCheck::Free;
}

QString strayLogPath(const QString& path) {
    // An empty log or journal holds nothing SQLite would read into the file.
    for (const QString& suffix : {logSuffix, journalSuffix}) {
        if (QFileInfo(path + suffix).size() > 0) {
            return path + suffix;
        }
    }
    return {};
}

bool restoreProjectTemplate(const ProgramFolder& folder) {
    const QString templatePath = folder.filePath(templateFileName);
    if (QFileInfo::exists(templatePath)) {
        return true;
    }
    const QString pristine = folder.filePath(pristineTemplateFileName);
    if (!QFile::copy(pristine, templatePath)) {
        return false;
    }
    QFile::setPermissions(templatePath, QFile::permissions(templatePath) | QFile::WriteOwner | QFile::ReadOwner);
    return true;
}

QString copyTemplateTo(const ProgramFolder& folder, const QString& path) {
    QFile source(folder.filePath(templateFileName));
    if (!source.open(QIODevice::ReadOnly)) {
        return source.errorString();
    }
    QFile target(path);
    // NewOnly: the open fails when the file exists, so nothing is ever overwritten.
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        return target.errorString();
    }
    const QByteArray content = source.readAll();
    if (source.error() != QFileDevice::NoError || target.write(content) != content.size() || !target.flush()) {
        const QString error = target.error() != QFileDevice::NoError ? target.errorString() : source.errorString();
        target.close();
        target.remove();
        return error;
    }
    target.close();
    return {};
}

} // namespace quendel
