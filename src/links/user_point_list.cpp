#include "links/user_point_list.h"

#include "common/text_number.h"
#include "links/point_list_keys.h"
#include "store/project_database.h"
#include "store/punto_modulo.h"

#include <algorithm>
#include <array>

namespace quendel {
namespace {

using user_key::Band;

// A row as the point rules read it, in the select-list order of pointColumns.
const QString pointColumns = QStringLiteral("ID, codice, campo, numero_filo, nick, riserva");

struct PointRow {
    qint64 id = 0;
    QString codice;
    QString campo;
    QString numeroFilo;
    QString nick;
    bool deleted = false;

    explicit PointRow(const ProjectDatabase::TextRow& row)
        : id(row.utf8(0).toLongLong()),
          codice(QString::fromUtf8(row.utf8(1))),
          campo(QString::fromUtf8(row.utf8(2))),
          numeroFilo(QString::fromUtf8(row.utf8(3))),
          nick(QString::fromUtf8(row.utf8(4))),
          deleted(isDeletedRow(row.utf8(5))) {}
};

class UserListBuilder {
public:
    UserListBuilder(const ProjectDatabase& database, const UserListFilters& filters)
        : database_(database), filters_(filters) {}

    // The module filter, the unnamed and the deleted row: the tests every user row passes first.
    bool listable(const PointRow& row) const {
        if (!filters_.moduleCode.isEmpty() && row.codice.left(6) != filters_.moduleCode) {
            return false;
        }
        return !row.nick.isEmpty() && !row.deleted;
    }

    bool nameAccepted(const QString& text) const {
        return filters_.name.isEmpty() || text.contains(filters_.name, Qt::CaseInsensitive);
    }

    // One kind of point in name order; `band` gives the key of each row.
    void addPoints(const char* tipologiaPrefix, Band (*band)(const PointRow&)) {
        database_.forEachRow(QStringLiteral("SELECT ") + pointColumns + QStringLiteral(" FROM nick WHERE ") +
                                 kindCondition(tipologiaPrefix) + QStringLiteral(" ORDER BY nick, ID"),
                             [&](const ProjectDatabase::TextRow& text) {
                                 const PointRow row(text);
                                 if (listable(row) && nameAccepted(row.nick)) {
                                     entries.append({row.nick, user_key::pointKey(row.id, band(row))});
                                 }
                             });
    }

    // RGB outputs: three channel rows (`campo` 9, 10, 11) in row order make one entry.
    void addRgbOutputs() {
        QString text;
        qint64 firstChannel = 0;
        bool started = false;
        database_.forEachRow(QStringLiteral("SELECT ") + pointColumns +
                                 QStringLiteral(" FROM nick WHERE tipologia LIKE 'RGB%' ORDER BY ID"),
                             [&](const ProjectDatabase::TextRow& textRow) {
                                 const PointRow row(textRow);
                                 const bool usable = listable(row);
                                 if (row.campo == u"9") {
                                     // Each output starts afresh: one whose first channel cannot be
                                     // listed gets no entry, and never borrows another's.
                                     started = usable;
                                     text = row.nick;
                                     firstChannel = row.id;
                                     return;
                                 }
                                 if (!usable || !started) {
                                     return;
                                 }
                                 if (row.campo == u"10") {
                                     text += QStringLiteral("  ") + row.nick;
                                 } else if (row.campo == u"11") {
                                     started = false;
                                     const QString entry = QStringLiteral("RGB --->  ") + text + QStringLiteral("  ") + row.nick;
                                     if (nameAccepted(entry)) {
                                         entries.append({entry, user_key::pointKey(firstChannel, Band::Rgb)});
                                     }
                                 }
                             });
    }

    // One entry per display module with messages, from its first named live message row.
    void addMessageModules() {
        QString lastModule;
        database_.forEachRow(
            QStringLiteral("SELECT codice, nick, note, riserva FROM nick WHERE tipologia LIKE 'OUT_SERIALE%' "
                           "AND riserva2 <> '' ORDER BY codice, ID"),
            [&](const ProjectDatabase::TextRow& row) {
                const QString codice = QString::fromUtf8(row.utf8(0));
                if (row.utf8(1).isEmpty() || isDeletedRow(row.utf8(3)) || codice == lastModule) {
                    return;
                }
                const std::optional<qint64> key = user_key::moduleKey(codice);
                if (!key) {
                    return;
                }
                lastModule = codice;
                QString name = QString::fromUtf8(row.utf8(2));
                if (name.startsWith(u'*')) {
                    name.remove(0, 1);
                }
                entries.append({QStringLiteral("MESSAGGIO") + QStringLiteral(" del modulo ") + name, *key});
            });
    }

