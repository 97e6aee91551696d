#include "support/fixtures.h"

#include "store/project_database.h"
#include "store/project_template.h"

#include <QDir>
#include <QFile>

namespace quendel::test {

QString fixtureText(const QString& name) {
    const QString root = qEnvironmentVariable("QUENDEL_SOURCE_DIR");
    QFile file(QDir(root).filePath(QStringLiteral("tests/fixtures/") + name));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("fixture %s not found", qPrintable(name));
    }
    return QString::fromUtf8(file.readAll());
}

void buildProjectFromFixture(const QString& path, const QString& fixtureName, bool withSchema) {
    if (withSchema) {
        createEmptyProject(path);
    }
    ProjectDatabase database;
    database.open(path, true);
    runSqlScript(database, fixtureText(fixtureName));
}

} // namespace quendel::test
