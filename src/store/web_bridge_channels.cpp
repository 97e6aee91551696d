/*
 * Keeps the web bridge's channel rows in the nick table and builds the source list of a
 * reference-value link. CONTROLLA_PRESENZA_TWB creates the rows through AGGIUNGI_TWB only when no
 * row has the bridge code. MODIFICA_TWB writes a channel's name and freeBridgeChannel clears it.
 * ELENCO_ANALOGICI puts a bridge channel first, either kept from the link's own row or found by
 * CERCA_CANALE, then lists the named inputs of the accepted kinds.
 */
#include "store/web_bridge_channels.h"

#include "common/text_number.h"
#include "store/free_bridge_channel.h"
#include "store/project_database.h"
#include "store/punto_modulo.h"
#include "store/reference_value_link.h"

namespace quendel {
namespace {

// Catalogue entries of the source kinds.
constexpr int testoAnalogico = 143;
constexpr int testoRiferimentoTemperatura = 146;
constexpr int testoCronotermostato = 147;

} // namespace

QString CONTROLLA_PRESENZA_TWB(ProjectDatabase& database, qint64 ultimoProgressivo) {
    const QueryResult rows =
        database.query(QStringLiteral("SELECT ID FROM nick WHERE codice = ? LIMIT 1"), {codiceWebBridge});
    // Any single row with the bridge code counts as present; the channels are not counted.
    if (!rows.isEmpty()) {
        return QStringLiteral("MODULO_ESISTENTE");
    }
    AGGIUNGI_TWB(database, ultimoProgressivo);
    return QStringLiteral("NUOVO_MODULO");
}

void AGGIUNGI_TWB(ProjectDatabase& database, qint64 ultimoProgressivo) {
    database.transaction([&] {
        // IDs are given explicitly, continuing from lastNickId's value: when it returns 500,
        // channels 1-255 get IDs 501-755.
        const qint64 rowsBefore = lastNickId(database);
        PuntoModulo channel;
        channel.codice = codiceWebBridge;
        // All 255 rows share one module number, one above ultimoProgressivo.
        channel.nick_numerico = ultimoProgressivo + 1;
        channel.tipologia = QStringLiteral("SPECIALE");
        channel.connesso = QStringLiteral("0");
        for (int n = 1; n <= canaliWebBridge; ++n) {
            channel.ID = rowsBefore + n;
            // campo holds the channel in upper-case hex and numero_filo holds it in decimal:
            // channel 10 gets "A" and "10", and channel 255 gets "FF" and "255".
            channel.campo = QString::number(n, 16).toUpper();
            channel.numero_filo = QString::number(n);
            QVariantList values = channel.values();
            values.removeLast(); // `dati_aggiuntivi1` is not written
            database.execute(QStringLiteral("INSERT INTO nick (ID, codice, campo, numero_filo, nick, note, nick_numerico, "
                                            "modo, tipologia, connesso, riserva, riserva2, riserva3, riserva4) "
                                            "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                             values);
        }
    });
}

void MODIFICA_TWB(ProjectDatabase& database, int canale) {
    const QString number = QString::number(canale);
    // Only the lowest-ID row with that channel number is renamed. When none exists, the subquery
    // yields NULL and no row matches.
    database.execute(QStringLiteral("UPDATE nick SET nick = ? WHERE ID = (SELECT ID FROM nick WHERE codice = ? "
                                    "AND numero_filo = ? ORDER BY ID LIMIT 1)"),
                     {QStringLiteral("CANALE  ") + number, codiceWebBridge, number});
}

void freeBridgeChannel(ProjectDatabase& database, int canale) {
    // The name stays while bridgeChannelTaken still reports the channel in use.
    if (bridgeChannelTaken(database, canale, 0)) {
        return;
    }
    // Unlike MODIFICA_TWB, this clears every bridge row with that channel number.
    database.execute(QStringLiteral("UPDATE nick SET nick = '' WHERE codice = ? AND numero_filo = ?"),
                     {codiceWebBridge, QString::number(canale)});
}

QString bridgeEntryText(const QString& canale) {
    return QStringLiteral("Tavro Web Bridge  canale ") + canale;
}

ElencoSorgenti ELENCO_ANALOGICI(const ProjectDatabase& database, DialogService& dialogs,
                                const RichiestaSorgenti& richiesta, const InterfaceTexts& testo) {
    ElencoSorgenti result;
    // A stored link keeps the channel of its own bridge row, never that of another link of the same
    // user point; a link without one is offered the free channel.
    std::optional<OwnReferenceRow> own;
    if (richiesta.OPZIONE_GIA_SCELTA == u"SI") {
        if (const std::optional<qint64> main = mainRowOfPair(database, richiesta.LINK_ID_RX, richiesta.LINK_ID_TX)) {
            own = ownReferenceRow(database, *main);
        }
    }
    // The own row's channel is kept only for a bridge row whose channel lies in 1-255. Otherwise,
    // and for a link not yet stored, CERCA_CANALE picks the channel and may show its message
    // through dialogs.
    if (own && own->bridge && own->channel >= 1 && own->channel <= canaliWebBridge) {
        result.CANALE_LIBERO = static_cast<qint16>(own->channel);
    } else {
        result.CANALE_LIBERO = CERCA_CANALE(database, dialogs);
    }
    // The key is the base plus the channel: channel 12 gives 1000012, and 0 gives the bare
    // 1000000.
    result.voci.append({bridgeEntryText(QString::number(result.CANALE_LIBERO)), chiaveWebBridge + result.CANALE_LIBERO});

    const QueryResult rows = database.query(
        QStringLiteral("SELECT ID, nick, note, modo, riserva FROM nick WHERE tipologia = 'INPUT' ORDER BY nick, ID"));
    for (const ResultRow row : rows) {
        const QString nick = row.text(QStringLiteral("nick"));
        const qint64 id = row.integer(QStringLiteral("ID"));
        // Unnamed rows are left out, as are the command point itself (its ID compared as text with
        // ID_COMANDO) and rows that isDeletedRow flags by riserva.
        if (nick.isEmpty() || QString::number(id) == richiesta.ID_COMANDO || isDeletedRow(row.text(QStringLiteral("riserva")))) {
            continue;
        }
        // Set before the kind is tested, so after the loop it holds the letter of the last row
        // that got this far, even if that row was then skipped.
        result.TIPO_INGRESSO = row.text(QStringLiteral("modo")).left(1);
        int entry = 0;
        if (result.TIPO_INGRESSO == u"A") {
            entry = testoAnalogico;
        } else if (result.TIPO_INGRESSO == u"B") {
            entry = testoRiferimentoTemperatura;
        } else if (result.TIPO_INGRESSO == u"z" && row.text(QStringLiteral("note")).left(5) == u"CRONO") {
            entry = testoCronotermostato;
        } else {
            continue;
        }
        result.voci.append({testo.text(entry) + nick, id});
    }
    return result;
}

} // namespace quendel
