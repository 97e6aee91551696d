/*
 * Builds the link editor's command list from the project in three parts, joined in order.
 * namedInputs reads the input rows once. CARICA_PUNTI_TRASMITTENTI then sorts them by kind letter
 * into the groups of inputGroups and adds a presence notice for each qualifying module. The
 * output-event part and the aggregation part depend on the programming level. Each part uses its
 * own builder with the same name filter, so headers do not carry over from one part to the next.
 */
#include "links/command_point_list.h"

#include "common/text_number.h"
#include "links/command_list_builder.h"
#include "links/point_list_keys.h"
#include "store/project_database.h"
#include "store/punto_modulo.h"
#include "texts/interface_texts.h"

#include <array>

namespace quendel {
namespace {

using command_key::Band;

// A group of the list: its header, the kind letters it takes, and whether the module filter
// applies to it.
struct InputGroup {
    QString (*header)();
    const char16_t* letters;
    bool moduleFilter;
};

// The order of this table is the order in which the groups appear. A letter listed in two groups
// would land only in the first.
const InputGroup inputGroups[] = {
    {command_header::contatti, u"PIipTN", true},   {command_header::videocitofono, u"zv", false},
    {command_header::remoti, u"YR", false},        {command_header::analogici, u"VA", true},
    {command_header::sensori, u"GbLMK", true},     {command_header::termostati, u"WJX", true},
};

// The fields of an input row that the list uses. `letter` is the first character of modo.
struct InputRow {
    qint64 id = 0;
    QString codice;
    QString campo;
    QString nick;
    QString letter;
};

// The named live inputs in name order: the rows every pass goes through.
QList<InputRow> namedInputs(const ProjectDatabase& database, bool& anyInput) {
    QList<InputRow> inputs;
    anyInput = false;
    database.forEachRow(
        QStringLiteral("SELECT ID, codice, campo, nick, riserva, modo FROM nick WHERE tipologia = 'INPUT' COLLATE NOCASE "
                       "ORDER BY nick, ID"),
        [&](const ProjectDatabase::TextRow& row) {
            anyInput = true;
            // A row that is unnamed or deleted is skipped but still sets anyInput. So a project
            // whose inputs are all unnamed still gets its presence notices.
            if (row.utf8(3).isEmpty() || isDeletedRow(row.utf8(4))) {
                return;
            }
            inputs.append({row.utf8(0).toLongLong(), QString::fromUtf8(row.utf8(1)),
                           QString::fromUtf8(row.utf8(2)), QString::fromUtf8(row.utf8(3)),
                           QString::fromUtf8(row.utf8(5)).left(1)});
        });
    return inputs;
}

void addPresenceNotices(const ProjectDatabase& database, const InterfaceTexts& texts, CommandListBuilder& list) {
    list.startGroup(command_header::sicurezza());
    const QString notice = texts.text(314);
    // A module without parameters (riserva3 NULL) reads as the empty text and gives no notice.
    database.forEachRow(
        QStringLiteral("SELECT ID, codice, riserva, riserva3 FROM nick WHERE campo = '1' ORDER BY ID"),
        [&](const ProjectDatabase::TextRow& row) {
            // Characters 8 to 10 of riserva3 are read as a number. A result of 0 or below gives no
            // notice, and neither does a deleted module.
            if (isDeletedRow(row.utf8(2)) || numericValue(QString::fromUtf8(row.utf8(3)).mid(8, 3)) <= 0) {
                return;
            }
            // The SICUREZZA header goes in before the first notice only.
            list.addPendingHeader();
            list.addPoint(notice + QString::fromUtf8(row.utf8(1)),
                          command_key::pointKey(row.utf8(0).toLongLong(), Band::Presence));
        });
}

} // namespace

void CARICA_PUNTI_TRASMITTENTI(const ProjectDatabase& database, const InterfaceTexts& texts,
                               const QString& moduleFilter, CommandListBuilder& list) {
    bool anyInput = false;
    const QList<InputRow> inputs = namedInputs(database, anyInput);
    // A project with no input rows at all gets no groups and no presence notices.
    if (!anyInput) {
        return;
    }
    // One pass sorts the inputs into their groups (each letter belongs to one group), name order kept.
    constexpr std::size_t groupCount = std::size(inputGroups);
    // These pointers point into `inputs`, which stays alive and unchanged until the function
    // returns.
    std::array<QList<const InputRow*>, groupCount> members;
    for (const InputRow& row : inputs) {
        if (row.letter.isEmpty()) {
            continue;
        }
        for (std::size_t g = 0; g < groupCount; ++g) {
            if (QStringView(inputGroups[g].letters).contains(row.letter)) {
                members[g].append(&row);
                break;
            }
        }
    }
    for (std::size_t g = 0; g < groupCount; ++g) {
        const InputGroup& group = inputGroups[g];
        list.startGroup(group.header());
        // The contacts group is recognised by its header function. It is the only group whose
        // entries are rekeyed or dropped.
        const bool contacts = group.header == command_header::contatti;
        for (const InputRow* member : members[g]) {
            const InputRow& row = *member;
            // The first six characters of codice must equal the filter exactly. Groups with
            // moduleFilter false ignore the filter.
            if (group.moduleFilter && !moduleFilter.isEmpty() && row.codice.left(6) != moduleFilter) {
                continue;
            }
            list.addPendingHeader();
            qint64 key = row.id;
            if (contacts) {
                // Characters 4 and 5 of codice give the module type. For type "1A" the key moves
                // to the Badge band.
                const QString type = row.codice.mid(4, 2);
                if (type == u"1A") {
                    key = command_key::pointKey(row.id, Band::Badge);
                }
                // campo is compared as a number, so any text reading as 8 drops the input.
                if (type == u"1F" && numericValue(row.campo) == 8) {
                    continue;
                }
            }
            list.addPoint(row.nick, key, row.letter);
        }
    }
    addPresenceNotices(database, texts, list);
}

PointList CommandListParts::joined() const {
    PointList all;
    all.reserve(inputs.size() + outputEvents.size() + aggregations.size());
    all << inputs << outputEvents << aggregations;
    return all;
}

PointList commandInputPart(const ProjectDatabase& database, const InterfaceTexts& texts,
                           const CommandListFilters& filters) {
    // Text 142 of the catalogue is the caption that follows held-button entries.
    CommandListBuilder list(filters.name, texts.text(142));
    CARICA_PUNTI_TRASMITTENTI(database, texts, filters.moduleCode, list);
    return list.takeEntries();
}

PointList outputEventPart(const ProjectDatabase& database, const InterfaceTexts& texts,
                          const CommandListFilters& filters, int LIVELLO_PROGRAMMAZIONE) {
    CommandListBuilder list(filters.name, texts.text(142));
    // Output events need level 2 or above. Below that the part is empty.
    if (LIVELLO_PROGRAMMAZIONE > 1) {
        CARICA_PUNTI_TRASMITTENTI_ESTESI(database, texts, list);
    }
    return list.takeEntries();
}

PointList aggregationPart(const ProjectDatabase& database, const InterfaceTexts& texts,
                          const CommandListFilters& filters, int LIVELLO_PROGRAMMAZIONE) {
    CommandListBuilder list(filters.name, texts.text(142));
    // Aggregations need level 3 or above. Below that the part is empty.
    if (LIVELLO_PROGRAMMAZIONE > 2) {
        EVENTI_SPECIALI(database, texts, list);
    }
    return list.takeEntries();
}

PointList commandPointList(const ProjectDatabase& database, const InterfaceTexts& texts,
                           const CommandListFilters& filters, int LIVELLO_PROGRAMMAZIONE) {
    // Each part is built with a fresh builder, so a header left pending in one part never leaks
    // into the next.
    return CommandListParts{commandInputPart(database, texts, filters),
                            outputEventPart(database, texts, filters, LIVELLO_PROGRAMMAZIONE),
                            aggregationPart(database, texts, filters, LIVELLO_PROGRAMMAZIONE)}
        .joined();
}

} // namespace quendel
