/*
 * Holds the database reads and pure rules the link editor uses to judge a user point and a command
 * point. nickRow reads one nick row by ID; commandEnd decodes a command-list key, reads its row
 * and derives the transmitter fields, input number and mode letter; checkPair walks the chosen
 * pair through a fixed order of tests and returns the first verdict that applies. Smaller helpers
 * give the instruction text for what is still missing, test a module's aggregation ticks and turn
 * connesso into a consent word.
 */
#include "links/link_editor_rules.h"

#include "links/point_list_keys.h"
#include "store/project_database.h"

namespace quendel {

// No row with that ID gives nothing; otherwise every column is read as text by name.
std::optional<NickRow> nickRow(const ProjectDatabase& database, qint64 id) {
    const QueryResult rows = database.query(
        QStringLiteral("SELECT codice, numero_filo, nick, nick_numerico, tipologia, modo, connesso, riserva2 "
                       "FROM nick WHERE ID = ?"),
        {id});
    if (rows.isEmpty()) {
        return std::nullopt;
    }
    const ResultRow row = rows.first();
    return NickRow{row.text(QStringLiteral("codice")),   row.text(QStringLiteral("numero_filo")),
                   row.text(QStringLiteral("nick")),     row.text(QStringLiteral("nick_numerico")),
                   row.text(QStringLiteral("tipologia")), row.text(QStringLiteral("modo")),
                   row.text(QStringLiteral("connesso")), row.text(QStringLiteral("riserva2"))};
}

// Example: user only gives 205, command only 204, both 209, neither 208.
int textForWhatTheLinkNeeds(bool userChosen, bool commandChosen) {
    if (!userChosen && !commandChosen) {
        return 208;
    }
    if (!userChosen) {
        return 204;
    }
    return commandChosen ? 209 : 205;
}

// Reads riserva3 of the module's lowest-ID row with campo '1' as one tick per output. Output "3"
// tests its third character; an output outside the string, or one that is not a number (toInt
// gives 0), is not in the aggregation.
bool outputInOwnAggregation(const ProjectDatabase& database, const QString& codice, const QString& output) {
    const QueryResult rows = database.query(
        QStringLiteral("SELECT riserva3 FROM nick WHERE codice = ? AND campo = '1' ORDER BY ID LIMIT 1"), {codice});
    if (rows.isEmpty()) {
        return false;
    }
    const QString ticks = rows.first().text(QStringLiteral("riserva3"));
    const int position = output.toInt();
    return position >= 1 && position <= ticks.size() && ticks.at(position - 1) != u'0';
}

QString consentOf(const QString& connesso) {
    // Example: "xe" gives CONSENTE_COMANDI, "xE" gives NON_CONSENTE_COMANDI, "x" gives an empty
    // string.
    if (connesso.size() >= 2 && connesso.at(1) == u'e') {
        return QStringLiteral("CONSENTE_COMANDI");
    }
    if (connesso.size() >= 2 && connesso.at(1) == u'E') {
        return QStringLiteral("NON_CONSENTE_COMANDI");
    }
    return QString();
}

std::optional<CommandEnd> commandEnd(const ProjectDatabase& database, qint64 key) {
    const std::optional<command_key::Decoded> decoded = command_key::decode(key);
    if (!decoded) {
        return std::nullopt;
    }
    const std::optional<NickRow> row = nickRow(database, decoded->rowId);
    if (!row) {
        return std::nullopt;
    }
    CommandEnd end;
    end.TIPO_COMANDO = command_key::kindWord(decoded->band);
    end.COMANDO_DI_RGB = command_key::isRgbEvent(decoded->band) ? QStringLiteral("DI_RGB") : QString();
    end.ID_COMANDO = QString::number(decoded->rowId);
    end.CODICE_COMANDO = row->codice;
    end.LINK_NICK_TRASMITTENTE = row->nick;
    end.LINK_NUMERICO_TRASMITTENTE = row->nick_numerico;
    end.TIPOLOGIA_COMANDO = row->tipologia;
    end.RISERVA2_COMANDO = row->riserva2;
    end.LETTERA_MODO_COMANDO = row->modo.left(1);

    const QString& kind = end.TIPO_COMANDO;
    // The input number is derived from the wire: ON and OFF add 16, TENUTO adds 8, the group and
    // presence kinds take a fixed number, any other kind keeps the wire. Example: ON on wire 3
    // gives input 19.
    const int n = row->numero_filo.toInt();
    int number = n;
    if (kind == u"ON" || kind == u"OFF") {
        number = n + 16;
    } else if (kind == u"TENUTO") {
        number = n + 8;
    } else if (kind.startsWith(u"ALMENO1") || kind.startsWith(u"TUTTI") || kind == u"PRESENZA") {
        static const QHash<QString, int> fixed{{QStringLiteral("ALMENO1"), 26}, {QStringLiteral("ALMENO1a"), 26},
                                               {QStringLiteral("TUTTI"), 27},   {QStringLiteral("TUTTIa"), 27},
                                               {QStringLiteral("ALMENO1b"), 28}, {QStringLiteral("TUTTIb"), 29},
                                               {QStringLiteral("ALMENO1c"), 30}, {QStringLiteral("TUTTIc"), 31},
                                               {QStringLiteral("PRESENZA"), 252}};
        number = fixed.value(kind);
        // For these kinds the transmitter nick is the kind word, not the nick of the row.
        end.LINK_NICK_TRASMITTENTE = kind;
    }
    end.LINK_NUMERO_INGRESSO = QString::number(number);

    // An upper-case "T" stays only for TENUTO; "P" on a TAG command becomes "card".
    if (end.LETTERA_MODO_COMANDO == u"T" && kind != u"TENUTO") {
        end.LETTERA_MODO_COMANDO = QStringLiteral("t");
    } else if (end.LETTERA_MODO_COMANDO == u"P" && kind == u"TAG") {
        end.LETTERA_MODO_COMANDO = QStringLiteral("card");
    }
    // PREPARA_EVENTI_COMANDO: events take their event letters.
    if (kind == u"ANALOGICO") {
        end.TIPOLOGIA_COMANDO = QStringLiteral("EVENTO");
        end.LETTERA_MODO_COMANDO = QStringLiteral("EA");
    } else if (kind == u"ON" || kind == u"OFF") {
        end.TIPOLOGIA_COMANDO = QStringLiteral("EVENTO");
        end.LETTERA_MODO_COMANDO = QStringLiteral("E");
    } else if (kind.startsWith(u"ALMENO1") || kind.startsWith(u"TUTTI")) {
        end.TIPOLOGIA_COMANDO = QStringLiteral("EVENTO");
        end.LETTERA_MODO_COMANDO = QStringLiteral("ES");
    } else if (kind == u"PRESENZA") {
        end.TIPOLOGIA_COMANDO = QStringLiteral("PRESENZA");
        end.LETTERA_MODO_COMANDO = QStringLiteral("EP");
    }
    // Example: codice "ABCDEF" with input 19 gives "ABCDEF/19".
    end.LINK_ID_TX = end.CODICE_COMANDO + u'/' + end.LINK_NUMERO_INGRESSO;
    return end;
}

// The order of tests decides the verdict: a missing user is reported before a missing command, and
// every refusal before the silent and mode checks.
PairVerdict checkPair(const ProjectDatabase& database, const PairInput& p) {
    if (p.TESTO_UTILIZZATORE.isEmpty()) {
        return PairVerdict::NeedUser;
    }
    if (p.TESTO_COMANDO.isEmpty()) {
        return PairVerdict::NeedCommand;
    }
    if (p.LINK_NICK_TRASMITTENTE.isEmpty() && p.LINK_NICK_RICEVENTE.isEmpty()) {
        return PairVerdict::Nothing;
    }
    // Refused when both ends have the same nick, or when the transmitter nick from its eleventh
    // character on, plus a space, equals the receiver nick.
    if (p.LINK_NICK_TRASMITTENTE == p.LINK_NICK_RICEVENTE ||
        p.LINK_NICK_TRASMITTENTE.mid(10) + u' ' == p.LINK_NICK_RICEVENTE) {
        return PairVerdict::Refused;
    }
    // Module codes are compared ignoring case.
    const bool sameModule = p.CODICE_COMANDO.compare(p.CODICE_UTILIZZATORE, Qt::CaseInsensitive) == 0;
    if (p.TIPO_UTILIZZATORE == u"REGOLATORE" && sameModule) {
        return PairVerdict::RefusedRegulator;
    }
    // Only the exact words "ALMENO1" and "TUTTI" are tested here, and only when the output is
    // ticked in its own module's aggregation.
    if ((p.TIPO_COMANDO == u"ALMENO1" || p.TIPO_COMANDO == u"TUTTI") && sameModule && !p.LINK_NUMERO_USCITA.isEmpty() &&
        outputInOwnAggregation(database, p.CODICE_UTILIZZATORE, p.LINK_NUMERO_USCITA)) {
        return PairVerdict::Refused;
    }
    if ((p.LETTERA_MODO_COMANDO == u"v" || p.LETTERA_MODO_COMANDO == u"z") && p.TIPO_UTILIZZATORE == u"VCITOF") {
        return PairVerdict::Silent;
    }
    // Outside the message list, no modes are offered unless the pair input marks the user point as
    // selected.
    if (p.TESTO_UTILIZZATORE != u"MESSAGGI" && !p.userSelected) {
        return PairVerdict::NoModes;
    }
    // A command text of a single space also offers no modes.
    if (p.TESTO_COMANDO == u" ") {
        return PairVerdict::NoModes;
    }
    return PairVerdict::Offer;
}

} // namespace quendel
