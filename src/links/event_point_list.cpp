/*
 * Fills a command list builder with event and aggregation points read straight from the project
 * database. CARICA_PUNTI_TRASMITTENTI_ESTESI first collects the receivers that stored links drive
 * with events on. It then adds a relay group, an RGB group and a dimmer group in that order, and
 * each group offers only outputs whose names are among those receivers. EVENTI_SPECIALI adds the
 * aggregation group, with two entries for each module or group row that can name one. Each entry
 * is preceded by a call to the builder's addPendingHeader.
 */
#include "common/text_number.h"
#include "links/command_list_builder.h"
#include "links/command_point_list.h"
#include "links/point_list_keys.h"
#include "store/project_database.h"
#include "store/punto_modulo.h"
#include "texts/interface_texts.h"

#include <QHash>
#include <QSet>

namespace quendel {
namespace {

using command_key::Band;

// Names of the user points that stored links drive with events on, in link order, each once.
QStringList receiversWithEvents(const ProjectDatabase& database) {
    QStringList names;
    // `names` keeps the first-link order and `seen` keeps each name in it once; a set alone would
    // lose the ID order that the RGB group is offered in.
    QSet<QString> seen;
    // SQLite's substr counts from 1, so the test reads the fifth character of modo_; a modo_
    // shorter than five characters gives '' and its link is left out.
    database.forEachRow(QStringLiteral("SELECT nick_ricevente FROM associazioni WHERE identificativoRX <> '' "
                                       "AND substr(modo_, 5, 1) = '1' ORDER BY ID"),
                        [&](const ProjectDatabase::TextRow& row) {
                            const QString name = QString::fromUtf8(row.utf8(0));
                            if (!seen.contains(name)) {
                                seen.insert(name);
                                names.append(name);
                            }
                        });
    return names;
}

// Relay state changes and dimmer events: one entry per named live output of the kind that a link
// drives with events on, in name order.
void addOutputEvents(const ProjectDatabase& database, const QString& tipologia, const QString& header,
                     const QString& eventWord, const QSet<QString>& driven, CommandListBuilder& list) {
    list.startGroup(header);
    // `tipologia` is joined into the SQL text; the only callers pass the literals "RELE" and
    // "DIMMER". COLLATE NOCASE makes the type match ignore case, and ordering by ID after nick
    // keeps rows that share a name in ID order.
    database.forEachRow(QStringLiteral("SELECT ID, nick, riserva FROM nick WHERE tipologia = '") + tipologia +
                            QStringLiteral("' COLLATE NOCASE ORDER BY nick, ID"),
                        [&](const ProjectDatabase::TextRow& row) {
                            const QString name = QString::fromUtf8(row.utf8(1));
                            // Membership is by name, so two live outputs with the same driven name
                            // both get an entry.
                            if (name.isEmpty() || isDeletedRow(row.utf8(2)) || !driven.contains(name)) {
                                return;
                            }
                            list.addPendingHeader();
                            // The text is the event word followed directly by the name, and the
                            // key is built from the row's own ID in the On band.
                            list.addPoint(eventWord + name,
                                          command_key::pointKey(row.utf8(0).toLongLong(), Band::On));
                        });
}

// One RGB row of the nick table, kept in ID order so that an output's second and third channels
// can be found by position.
struct RgbRow {
    qint64 id = 0;
    QString campo;
    QString nick;
    bool deleted = false;
};

// RGB outputs: the first-channel row (`campo` 9) names the output; its entry names the row and the
// two rows after it and is keyed by the third. Outputs come in the order of the first link that
// drives each; an output without two rows after its first is not offered.
void addRgbEvents(const ProjectDatabase& database, const QString& masterWord, const QStringList& receivers,
                  CommandListBuilder& list) {
    QList<RgbRow> rows;
    // Deleted and unnamed rows are kept here as well, because they still count as the rows after a
    // first channel.
    database.forEachRow(QStringLiteral("SELECT ID, campo, nick, riserva FROM nick WHERE tipologia LIKE 'RGB' ORDER BY ID"),
                        [&](const ProjectDatabase::TextRow& row) {
                            rows.append({row.utf8(0).toLongLong(), QString::fromUtf8(row.utf8(1)),
                                         QString::fromUtf8(row.utf8(2)), isDeletedRow(row.utf8(3))});
                        });
    if (rows.isEmpty()) {
        return;
    }
    // One name can own several first-channel rows, so each name maps to every index it has.
    QHash<QString, QList<qsizetype>> firstChannels;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const RgbRow& row = rows.at(i);
        // `i + 2 < rows.size()` makes sure that rows i+1 and i+2 exist; with five rows, a first
        // channel at index 3 is dropped. The two rows after it are taken by position only, without
        // checking their campo or whether they are deleted.
        if (!row.nick.isEmpty() && !row.deleted && row.campo == u"9" && i + 2 < rows.size()) {
            firstChannels[row.nick].append(i);
        }
    }
    // The group is started only after the empty check, so a project with no RGB rows does not
    // start it at all.
    list.startGroup(command_header::eventi());
    QSet<qsizetype> offered;
    for (const QString& receiver : receivers) {
        for (const qsizetype i : firstChannels.value(receiver)) {
            if (offered.contains(i)) {
                continue;
            }
            offered.insert(i);
            // For names "R", "G" and "B" the text is "R--G--B  ", with two trailing spaces. The
            // key is the ID of the third row in the RgbOn band.
            const QString text = rows.at(i).nick + QStringLiteral("--") + rows.at(i + 1).nick + QStringLiteral("--") +
                                 rows.at(i + 2).nick + QStringLiteral("  ");
            list.addPendingHeader();
            list.addPoint(masterWord + text, command_key::pointKey(rows.at(i + 2).id, Band::RgbOn));
        }
    }
}

// The two aggregation entries of a module or group named `name`.
void addAggregation(const QString& name, qint64 firstRowId, Band atLeastOne, Band all, const QString& atLeastOneWord,
                    const QString& allWord, CommandListBuilder& list) {
    // When the builder refuses the name, neither entry is added, so the two entries of an
    // aggregation always come as a pair.
    if (!list.nameAccepted(name)) {
        return;
    }
    // Both entries are keyed on the same row ID and differ only in their band.
    list.addEntry({name + atLeastOneWord, command_key::pointKey(firstRowId, atLeastOne)});
    list.addEntry({name + allWord, command_key::pointKey(firstRowId, all)});
}

} // namespace

