#include "store/link_upkeep.h"

#include "common/state/program_state.h"
#include "common/text_number.h"
#include "store/link_encoding.h"
#include "store/project_database.h"
#include "store/reference_value_link.h"
#include "store/sql_match.h"
#include "store/web_bridge_channels.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace quendel {
namespace {

bool onModule(const QString& identifier, const QString& code) {
    return !code.isEmpty() && identifier.left(6).compare(code.left(6), Qt::CaseInsensitive) == 0;
}

// The rows with an end on module `code`, with the columns the upkeep needs.
QueryResult linksOfModule(const ProjectDatabase& database, const QString& code) {
    const ModuleMatch rx = identifierOnModule(QStringLiteral("identificativoRX"), code);
    const ModuleMatch tx = identifierOnModule(QStringLiteral("identificativoTX"), code);
    return database.query(QStringLiteral("SELECT ID, identificativoRX, identificativoTX, numero_uscita, "
                                         "numero_ingresso, nick_ricevente, nick_trasmittente FROM associazioni "
                                         "WHERE ") +
                              rx.condition + QStringLiteral(" OR ") + tx.condition + QStringLiteral(" ORDER BY ID"),
                          rx.parameters + tx.parameters);
}

// Characters 1-10 of an identifier with its module code (characters 1-6) replaced.
QString withModuleCode(const QString& identifier, const QString& code) {
    QString moved = identifier.left(10);
    const qsizetype n = qMin(code.size(), moved.size());
    moved.replace(0, n, code.left(n));
    return moved;
}

bool hasManyOutputs(const QString& tipo) {
    return tipo == u"11" || tipo == u"12" || tipo == u"15" || tipo == u"25";
}

} // namespace

void LinkUpkeep::AGGIORNA_EMERGENZA_NEI_LINK(const QString& identifier, const QString& outputValues,
                                             const QString& consent) {
    database_.transaction([&] {
        const QueryResult rows = database_.query(QStringLiteral("SELECT ID, settimana FROM associazioni WHERE "
                                                                "identificativoRX = ? AND substr(modo_, 9, 1) = ? "
                                                                "ORDER BY ID"),
                                                 {identifier, QString(emergencyModeIndex)});
        const QString value = outputValues.mid(6, 3);
        for (const ResultRow row : rows) {
            database_.execute(QStringLiteral("UPDATE associazioni SET tempo_on1 = ?, settimana = ? WHERE ID = ?"),
                              {value, withConsentPair(row.text(QStringLiteral("settimana")), consent),
                               row.integer(QStringLiteral("ID"))});
        }
    });
}

void LinkUpkeep::AGGIORNA_NICK_NEI_LINK_DA_FORM5() {
    const QString& code = state_.module.CODICE_MODULO;
    const PointTable& table = state_.module.TABELLA_PUNTI_MODULO;
    // Only rows of the module in hand count: entries above its row count belong to another module.
    const qsizetype rows = table.rowsAvailable(table.NUMERO_RIGHE_MODULO);
    const qsizetype lastOutputRow = qMin<qsizetype>(hasManyOutputs(state_.moduleEntry.TIPO_MODULO) ? 32 : 16, rows);

    // Output number -> name, and command number -> name, in the order the names are applied.
    QHash<QString, QString> receiverNames;
    for (qsizetype i = 9; i <= lastOutputRow; ++i) {
        receiverNames.insert(table.PUNTO_NUMERO_FILO[i], table.PUNTO_NICK[i]);
    }
    QHash<QString, QString> transmitterNames;
    const qsizetype lastInputRow = qMin<qsizetype>(8, rows);
    for (qsizetype i = 1; i <= lastInputRow; ++i) {
        transmitterNames.insert(table.PUNTO_NUMERO_FILO[i], table.PUNTO_NICK[i]);
    }
    for (qsizetype i = 1; i <= lastInputRow; ++i) {
        transmitterNames.insert(numberText(numericValue(table.PUNTO_NUMERO_FILO[i]) + 8), table.PUNTO_NICK[i]);
    }
    for (int m = command_number::firstOutputChange; m <= command_number::lastOutputChange && m - 8 <= rows; ++m) {
        transmitterNames.insert(QString::number(m), table.PUNTO_NICK[m - 8]);
    }

    database_.transaction([&] {
        for (const ResultRow row : linksOfModule(database_, code)) {
            QString receiver = row.text(QStringLiteral("nick_ricevente"));
            QString transmitter = row.text(QStringLiteral("nick_trasmittente"));
            const QString oldReceiver = receiver;
            const QString oldTransmitter = transmitter;
            if (onModule(row.text(QStringLiteral("identificativoRX")), code)) {
                receiver = receiverNames.value(row.text(QStringLiteral("numero_uscita")), receiver);
            }
            if (onModule(row.text(QStringLiteral("identificativoTX")), code)) {
                transmitter = transmitterNames.value(row.text(QStringLiteral("numero_ingresso")), transmitter);
            }
            if (receiver != oldReceiver || transmitter != oldTransmitter) {
                database_.execute(
                    QStringLiteral("UPDATE associazioni SET nick_ricevente = ?, nick_trasmittente = ? WHERE ID = ?"),
                    {receiver, transmitter, row.integer(QStringLiteral("ID"))});
            }
        }
    });
}