    PointList entries;

private:
    // The rows of the kinds that begin with `prefix`, matched as the stored words always were, by
    // LIKE ("_" matching any one character). Where they all spell the kind alike (without regard to
    // case), as they usually do, the condition names that spelling instead: the rows of one spelling
    // come in name order from the index on kind and name, without being sorted.
    QString kindCondition(const char* prefix) const {
        const QString like = QStringLiteral("tipologia LIKE '%1%'").arg(QLatin1String(prefix));
        const QString first = QStringLiteral("(SELECT min(tipologia) FROM nick WHERE %1)").arg(like);
        const QueryResult alike = database_.query(
            QStringLiteral("SELECT %1 = (SELECT max(tipologia) FROM nick WHERE %2) COLLATE NOCASE AS alike").arg(first, like));
        return alike.first().integer(QStringLiteral("alike")) == 1 ? QStringLiteral("tipologia = %1 COLLATE NOCASE").arg(first)
                                                                  : like;
    }

    const ProjectDatabase& database_;
    const UserListFilters& filters_;
};

template <Band band> Band fixedBand(const PointRow&) {
    return band;
}

Band relayOrFlag(const PointRow& row) {
    return numericValue(row.numeroFilo) < 9 ? Band::Relay : Band::Flag;
}

// The kinds of user point in list order, by the beginning of their `tipologia`; the RGB outputs have
// a listing of their own (no band function).
struct UserKind {
    const char* tipologiaPrefix;
    Band (*band)(const PointRow&);
};
constexpr UserKind userKinds[] = {
    {"RELE", relayOrFlag},
    {"VCITOF", fixedBand<Band::Relay>},
    {"SPIA", fixedBand<Band::Indicator>},
    {"RGB", nullptr},
    {"DIMMER", fixedBand<Band::Dimmer>},
    {"B_LUCE", fixedBand<Band::BusLight>},
    {"MODULATORE", fixedBand<Band::Modulator>},
    {"REGOLATORE", fixedBand<Band::Regulator>},
};

} // namespace

bool isUserPointKind(const QString& tipologia) {
    return std::any_of(std::begin(userKinds), std::end(userKinds), [&](const UserKind& kind) {
        return tipologia.startsWith(QLatin1String(kind.tipologiaPrefix), Qt::CaseInsensitive);
    });
}

PointList CARICA_PUNTI_UTILIZZATORI(const ProjectDatabase& database, const QString& STATO_GRUPPO,
                                    const UserListFilters& filters) {
    UserListBuilder list(database, filters);
    if (STATO_GRUPPO == u"CREATO") {
        list.entries.append({user_key::usaGruppo, 0});
        list.entries.append({user_key::visualizzaGruppo, 0});
    }
    for (const UserKind& kind : userKinds) {
        if (kind.band == nullptr) {
            list.addRgbOutputs();
        } else {
            list.addPoints(kind.tipologiaPrefix, kind.band);
        }
    }
    list.addMessageModules();
    if (STATO_GRUPPO == u"VUOTO") {
        list.entries.append({user_key::creaGruppo, 0});
    }
    return list.entries;
}

std::optional<PointList> ELENCO_MESSAGGI(const ProjectDatabase& database, const QString& CODICE_MODULO,
                                         const QString& MASCHERA_MESSAGGI) {
    const QueryResult rows = database.query(
        QStringLiteral("SELECT nick, numero_filo, riserva FROM nick WHERE codice = ? ORDER BY nick, ID"), {CODICE_MODULO});
    if (rows.isEmpty()) {
        return std::nullopt;
    }
    PointList messages;
    for (const ResultRow row : rows) {
        const QString name = row.text(QStringLiteral("nick"));
        const qint64 number = static_cast<qint64>(numericValue(row.text(QStringLiteral("numero_filo"))));
        if (name.isEmpty() || isDeletedRow(row.text(QStringLiteral("riserva"))) || number < 1 || number > 96) {
            continue;
        }
        const qsizetype position = 96 - number; // character 97 - k, counted from 0
        messages.append({name, number, position < MASCHERA_MESSAGGI.size() && MASCHERA_MESSAGGI.at(position) == u'1'});
    }
    return messages;
}

} // namespace quendel
