#pragma once

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace quendel::test {

// A point whose entry in an index was damaged on the disk.
struct DamagedEntry {
    qint64 id = -1;
    QString kind;
    QString name;
    bool isValid() const { return id >= 0; }
};

// Damages the file at `path`, closed, as a flipped page would: in the root page of its index `index`
// on (tipologia, nick), one letter of the first named point's name is changed, so that the index no
// longer leads to that row. Every page stays a well-formed page: only the check of the rows against
// their indexes finds it. Returns the point, invalid when its name is not on that page.
inline DamagedEntry damageIndexEntry(const QString& path, const QString& index) {
    DamagedEntry entry;
    qint64 pageSize = 0;
    qint64 rootPage = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        query.exec(QStringLiteral("PRAGMA page_size"));
        query.next();
        pageSize = query.value(0).toLongLong();
        query.prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type = 'index' AND name = ?"));
        query.addBindValue(index);
        query.exec();
        query.next();
        rootPage = query.value(0).toLongLong();
        query.exec(QStringLiteral("SELECT ID, tipologia, nick FROM nick WHERE length(nick) > 3 ORDER BY ID LIMIT 1"));
        if (query.next()) {
            entry = {query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString()};
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("damage"));
    QFile file(path);
    if (!entry.isValid() || rootPage < 1 || !file.open(QIODevice::ReadWrite)) {
        return {};
    }
    const qint64 start = (rootPage - 1) * pageSize;
    file.seek(start);
    QByteArray page = file.read(pageSize);
    const qsizetype at = page.indexOf(entry.name.toUtf8());
    if (at < 0) {
        return {};
    }
    // The last letter of the name, changed for its neighbour: the entry still sorts in its place.
    char& letter = page[at + entry.name.toUtf8().size() - 1];
    letter = static_cast<char>(letter ^ 0x01);
    file.seek(start);
    file.write(page);
    return entry;
}

} // namespace quendel::test
