#pragma once

#include <QString>

namespace quendel::test {

// The text of a file under tests/fixtures.
QString fixtureText(const QString& name);

// Builds a project file at `path` from an SQL script under tests/fixtures. With `withSchema` the
// program's empty project comes first and the script only adds rows.
void buildProjectFromFixture(const QString& path, const QString& fixtureName, bool withSchema = true);

// A digest of every row of the project's two tables, read on a connection of its own: equal digests,
// an unchanged project.
QByteArray projectRowHash(const QString& path);

} // namespace quendel::test