void LinkUpkeep::AGGIORNA_NUMEROMODULO_NEI_LINK() {
    const QString& code = state_.module.CODICE_MODULO;
    // The whole code moves: a replacement of another type (a "47" by a "14") takes its type along.
    const QString replacement = state_.module.CODICE_SOSTITUTO.left(6);
    database_.transaction([&] {
        for (const ResultRow row : linksOfModule(database_, code)) {
            QString receiver = row.text(QStringLiteral("identificativoRX"));
            QString transmitter = row.text(QStringLiteral("identificativoTX"));
            if (onModule(receiver, code)) {
                receiver = withModuleCode(receiver, replacement);
            }
            if (onModule(transmitter, code)) {
                transmitter = withModuleCode(transmitter, replacement);
            }
            database_.execute(
                QStringLiteral("UPDATE associazioni SET identificativoRX = ?, identificativoTX = ? WHERE ID = ?"),
                {receiver, transmitter, row.integer(QStringLiteral("ID"))});
        }
    });
}

void LinkUpkeep::ELIMINA_COLLEGAMENTI_DEL_MODULO(const QString& NUMERO) {
    LinkState& links = state_.link;
    links.NUMERO_RIGHE = 0;
    database_.transaction([&] {
        links.NUMERO_RIGHE = database_.query(QStringLiteral("SELECT count(*) AS n FROM associazioni"))
                                 .first()
                                 .integer(QStringLiteral("n"));
        if (NUMERO.isEmpty()) {
            return;
        }
        const ModuleMatch rx = identifierOnModule(QStringLiteral("identificativoRX"), NUMERO);
        const ModuleMatch tx = identifierOnModule(QStringLiteral("identificativoTX"), NUMERO);
        // The rows with an end on the module, with every row their links reach, read at once.
        const LinkRowsAround around(database_, rx.condition + QStringLiteral(" OR ") + tx.condition,
                                    rx.parameters + tx.parameters);

        // The walk in ID order: a matching row goes with its whole link, which holds the follow-on row
        // right after it; that row is not examined itself. Only the row with the next ID qualifies: a
        // row after a gap belongs to some other link. A reference-value link goes whole: the half on
        // the module takes the other half with it, and a bridge channel no link uses any more is free
        // again.
        QSet<qint64> takenAsFollowOn;
        QSet<qint64> going;
        for (const qint64 id : around.selected()) {
            if (takenAsFollowOn.contains(id)) {
                continue;
            }
            if (around.isFollowOnRow(id + 1)) {
                takenAsFollowOn.insert(id + 1);
            }
            for (const qint64 row : around.wholeLink(id)) {
                going.insert(row);
            }
        }
        QList<qint64> rows(going.cbegin(), going.cend());
        std::sort(rows.begin(), rows.end());
        const QList<int> channels = around.bridgeChannels(rows);
        deleteLinkRows(database_, rows);
        for (int channel : channels) {
            freeBridgeChannel(database_, channel);
        }
    });
}

} // namespace quendel
