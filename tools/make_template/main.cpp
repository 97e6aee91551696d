// Writes the empty project template files that ship beside the program.
#include "store/database_error.h"
#include "store/project_template.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // Exactly one argument, the output folder, is accepted; anything else exits with 2.
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: quendel_make_template <folder>\n");
        return 2;
    }
    const QDir folder(arguments.at(1));
    try {
        for (const QString& name : {quendel::templateFileName, quendel::pristineTemplateFileName}) {
            const QString path = folder.filePath(name);
            // The old file is removed first so the project is created from nothing; a missing file
            // is not an error here.
            QFile::remove(path);
            quendel::createEmptyProject(path);
        }
    } catch (const quendel::DatabaseError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.text()));
        return 1;
    }
    return 0;
}