void CARICA_PUNTI_TRASMITTENTI_ESTESI(const ProjectDatabase& database, const InterfaceTexts& texts,
                                      CommandListBuilder& list) {
    // The list keeps link order for the RGB group, and the set built from it serves the name tests
    // of the relay and dimmer groups.
    const QStringList receivers = receiversWithEvents(database);
    const QSet<QString> driven(receivers.cbegin(), receivers.cend());
    const QString eventWord = texts.text(312);
    // The order of these three calls sets the order of the groups in the list: relays, then RGB
    // outputs, then dimmers.
    addOutputEvents(database, QStringLiteral("RELE"), command_header::cambioStato(), eventWord, driven, list);
    addRgbEvents(database, texts.text(313), receivers, list);
    addOutputEvents(database, QStringLiteral("DIMMER"), command_header::eventi(), eventWord, driven, list);
}

void EVENTI_SPECIALI(const ProjectDatabase& database, const InterfaceTexts& texts, CommandListBuilder& list) {
    // Only the rows that can name an aggregation: of the module types that have them, with parameters.
    list.startGroup(command_header::aggregazioni());
    const QString atLeastOne = texts.text(373);
    const QString all = texts.text(374);
    // Carries the ID of the last live campo "1" row across rows, so that the campo 2, 4 and 6 rows
    // after it are keyed on their module's first row. This relies on ORDER BY ID. A campo 2 row
    // that comes before any campo 1 row is keyed on 0.
    qint64 firstRowId = 0;
    // The substr(codice, 5, 2) filter matches codice.mid(4, 2) below.
    database.forEachRow(
        QStringLiteral("SELECT ID, codice, campo, note, riserva, riserva3 FROM nick "
                       "WHERE (campo = '1' OR campo = '2' OR campo = '4' OR campo = '6') AND riserva3 IS NOT NULL "
                       "AND substr(codice, 5, 2) IN ('48', '11', '12', '15', '25') ORDER BY ID"),
        [&](const ProjectDatabase::TextRow& row) {
            // A deleted row is skipped before it can set firstRowId.
            if (isDeletedRow(row.utf8(4))) {
                return;
            }
            const QString codice = QString::fromUtf8(row.utf8(1));
            const QString campo = QString::fromUtf8(row.utf8(2));
            const qint64 id = row.utf8(0).toLongLong();
            const QString type = codice.mid(4, 2);
            if (type == u"48") {
                // A type 48 row gives entries only from its campo 1 row, and only when the number
                // in the first eight characters of riserva3 is positive. Its entries are named by
                // `note`, or by `codice` when the note is empty. Type 48 rows never change
                // firstRowId.
                if (campo == u"1" && numericValue(QString::fromUtf8(row.utf8(5)).left(8)) > 0) {
                    const QString note = QString::fromUtf8(row.utf8(3));
                    list.addPendingHeader();
                    addAggregation(note.isEmpty() ? codice : note, id, Band::AtLeastOne, Band::All, atLeastOne, all,
                                   list);
                }
                return;
            }
            if (campo == u"1") {
                firstRowId = id;
            }
            const QString riserva = QString::fromUtf8(row.utf8(4));
            // firstRowId is set before this check, so a campo 1 row with an empty riserva still
            // anchors the rows that follow it.
            if (riserva.isEmpty()) {
                return;
            }
            list.addPendingHeader();
            // For example, a row with ID 10 and campo 1, followed by a row with campo 2 and
            // riserva "Sala", gives "Sala" entries keyed on 10 in the AtLeastOneA and AllA bands;
            // campo 4 uses the B bands and campo 6 the C bands.
            if (campo == u"2") {
                addAggregation(riserva, firstRowId, Band::AtLeastOneA, Band::AllA, atLeastOne, all, list);
            } else if (campo == u"4") {
                addAggregation(riserva, firstRowId, Band::AtLeastOneB, Band::AllB, atLeastOne, all, list);
            } else if (campo == u"6") {
                addAggregation(riserva, firstRowId, Band::AtLeastOneC, Band::AllC, atLeastOne, all, list);
            }
        });
}

} // namespace quendel
