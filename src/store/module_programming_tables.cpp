/*
 * Builds a module's programming tables from its rows of `nick`. programmingTables walks the rows
 * in the order given, counting from 1. Row 1 of kind INPUT supplies the module parameters, and
 * each INPUT row sets input-kind mask bits and, up to row 16, three input values. Relay rows add
 * output groups and per-output values, and at the end the masks are turned into text.
 * LEGGI_INGRESSI_MODULO reads one module by code. ProjectProgrammingTables::read reads the whole
 * table in one pass and keeps one reading per upper-case code, which module() hands out.
 */
#include "store/module_programming_tables.h"

#include "common/text_number.h"
#include "store/column_texts.h"
#include "store/input_values.h"
#include "store/module_parameters.h"
#include "store/output_values.h"
#include "store/parameter_defaults.h"
#include "store/point_mode.h"
#include "store/project_database.h"

#include <algorithm>

namespace quendel {
namespace {

// Default of parameter 2 of most types, compared after it has been raised by 128.
const QString defaultParameter2 = QStringLiteral("030");

// Adds `amount` to a decimal text ("000" plus 5 gives "5").
void addToDecimal(QString& text, qint64 amount) {
    // The stored text is read as a number and truncated to an integer before the addition, so a
    // fraction is dropped.
    text = QString::number(static_cast<qint64>(numericValue(text)) + amount);
}

// Sets bit `number` - 1 of a 16-bit mask; numbers without a bit are passed over.
void setBit(quint16& mask, qint64 number) {
    // Example: number 3 sets bit 2, adding 4 to the mask; 0 or 17 change nothing.
    if (number >= 1 && number <= 16) {
        mask |= static_cast<quint16>(1u << (number - 1));
    }
}

// The module parameters of row 1 (characters 9-26 of `riserva3`), by module type.
void readModuleParameters(const QString& type, const QString& riserva3, ParametriProgrammazioneModulo& t) {
    const QString parameters = module_parameters::workingCopy(riserva3);
    const auto p = [&parameters](int field) { return module_parameters::field(parameters, field); };
    // Most types receive a non-zero parameter 2 raised by 128, at most 255.
    const auto raised = [](const QString& value) {
        // Example: "002" becomes "130", and "200" would be 328, so it is held at 255. "000" comes
        // back unchanged.
        const qint64 number = roundHalfEven(numericValue(value));
        return number == 0 ? value : QString::number(std::min<qint64>(number + 128, 255));
    };
    t.PARAMETRO_1 = p(1);
    t.PARAMETRO_3 = p(3);
    using namespace defaults;
    // Every type takes parameters 1 and 3. The branches differ in which other fields they take,
    // whether parameter 2 is raised, and which values go through clearWhenDefault. Type "24" sends
    // none through it, and "0B" puts fields 4 and 5 into PARAMETRO_8 and PARAMETRO_9.
    if (type == u"15" || type == u"11" || type == u"12" || type == u"25") {
        t.PARAMETRO_2 = raised(p(2));
        t.PARAMETRO_4 = p(4);
        t.PARAMETRO_5 = p(5);
        clearWhenDefault(t.PARAMETRO_2, defaultParameter2);
        clearWhenDefault(t.PARAMETRO_3, DEFAULT_ANTIRIMBALZO);
        clearWhenDefault(t.PARAMETRO_4, DEFAULT_LAMPEGGIO_ON);
        clearWhenDefault(t.PARAMETRO_5, DEFAULT_LAMPEGGIO_OFF);
    } else if (type == u"24") {
        t.PARAMETRO_2 = raised(p(2));
        t.PARAMETRO_4 = p(4);
        t.PARAMETRO_5 = p(5);
    } else if (type == u"0B") {
        t.PARAMETRO_2 = raised(p(2));
        t.PARAMETRO_8 = p(4);
        t.PARAMETRO_9 = p(5);
        clearWhenDefault(t.PARAMETRO_2, defaultParameter2);
        clearWhenDefault(t.PARAMETRO_3, DEFAULT_ANTIRIMBALZO);
    } else if (type == u"4A") {
        t.PARAMETRO_2 = raised(p(2));
        t.PARAMETRO_6 = p(6);
        clearWhenDefault(t.PARAMETRO_2, defaultParameter2);
        clearWhenDefault(t.PARAMETRO_3, DEFAULT_ANTIRIMBALZO);
        clearWhenDefault(t.PARAMETRO_6, DEFAULT_FINESTRA_ROLLING);
    } else if (type == u"19") {
        t.PARAMETRO_2 = p(2);
        t.PARAMETRO_4 = p(4);
        t.PARAMETRO_5 = p(5);
        t.PARAMETRO_6 = p(6);
        clearWhenDefault(t.PARAMETRO_2, DEFAULT_TOLLERANZA);
        clearWhenDefault(t.PARAMETRO_3, DEFAULT_LUCE_MINIMA);
        clearWhenDefault(t.PARAMETRO_4, DEFAULT_LUCE_DESIDERATA);
        clearWhenDefault(t.PARAMETRO_5, DEFAULT_LUCE_INIZIALE);
        clearWhenDefault(t.PARAMETRO_6, DEFAULT_TIPO_REGOLAZIONE);
    } else if (type == u"50") {
        t.PARAMETRO_2 = p(2);
        clearWhenDefault(t.PARAMETRO_2, defaultParameter2);
        clearWhenDefault(t.PARAMETRO_3, DEFAULT_ANTIRIMBALZO);
    } else {
        t.PARAMETRO_2 = raised(p(2));
        clearWhenDefault(t.PARAMETRO_2, defaultParameter2);
        clearWhenDefault(t.PARAMETRO_3, DEFAULT_ANTIRIMBALZO);
    }
    // Ticks on outputs 1 and 3 add 1 + 4 = 5 to VALORE_GRUPPI_50.
    if (type == u"48") {
        for (int k = 1; k <= 8; ++k) {
            if (module_parameters::outputTick(riserva3, k)) {
                addToDecimal(t.VALORE_GRUPPI_50, qint64(1) << (k - 1));
            }
        }
    }
}

// The input-kind text of a light sensor, chosen by the kind of its row 1; "" for any other kind.
QString lightSensorKinds(QChar letter) {
    switch (letter.unicode()) {
    case u'L':
        return QStringLiteral("000000000000");
    case u'M':
        return QStringLiteral("000000000200");
    case u'K':
        return QStringLiteral("000000000100");
    default:
        return {};
    }
}

void addInputKind(QChar letter, qint64 number, ParametriProgrammazioneModulo& t) {
    // Letters are case-sensitive. "i" and "p" set both the SICUREZZA and the CONTATTO mask, while
    // "R" raises the radio flag whatever the number. A null letter (empty `modo`) or an unlisted
    // one changes nothing.
    switch (letter.unicode()) {
    case u'R':
        t.INGRESSI_RADIO = true;
        break;
    case u'i':
    case u'p':
        setBit(t.MASCHERA_INGRESSI_SICUREZZA, number);
        setBit(t.MASCHERA_INGRESSI_CONTATTO, number);
        break;
    case u'I':
    case u'P':
    case u'J':
        setBit(t.MASCHERA_INGRESSI_CONTATTO, number);
        break;
    case u'V':
    case u'X':
        setBit(t.MASCHERA_INGRESSI_VARIATORE, number);
        break;
    case u'A':
    case u'G':
    case u'U':
    case u'S':
    case u'B':
    case u'D':
    case u'b':
        setBit(t.MASCHERA_INGRESSI_ANALOGICI, number);
        break;
    case u'F':
        setBit(t.MASCHERA_INGRESSI_FINECORSA, number);
        break;
    case u'T':
        setBit(t.MASCHERA_INGRESSI_TENUTI, number);
        break;
    case u'N':
    case u'W':
        setBit(t.MASCHERA_INGRESSI_IMPULSI, number);
        break;
    default:
        break;
    }
}

// Output groups of the relay types: rows 2-9 hold four groups of two rows each. Group n fills
// slots 8n - 7 to 8n and carries its name flag in bit 2n - 2 and its option flag in bit 2n - 1.
void addOutputGroupRow(qsizetype row, const PuntoModulo& point, ParametriProgrammazioneModulo& t) {
    // Example: row 4 opens group 2, reading characters 1 to 48 as six bytes. A "1" at place b of
    // byte a adds 2^(b-1) to slot 8 + a (slots 9 to 14), and a non-empty `riserva` sets bit 2. Row
    // 5 fills slots 15 and 16 from characters 1 to 16 and sets bit 3 when character 17 is "1".
    // Characters past the end count as no tick.
    if (row < 2 || row > 9) {
        return;
    }
    const bool firstOfPair = row % 2 == 0;
    const int group = static_cast<int>(row / 2); // 1 to 4
    const int bytes = firstOfPair ? 6 : 2;
    const int firstSlot = firstOfPair ? 8 * group - 7 : 8 * group - 1;
    for (int a = 1; a <= bytes; ++a) {
        for (int b = 1; b <= 8; ++b) {
            const qsizetype position = (a - 1) * 8 + b - 1;
            if (position < point.riserva3.size() && point.riserva3[position] == u'1') {
                addToDecimal(t.GRUPPI_USCITE[firstSlot + a - 1], qint64(1) << (b - 1));
            }
        }
    }
    const int flagBit = firstOfPair ? 2 * group - 2 : 2 * group - 1;
    const bool flag = firstOfPair ? !point.riserva.isEmpty() : point.riserva3.mid(16, 1) == u"1";
    if (flag) {
        addToDecimal(t.VALORE_GRUPPI_A0, qint64(1) << flagBit);
    }
}

void addOutput(qsizetype row, const PuntoModulo& point, ParametriProgrammazioneModulo& t) {
    const qint64 number = roundHalfEven(numericValue(point.numero_filo));
    // AND and interlock masks and radio texts go only to outputs 1 to 8, while the inverted mask
    // takes whatever setBit accepts, 1 to 16.
    const bool hasOutputSlot = number >= 1 && number <= 8;
    // The event values are indexed by row, not by output number, and rows past 16 add none.
    if (point.tipologia == u"RELE" && row <= 16) {
        if (point_mode::contact(point.modo) == point_mode::Contact::NormallyClosed) {
            setBit(t.MASCHERA_USCITE_INVERTITE, number);
        }
        if (hasOutputSlot) {
            t.MASCHERE_AND[number] = point_mode::andMask(point.modo);
            t.MASCHERE_RECIPROCI[number] = point_mode::interlockMask(point.modo);
        }
        t.VALORI_EVENTO_1[row] = output_values::onValue(point.riserva2);
        t.VALORI_EVENTO_2[row] = output_values::offValue(point.riserva2);
    }
    if (point.tipologia.startsWith(u"RELE_RADIO") && hasOutputSlot) {
        // These are the four characters after the 10-character "RELE_RADIO" prefix. Such a kind
        // never equals "RELE", so the branch above skips it.
        t.VALORI_CIABATTE[number] = point.tipologia.mid(10, 4);
    }
}

// Types "18" and "1E" receive none of these tables; their event values, parameter 6 and the
// active-messages flag are kept.
void clearForModulesWithoutTables(ParametriProgrammazioneModulo& t) {
    // Starts from a default-constructed table, so every other field, masks and parameters
    // included, returns to its initial value.
    ParametriProgrammazioneModulo clean;
    clean.VALORI_EVENTO_1 = t.VALORI_EVENTO_1;
    clean.VALORI_EVENTO_2 = t.VALORI_EVENTO_2;
    clean.PARAMETRO_6 = t.PARAMETRO_6;
    clean.VISUALIZZA_MESSAGGI_ATTIVI = t.VISUALIZZA_MESSAGGI_ATTIVI;
    t = clean;
}

QString twoDigits(quint16 mask) {
    return hexByte(mask);
}

} // namespace

ParametriProgrammazioneModulo programmingTables(const QString& codiceModulo, const QList<PuntoModulo>& righe) {
    ParametriProgrammazioneModulo t;
    // Characters 5 and 6 of the code. Letter case counts in every comparison below.
    const QString type = codiceModulo.mid(4, 2);
    const bool relayGroups = type == u"15" || type == u"11" || type == u"12" || type == u"25";
    QString lightSensorKindText;

    for (qsizetype index = 0; index < righe.size(); ++index) {
        const qsizetype row = index + 1;
        const PuntoModulo& point = righe[index];
        if (point.tipologia == u"INPUT") {
            const QChar letter = point.modo.isEmpty() ? QChar() : point.modo[0];
            if (row == 1) {
                // A record shorter than 26 characters is replaced whole by 26 "0", not completed,
                // so none of its characters are read.
                const QString riserva3 = point.riserva3.size() < 26 ? QString(26, u'0') : point.riserva3;
                readModuleParameters(type, riserva3, t);
                if (type == u"19") {
                    lightSensorKindText = lightSensorKinds(letter);
                }
            }
            // Every INPUT row sets its mask bit, past row 16 too; only the input values stop at
            // row 16.
            addInputKind(letter, roundHalfEven(numericValue(point.numero_filo)), t);
            if (row <= 16) {
                // Likewise, a `riserva2` shorter than 49 characters is replaced by 50 "0".
                const QString values = point.riserva2.size() < 49 ? QString(50, u'0') : point.riserva2;
                t.PARAMETRI_INGRESSO_1[row] = input_values::value(values, 1);
                t.PARAMETRI_INGRESSO_2[row] = input_values::value(values, 2);
                t.PARAMETRI_INGRESSO_3[row] = input_values::value(values, 3);
                AZZERA_TEMPI_PREDEFINITI(letter, t.PARAMETRI_INGRESSO_1[row], t.PARAMETRI_INGRESSO_2[row],
                                         t.PARAMETRI_INGRESSO_3[row]);
            }
        }
        // A row of any kind can turn the flag on, and nothing turns it off.
        if (point.note.startsWith(u'*')) {
            t.VISUALIZZA_MESSAGGI_ATTIVI = QStringLiteral("SI");
        }
        if (relayGroups) {
            addOutputGroupRow(row, point, t);
        }
        addOutput(row, point, t);
    }
    if (!righe.isEmpty() && (type == u"18" || type == u"1E")) {
        clearForModulesWithoutTables(t);
    }

    t.VALORE_INVERSIONI = twoDigits(t.MASCHERA_USCITE_INVERTITE);
    t.VALORE_SICUREZZE = twoDigits(t.MASCHERA_INGRESSI_SICUREZZA);
    // The masks in the order CONTATTO, VARIATORE, ANALOGICI, FINECORSA, IMPULSI, TENUTI.
    t.TIPOLOGIE_INGRESSI = twoDigits(t.MASCHERA_INGRESSI_CONTATTO) + twoDigits(t.MASCHERA_INGRESSI_VARIATORE) +
                           twoDigits(t.MASCHERA_INGRESSI_ANALOGICI) + twoDigits(t.MASCHERA_INGRESSI_FINECORSA) +
                           twoDigits(t.MASCHERA_INGRESSI_IMPULSI) + twoDigits(t.MASCHERA_INGRESSI_TENUTI);
    if (t.TIPOLOGIE_INGRESSI == u"000000000000") {
        t.TIPOLOGIE_INGRESSI = QStringLiteral("FF0000000000");
    }
    if (type == u"19") {
        // A light sensor whose row 1 is not of kind L, M or K has no input-kind setting to send.
        t.TIPOLOGIE_INGRESSI = lightSensorKindText.isEmpty() ? QStringLiteral("FF0000000000") : lightSensorKindText;
    }
    return t;
}

namespace {

// The rows of `nick` the tables read, in ascending ID order.
QueryResult readPoints(const ProjectDatabase& database, const QString& condition, const QVariantList& parameters) {
    // `condition` is spliced into the SQL as given, and its values are bound from `parameters`.
    return database.query(QStringLiteral("SELECT ") + PuntoModulo::columnList() + QStringLiteral(" FROM nick ") +
                              condition + QStringLiteral(" ORDER BY ID"),
                          parameters);
}

LetturaTabelleModulo readingOf(const QString& codiceModulo, const QList<PuntoModulo>& points) {
    LetturaTabelleModulo result;
    // NUMERO_RIGHE_MODULO counts every row, whatever its kind.
    result.ESITO_MODULO = points.isEmpty() ? QStringLiteral("NUOVO_MODULO") : QStringLiteral("MODULO_ESISTENTE");
    result.NUMERO_RIGHE_MODULO = points.size();
    result.tabelle = programmingTables(codiceModulo, points);
    return result;
}

} // namespace

LetturaTabelleModulo LEGGI_INGRESSI_MODULO(const ProjectDatabase& database, const QString& codiceModulo) {
    // Rows come in ascending ID order, so row 1 is the module's lowest-ID row.
    const QueryResult rows = readPoints(database, QStringLiteral("WHERE codice = ?"), {codiceModulo});
    QList<PuntoModulo> points;
    points.reserve(rows.count());
    for (const ResultRow row : rows) {
        points.append(PuntoModulo::fromRow(row));
    }
    return readingOf(codiceModulo, points);
}

ProjectProgrammingTables ProjectProgrammingTables::read(const ProjectDatabase& database) {
    // Only the columns the tables use, walked module by module: codes compare without regard to
    // case, so the rows of one module come together, each module's in ascending ID order.
    enum Column { codice, numero_filo, note, modo, tipologia, riserva, riserva2, riserva3, columnCount };
    ProjectProgrammingTables tables;
    QString module;   // upper case
    QString spelling; // of the code in the last row
    QList<PuntoModulo> points; // of one module; its room serves the next
    const auto finishModule = [&] {
        if (!points.isEmpty()) {
            // The key and the code passed on are both upper case, so the type is read in upper
            // case: "0b" rows are typed "0B". A later run of the same code would replace an
            // earlier one.
            tables.modules_.insert_or_assign(module, readingOf(module, points));
            points.clear();
        }
    };
    ColumnTexts texts(columnCount);
    database.forEachRow(
        QStringLiteral("SELECT codice, numero_filo, note, modo, tipologia, riserva, riserva2, riserva3 FROM nick "
                       "ORDER BY codice, ID"),
        [&](const ProjectDatabase::TextRow& row) {
            const auto text = [&](Column column) { return texts.text(row, column); };
            PuntoModulo point;
            point.codice = text(codice);
            // The rows of one module mostly spell its code alike: only a new spelling is compared.
            if (point.codice != spelling) {
                spelling = point.codice;
                const QString code = spelling.toUpper();
                if (code != module) {
                    finishModule();
                    module = code;
                }
            }
            point.numero_filo = text(numero_filo);
            point.note = text(note);
            point.modo = text(modo);
            point.tipologia = text(tipologia);
            point.riserva = text(riserva);
            point.riserva2 = text(riserva2);
            point.riserva3 = text(riserva3);
            points.append(std::move(point));
        });
    // The last module has no following row to end it.
    finishModule();
    return tables;
}

const LetturaTabelleModulo& ProjectProgrammingTables::module(const QString& codiceModulo) const {
    // A code without rows reads the same whatever its type: nothing to send.
    static const LetturaTabelleModulo withoutRows = readingOf(QString(), {});
    // Looked up in upper case like the keys, so "0a15" finds the reading stored under "0A15".
    const auto found = modules_.find(codiceModulo.toUpper());
    return found != modules_.end() ? found->second : withoutRows;
}

} // namespace quendel
