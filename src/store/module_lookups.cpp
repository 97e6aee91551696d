/*
 * Answers the project windows' small questions about table `nick` and builds their picker entries.
 * Most methods run one query and write the answer into the shared program state, as texts such as
 * "SI"/"NO" or "NUOVO_MODULO"/"MODULO_ESISTENTE", which the callers read afterwards.
 * ELENCO_MODULI, ELENCO_PUNTI and CERCA_DOPPI also return what the pickers and editors show. Rows
 * that isDeletedRow finds marked in `riserva` are passed over by the lists and the name search,
 * while VERIFICA_MODULO and LEGGI_N_PROGRESSIVO still count them.
 */
#include "store/module_lookups.h"

#include "common/state/program_state.h"
#include "common/text_number.h"
#include "store/project_database.h"
#include "store/punto_modulo.h"
#include "store/sql_match.h"
#include "texts/interface_texts.h"

#include <QHash>

#include <limits>

namespace quendel {
namespace {

// ELENCO_PUNTI indents the first header by 42 blanks and each later one by 45.
QString groupHeader(int blanks, const QString& group) {
    return QString(blanks, u' ') + QStringLiteral("---------") + group + QStringLiteral("--------");
}

// The item data of a point entry: the number written in hexadecimal as "1" and the module code
// (0 for a code that is not hexadecimal).
qint64 pickerKey(QByteArrayView code) {
    // Starting from 1 keeps the code's leading zeros in the key: "0A15" goes 1, 0x10, 0x10A,
    // 0x10A1, 0x10A15 = 68117, where plain hexadecimal would give 0xA15. An empty code gives 1.
    qint64 key = 1;
    for (const char c : code) {
        const int digit = QChar::fromLatin1(c).isDigit() ? c - '0'
                          : (c >= 'A' && c <= 'F')      ? c - 'A' + 10
                          : (c >= 'a' && c <= 'f')      ? c - 'a' + 10
                                                        : -1;
        // Checked before shifting, because a key above max >> 4 would overflow on the next digit.
        // So a code longer than 15 characters gives 0, as a non-hexadecimal character does.
        if (digit < 0 || key > (std::numeric_limits<qint64>::max() >> 4)) {
            return 0;
        }
        key = key * 16 + digit;
    }
    return key;
}

} // namespace

void ModuleLookups::LEGGI_INFORMAZIONE(const QString& NUMERO, const QString& FILO_IN) {
    ModuleLookupState& lookups = state_.modules;
    // Reset before the query so that a miss reads as a new module; CODICE_TROVATO is written only
    // on a hit.
    lookups.NICK_TROVATO = QString();
    state_.module.ESITO_MODULO = QStringLiteral("NUOVO_MODULO");
    // Deleted rows and the web bridge carry the type "FF" and are never found.
    const ModuleMatch onAddress = codeOnAddress(NUMERO);
    // FILO_IN is appended after the address parameters to fill `campo = ?`. With ORDER BY ID LIMIT
    // 1, the lowest-ID match wins when several rows qualify.
    const QueryResult rows = database_.query(QStringLiteral("SELECT nick, codice FROM nick WHERE ") + onAddress.condition +
                                                 QStringLiteral(" AND NOT (substr(codice, -2) LIKE 'FF') AND campo = ? "
                                                                "ORDER BY ID LIMIT 1"),
                                             onAddress.parameters + QVariantList{FILO_IN});
    if (rows.isEmpty()) {
        return;
    }
    lookups.NICK_TROVATO = rows.first().text(QStringLiteral("nick"));
    lookups.CODICE_TROVATO = rows.first().text(QStringLiteral("codice"));
    state_.module.ESITO_MODULO = QStringLiteral("MODULO_ESISTENTE");
}

void ModuleLookups::VERIFICA_MODULO(QString& NUMERO) {
    // Cuts the caller's own string, which keeps only the 4-character address afterwards.
    NUMERO = NUMERO.left(4);
    const ModuleMatch onAddress = codeOnAddress(NUMERO);
    const QueryResult rows = database_.query(
        QStringLiteral("SELECT codice, riserva FROM nick WHERE ") + onAddress.condition + QStringLiteral(" ORDER BY ID"),
        onAddress.parameters);
    ModuleState& module = state_.module;
    if (rows.isEmpty()) {
        module.ESITO_MODULO = QStringLiteral("NUOVO_MODULO");
        return;
    }
    PointTable& table = module.TABELLA_PUNTI_MODULO;
    table.NUMERO_RIGHE_MODULO = static_cast<int>(rows.count());
    module.ESITO_MODULO = QStringLiteral("MODULO_ESISTENTE");
    // A module deleted before the live one was added must not hide the live one's type.
    QString code = rows.first().text(QStringLiteral("codice"));
    // Rows come in ascending ID order, and the first row not marked deleted wins. When every row
    // is deleted, the lowest-ID code read above stays.
    for (const ResultRow row : rows) {
        if (!isDeletedRow(row.text(QStringLiteral("riserva")))) {
            code = row.text(QStringLiteral("codice"));
            break;
        }
    }
    // Entry 1 is written right below, so the table is given that row first.
    table.ensureRows(1);
    table.PUNTO_CODICE[1] = code;
}

void ModuleLookups::LEGGI_RIGA_ID(qint64 N_ID) {
    const QueryResult rows = database_.query(
        QStringLiteral("SELECT codice, numero_filo, nick, nick_numerico, modo, tipologia, connesso, riserva2 "
                       "FROM nick WHERE ID = ?"),
        {N_ID});
    if (rows.isEmpty()) {
        return;
    }
    const ResultRow row = rows.first();
    ModuleLookupState& lookups = state_.modules;
    lookups.RIGA_CODICE = row.text(QStringLiteral("codice"));
    lookups.RIGA_NUMERO_FILO = row.text(QStringLiteral("numero_filo"));
    lookups.RIGA_NICK = row.text(QStringLiteral("nick"));
    lookups.RIGA_NICK_NUMERICO = row.text(QStringLiteral("nick_numerico"));
    lookups.RIGA_MODO = row.text(QStringLiteral("modo"));
    lookups.RIGA_TIPOLOGIA = row.text(QStringLiteral("tipologia"));
    lookups.RIGA_CONNESSO = row.text(QStringLiteral("connesso"));
    lookups.RIGA_RISERVA2 = row.text(QStringLiteral("riserva2"));
    // Characters 7 to 9 of `riserva2`, read as a number and truncated to int.
    lookups.RIGA_VALORE_EMERGENZA = static_cast<int>(numericValue(lookups.RIGA_RISERVA2.mid(6, 3)));
}

// max() without GROUP BY yields exactly one row even when no row matches, and coalesce turns its
// NULL into 0, so first() always has a row.
void ModuleLookups::LEGGI_N_PROGRESSIVO() {
    // Every module has a row with `campo` "1"; deleted modules keep their number and still count.
    // A project without modules starts again from 0, whatever project was open before.
    state_.modules.ULTIMO_PROGRESSIVO =
        database_.query(QStringLiteral("SELECT coalesce(max(nick_numerico), 0) AS top FROM nick WHERE campo = '1'"))
            .first()
            .integer(QStringLiteral("top"));
}

ModuleListing ModuleLookups::ELENCO_MODULI(const InterfaceTexts& texts) {
    ModuleLookupState& lookups = state_.modules;
    // CODICI_MODULI keeps an empty entry 0 so that codes are numbered from 1. PROGETTO_VUOTO stays
    // "SI" unless a live module is found.
    lookups.PROGETTO_VUOTO = QStringLiteral("SI");
    lookups.NUMERO_MODULI = 0;
    lookups.CODICI_MODULI = QStringList{QString()};

    ModuleListing listing;
    listing.modulePrompt = texts.text(58);
    listing.pointPrompt = texts.text(59);
    // Runs before the emptiness check, so ULTIMO_PROGRESSIVO is refreshed in a project without
    // modules too.
    LEGGI_N_PROGRESSIVO();
    const QueryResult modules = database_.query(
        QStringLiteral("SELECT codice, note, riserva FROM nick WHERE campo = '1' ORDER BY codice, ID"));
    if (modules.isEmpty()) {
        return listing;
    }
    for (const ResultRow row : modules) {
        if (isDeletedRow(row.text(QStringLiteral("riserva")))) {
            continue;
        }
        const QString code = row.text(QStringLiteral("codice"));
        lookups.CODICI_MODULI.append(code);
        listing.moduleEntries.append(code + QStringLiteral("  ") + row.text(QStringLiteral("note")));
    }
    // Example: three `campo` "1" rows, one of them deleted, give {"", a, b}, NUMERO_MODULI 2 and
    // "NO". A project whose modules are all deleted stays "SI" with 0.
    lookups.NUMERO_MODULI = static_cast<int>(lookups.CODICI_MODULI.size() - 1);
    if (lookups.NUMERO_MODULI > 0) {
        lookups.PROGETTO_VUOTO = QStringLiteral("NO");
    }
    return listing;
}

PickerEntries ModuleLookups::ELENCO_PUNTI() const {
    PickerEntries entries;
    // A project that never had a module lists no points (deleted modules still count as had).
    if (database_.query(QStringLiteral("SELECT 1 FROM nick WHERE campo = '1' LIMIT 1")).isEmpty()) {
        return entries;
    }
    // The points by kind and name. The first row of that order opens the first group whatever its
    // name; after it only named rows count, and each new kind among them opens a group.
    const QueryResult first =
        database_.query(QStringLiteral("SELECT tipologia FROM nick ORDER BY tipologia, nick, codice, numero_filo LIMIT 1"));
    // The check above found a row, so this query over all rows, named or not, has one to read.
    QString group = first.first().text(QStringLiteral("tipologia"));
    entries.append(groupHeader(42, group), 0);
    // Thousands of rows: each is looked at in place and its entry kept as bytes, made a string only
    // when the picker shows it.
    QByteArray groupBytes = group.toUtf8();
    QByteArray entry;
    database_.forEachRow(
        QStringLiteral("SELECT codice, numero_filo, nick, tipologia, riserva FROM nick WHERE nick <> '' "
                       "ORDER BY tipologia, nick, codice, numero_filo"),
        [&](const ProjectDatabase::TextRow& row) {
            const QByteArrayView tipologia = row.utf8(3);
            // The header is added before the deleted check, so a kind whose named rows are all
            // deleted still shows an empty header.
            if (tipologia != groupBytes) {
                groupBytes = tipologia.toByteArray();
                entries.append(groupHeader(45, QString::fromUtf8(groupBytes)), 0);
            }
            if (isDeletedRow(row.utf8(4))) {
                return;
            }
            const QByteArrayView code = row.utf8(0);
            entry.clear();
            entry.append(code).append('/').append(row.utf8(1)).append("   ").append(row.utf8(2));
            entries.append(QByteArrayView(entry), pickerKey(code));
        });
    return entries;
}

void ModuleLookups::CERCA_UGUALE(const QString& ricerca, const QString& MODULO, const QString& TIPO, int filo) {
    ModuleLookupState& lookups = state_.modules;
    // Reset first, so "" means no clash. The loop sets "SI" on any clash and does not stop there.
    lookups.NOME_DUPLICATO = QString();
    const QueryResult rows =
        database_.query(QStringLiteral("SELECT codice, campo, numero_filo, riserva FROM nick WHERE nick = ?"), {ricerca});
    for (const ResultRow row : rows) {
        if (isDeletedRow(row.text(QStringLiteral("riserva")))) {
            continue;
        }
        // This is the point being named itself: the same module code (letter case counts) and the
        // same position `filo`.
        if (row.text(QStringLiteral("codice")) == MODULO && numericValue(row.text(QStringLiteral("numero_filo"))) == filo) {
            continue;
        }
        const double campo = numericValue(row.text(QStringLiteral("campo")));
        // INPUT compares only with `campo` up to 8, and OUTPUT only with 9 and above; a `campo` 10
        // row is passed over for INPUT. Any other TIPO compares with both sides.
        if ((TIPO == u"INPUT" && campo > 8) || (TIPO == u"OUTPUT" && campo < 9)) {
            continue;
        }
        lookups.NOME_DUPLICATO = QStringLiteral("SI");
    }
}

DuplicateBoxes ModuleLookups::CERCA_DOPPI(const QStringList& Text1, const QStringList& Text2) {
    // Each array is checked on its own, so a text found once in Text1 and once in Text2 is no
    // duplicate.
    state_.modules.DOPPIO_TROVATO = QStringLiteral("NO");
    const auto duplicates = [](const QStringList& boxes) {
        QHash<QString, int> count;
        for (const QString& text : boxes) {
            if (!text.isEmpty()) {
                ++count[text];
            }
        }
        QList<int> marked;
        for (int i = 0; i < boxes.size(); ++i) {
            // Empty texts were never counted, so value() gives them 0. Every box of a repeated
            // text is marked: {"a", "b", "a", ""} gives 0 and 2.
            if (count.value(boxes.at(i)) > 1) {
                marked.append(i);
            }
        }
        return marked;
    };
    DuplicateBoxes result{duplicates(Text1), duplicates(Text2)};
    if (!result.text1.isEmpty() || !result.text2.isEmpty()) {
        state_.modules.DOPPIO_TROVATO = QStringLiteral("SI");
    }
    return result;
}

} // namespace quendel
