#pragma once

#include "store/project_database.h"
#include "store/punto_modulo.h"
#include "store/record_associazione.h"

#include <QList>
#include <QString>

namespace quendel {

// One module of the sample project offered for cloning: a clone row of the clone window.
struct CloneRow {
    QString codice; // the sample module's code
    QString note;   // its name

    // The row's list item and name caption: code, two blanks, name.
    QString item() const { return codice + QStringLiteral("  ") + note; }
    // The module type, characters 5 and 6 of the code.
    QString type() const { return codice.mid(4, 2); }
    // The type column's caption, "MB-" and the type.
    QString typeCaption() const { return QStringLiteral("MB-") + type(); }
};

// What listing a sample gives: its clone rows, or the message and title that say why none are listed.
struct SampleListing {
    QList<CloneRow> rows;
    QString refusal;
    QString refusalTitle;
};

// The sample project ("progetto campione") that modules are cloned from: any project file the user
// picks. The sample is opened for reading only, and only while it is read: for its check, its listing,
// each module a clone copies and the copy of its links, each on a connection of its own that is closed
// again at once. The file is left byte for byte as it was, with nothing beside it, and between reads it
// is not held: another copy of the program that has it open as its project lets go of it as if the
// clone window were not there. Everything read from it is checked
// before it is offered: codes and names against their character sets, every value against the
// longest the program writes in its column, display texts against the characters their editor lets
// through, and the number of links against a bound; a refusal names the module and row, or the link.
class CloneSample {
public:
    // The most modules (deleted ones included) a sample may hold.
    static constexpr int maximumModules = 30;
    // The most link rows a sample may hold: far more than 30 modules ever need, far fewer than would
    // hold up the program.
    static constexpr qint64 maximumLinks = 30000;

    // APRI_DATABASE_IMPORTA: opens `path` and checks that it holds the tables and columns a clone
    // reads. Returns "" when it is open, otherwise the message for the user (the sample held before
    // is closed either way).
    QString open(const QString& path);
    void close() { path_.clear(); }
    // The user's language for the refusals; Italian without it.
    void setMessageLanguage(const InterfaceState* interface) { interface_ = interface; }
    bool isOpen() const { return !path_.isEmpty(); }

    // ELENCO_MODULI_IMPORTATI: the live modules of the sample in code order, pseudo-modules left
    // out; nothing, with the refusal, when a live badge reader is neither external nor internal, when
    // the sample holds more than 30 modules or no live module at all, or when one of its codes or
    // names breaks its character set.
    SampleListing ELENCO_MODULI_IMPORTATI() const;

    // Every row of module `codice` in ID order (none when the sample no longer has it). Throws
    // DatabaseError when a row holds a code or name outside its character set, or when the sample
    // cannot be read.
    QList<PuntoModulo> moduleRows(const QString& codice) const;
    // Every row of the sample's link table in ID order, checked in the same way.
    QList<RecordAssociazione> linkRows() const;

private:
    Language language() const;
    // Opens the sample for one read, to be closed again once it is read.
    void openForReading(ProjectDatabase& database) const;
    QList<PuntoModulo> moduleRows(const ProjectDatabase& database, const QString& codice) const;
    QList<RecordAssociazione> linkRows(const ProjectDatabase& database) const;

    QString path_;
    const InterfaceState* interface_ = nullptr;
    // The select lists of the two tables; a column older files lack reads as "".
    QString pointColumns_;
    QString linkColumns_;
};

} // namespace quendel
