#include "reports/report_rows.h"

#include "common/text_number.h"
#include "store/column_texts.h"
#include "store/link_encoding.h"
#include "store/project_database.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace quendel {
namespace {

// The name a timed event stores as its command point, and what the reports show instead.
const QString nickAlleOre = QStringLiteral("ALLE_ORE");
const QString eventoOrario = QStringLiteral("EVENTO ORARIO");
// A value that is not set.
const QString nonImpostato = QStringLiteral("---------");

qint64 wholeNumber(const QString& text) {
    return static_cast<qint64>(numericValue(text));
}

QString twoDigits(qint64 value) {
    return value >= 0 && value < 10 ? u'0' + QString::number(value) : QString::number(value);
}

// A time of whole seconds as hours "h" minutes "'" seconds and a double quote, written at once: the
// link reports write three on every line.
QString hoursMinutesSeconds(qint64 seconds) {
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds % 3600 / 60;
    const auto appendTwoDigits = [](QString& text, qint64 value) {
        if (value >= 0 && value < 100) {
            text += QChar(static_cast<char16_t>(u'0' + value / 10));
            text += QChar(static_cast<char16_t>(u'0' + value % 10));
        } else {
            text += QString::number(value);
        }
    };
    QString text;
    text.reserve(9);
    appendTwoDigits(text, hours);
    text += u'h';
    appendTwoDigits(text, minutes);
    text += u'\'';
    appendTwoDigits(text, seconds % 60);
    text += u'"';
    return text;
}

// One blank after an identifier shorter than 9 characters (a code, "/" and one digit makes 9).
QString identifierColumn(const QString& identifier) {
    return identifier.size() < 9 ? identifier + u' ' : identifier;
}

// A text made from a column's value that the next rows often repeat (the rows come sorted by it,
// or grouped by module): made once and shared by those rows, so that a report of thousands of rows
// holds one copy of it.
class RepeatedText {
public:
    // The text `make` makes of `value`, made again only when `value` is not that of the last call.
    template <typename Make> const QString& of(const QString& value, Make make) {
        if (!made_ || value != value_) {
            value_ = value;
            text_ = make(value);
            made_ = true;
        }
        return text_;
    }
    // `text` itself, or the equal text of the last call, which then serves both.
    const QString& of(const QString& text) {
        return of(text, [](const QString& same) { return same; });
    }

private:
    QString value_;
    QString text_;
    bool made_ = false;
};

// A data line put together from its columns and the texts between them; where each column stands
// is noted on the way. The last column runs to the end of the line.
class DataLine {
public:
    // `room`: the length the line will have, reserved at once as it is put together piece by piece.
    explicit DataLine(qsizetype room) { line_.reserve(room); }

    DataLine& text(QStringView between) {
        line_ += between;
        return *this;
    }
    DataLine& column(QStringView value) {
        columns_.at(count_++) = {static_cast<int>(line_.size()), static_cast<int>(value.size())};
        line_ += value;
        return *this;
    }
    const QString& line() const { return line_; }
    ColonnaDati placeOf(int index) const {
        return index + 1 < count_ ? columns_.at(index) : ColonnaDati{columns_.at(index).start, -1};
    }

private:
    QString line_;
    std::array<ColonnaDati, 10> columns_{};
    int count_ = 0;
};

struct LinkDataPieces {
    QString commandIdentifier;
    QString userIdentifier;
    QString tipo;
    QString modo;
    QString onOff;
    QString tempoOn;
    QString tempoOff;
    QString tempoSpegnimento;
    QString soloSe;
};

// The data line of a link, its columns in the order of ColonnaLink.
DataLine linkDataLine(const LinkDataPieces& p) {
    const QString calendario; // never filled
    DataLine line(112);       // a line of the usual widths
    line.text(u"    ")
        .column(p.commandIdentifier)
        .text(u"-> ")
        .column(p.userIdentifier)
        .text(u" :")
        .column(p.tipo);
    line.text(u": ").column(p.modo).text(u" :").column(p.onOff).text(u": ").column(p.tempoOn).text(u" ");
    line.column(p.tempoOff).text(u" ").column(p.tempoSpegnimento).text(u" ").column(p.soloSe).text(u"  ");
    line.column(calendario);
    return line;
}

// The line of a named point, its columns in the order of ColonnaModulo.
DataLine moduleDataLine(const QString& tipo, const QString& kind, const QString& numero,
                        const QString& nick) {
    DataLine line(6 + tipo.size() + kind.size() + 9 + numero.size() + 7 + nick.size());
    line.text(u"      ")
        .column(tipo)
        .column(kind)
        .text(u"         ")
        .column(numero)
        .text(u"       ")
        .column(nick);
    return line;
}

// The columns of a link that its row reads, in this order: its two ends first, which are all a row
// without its data line needs.
enum LinkColumn {
    ID, identificativoRX, nick_ricevente, identificativoTX, nick_trasmittente, opzione, tempo_on1, tempo_on2,
    modo_, on_, off_, tempo_off1, tempo_off2, and_, linkColumnCount
};
const QString linkEnds = QStringLiteral("ID, identificativoRX, nick_ricevente, identificativoTX, nick_trasmittente");
const QString linkData =
    QStringLiteral(", opzione, tempo_on1, tempo_on2, modo_, on_, off_, tempo_off1, tempo_off2, \"and\"");

// A link time from its two stored parts; a low part ending in "D" counts tenths.
TempoCollegamento storedTime(const QString& high, const QString& low) {
    return {high, low, low.endsWith(u'D')};
}

// The rows of the link reports, made one link at a time.
class LinkRows {
public:
    // Reads the switch-off time of every link that has one: the `dato13` of the link's "SECONDA
    // PAGINA" row, the row right after it. One pass over the table, in the order of the IDs, spares
    // the sorted walk of the links a lookup of the following row in the table for each of them.
    LinkRows(const ProjectDatabase& database, DatiLink dati) : dataLines_(dati == DatiLink::Inclusi) {
        if (!dataLines_) {
            return;
        }
        ColumnTexts pages(2);
        database.forEachRow(
            QStringLiteral(
                "SELECT ID - 1, dato13 FROM associazioni WHERE note = 'SECONDA PAGINA' ORDER BY ID"),
            [&](const ProjectDatabase::TextRow& page) {
                switchOffLinks_.push_back(page.utf8(0).toLongLong());
                switchOffTimes_.push_back(pages.text(page, 1));
            });
    }

    RigaStampa rowOf(const ProjectDatabase::TextRow& link);

private:
    // The switch-off time of link `id`, or null when it has none.
    const QString* switchOffTime(qint64 id) const {
        const auto at = std::lower_bound(switchOffLinks_.cbegin(), switchOffLinks_.cend(), id);
        return at == switchOffLinks_.cend() || *at != id
                   ? nullptr
                   : &switchOffTimes_[static_cast<std::size_t>(at - switchOffLinks_.cbegin())];
    }

    bool dataLines_;
    // The IDs of the links that have a switch-off time, ascending, and their times: a lookup
    // searches the IDs alone, a small part of the memory the times take.
    std::vector<qint64> switchOffLinks_;
    std::vector<QString> switchOffTimes_;
    ColumnTexts texts_{linkColumnCount};
    RepeatedText commandIdentifier_;
    RepeatedText userIdentifier_;
};

RigaStampa LinkRows::rowOf(const ProjectDatabase::TextRow& link) {
    const auto text = [&](LinkColumn column) { return texts_.text(link, column); };
    RigaStampa row;
    const QString nick = text(nick_trasmittente);
    if (nick == nickSecondaRiga) {
        return row; // keeps its place, drawn as nothing
    }
    row.LISTA_STAMPA_TX = nick;
    row.LISTA_STAMPA_RX = text(nick_ricevente);
    row.LISTA_STAMPA_ID_TX = commandIdentifier_.of(text(identificativoTX), identifierColumn);
    row.LISTA_STAMPA_ID_RX = userIdentifier_.of(text(identificativoRX), identifierColumn);

    QString commandIdentifier = row.LISTA_STAMPA_ID_TX;
    if (row.LISTA_STAMPA_TX == nickAlleOre) {
        row.LISTA_STAMPA_TX = eventoOrario;
        commandIdentifier = QStringLiteral("ORARIO ") + commandIdentifier;
    }
    if (!dataLines_) {
        return row;
    }

    QString onValue = reportLevelText(text(on_));
    QString offValue = reportLevelText(text(off_));
    if (row.LISTA_STAMPA_TX == nickWebBridge || row.LISTA_STAMPA_TX == eventoOrario) {
        onValue = offValue = QStringLiteral("...");
    }

    const QString* switchOff = switchOffTime(link.utf8(ID).toLongLong());
    const QString tempoSpegnimento = switchOff ? reportTimeText(splitDato13(*switchOff)) : nonImpostato;

    const QString andMask = text(and_);
    const QString soloSe = numericValue(andMask) == 0 ? nonImpostato : andMask;

    row.LISTA_STAMPA_DATI =
        linkDataLine({commandIdentifier, row.LISTA_STAMPA_ID_RX, text(opzione), text(modo_).left(8),
                      onValue + u'/' + offValue, reportTimeText(storedTime(text(tempo_on1), text(tempo_on2))),
                      reportTimeText(storedTime(text(tempo_off1), text(tempo_off2))), tempoSpegnimento,
                      soloSe})
            .line();
    return row;
}

// The point number after " / " in the modules report: the point index (campo - 1) in hexadecimal;
// a web-bridge channel, whose `campo` is its channel number in hexadecimal, shows that number.
QString pointNumberText(const QString& codice, qint64 campo) {
    if (codice == codiceWebBridge) {
        return QString::number(campo);
    }
    return QString::number(campo - 1, 16).toUpper();
}

// The order of a point within its module: the value of `campo`, read as hexadecimal on web-bridge
// channel rows.
qint64 campoValue(const QString& codice, const QString& campo) {
    if (codice == codiceWebBridge) {
        bool ok = false;
        const qint64 channel = campo.trimmed().toLongLong(&ok, 16);
        return ok ? channel : 0;
    }
    return wholeNumber(campo);
}

// What a row of the modules report is sorted by: the upper-case module code, then the point's order
// within its module.
struct NamedPointOrder {
    QString codice;
    qint64 order;

    friend bool operator<(const NamedPointOrder& a, const NamedPointOrder& b) {
        return a.codice != b.codice ? a.codice < b.codice : a.order < b.order;
    }
};

} // namespace

ColonnaDati linkDataColumn(ColonnaLink column) {
    const auto blanks = [](int width) { return QString(width, u' '); };
    static const DataLine typical =
        linkDataLine({blanks(9), blanks(9), blanks(1), blanks(8), blanks(7), blanks(9), blanks(9), blanks(9), blanks(9)});
    return typical.placeOf(static_cast<int>(column));
}

ColonnaDati moduleDataColumn(ColonnaModulo column) {
    static const DataLine typical = moduleDataLine(QString(16, u' '), QStringLiteral(" "), QString(3, u' '), QString());
    return typical.placeOf(static_cast<int>(column));
}

OreStampa CONVERTI_SECONDI_IN_ORE(qint64 seconds) {
    const qint64 hours = seconds / 3600;
    seconds -= hours * 3600;
    const qint64 minutes = seconds / 60;
    seconds -= minutes * 60;
    return {twoDigits(hours), twoDigits(minutes), twoDigits(seconds)};
}

QString reportTimeText(const TempoCollegamento& time) {
    const qint64 value = linkTimeValue(time.alto, time.basso);
    if (value == 0) {
        return nonImpostato;
    }
    if (!time.tenths) {
        return hoursMinutesSeconds(value);
    }
    const OreStampa t = CONVERTI_SECONDI_IN_ORE(value / 10);
    const QString secondsAndTenth = t.MINUTI_STAMPA + u'\'' + t.SECONDI_STAMPA + u'.' + QString::number(value % 10) + u'"';
    return value < 36000 ? u' ' + secondsAndTenth : t.ORE_STAMPA + u'h' + secondsAndTenth;
}

QString reportLevelText(const QString& value) {
    const bool percentage = value.startsWith(u'/');
    const qsizetype width = percentage ? std::clamp<qsizetype>(value.size(), 3, 4) : 3;
    if (value.size() == width) {
        return value;
    }
    QString level = value.left(width);
    level.resize(width, u' ');
    return level;
}

RigheStampa LISTA_PER_STAMPA(const ProjectDatabase& database, OrdineLink TIPO_RICH, DatiLink dati) {
    // The table is read in its own order and sorted once: walking an index on the names would look
    // up every row of the table in name order, which costs more once the table outgrows the
    // database's page cache. The "+" keeps the names' own collation but leaves their index unused.
    const QString order = TIPO_RICH == OrdineLink::PerComando
                              ? QStringLiteral("+nick_trasmittente, identificativoTX")
                              : QStringLiteral("+nick_ricevente, identificativoRX");
    RigheStampa rows;
    LinkRows links(database, dati);
    // The follow-on rows without a user point are left out; ties keep the order the links were made.
    database.forEachRow(
        // Without data lines the sort carries the two ends alone.
        QStringLiteral("SELECT ") + linkEnds + (dati == DatiLink::Inclusi ? linkData : QString()) +
            QStringLiteral(" FROM associazioni NOT INDEXED WHERE identificativoRX <> '' ORDER BY ") + order +
            QStringLiteral(", ID"),
        [&](const ProjectDatabase::TextRow& link) { rows.append(links.rowOf(link)); });
    return rows;
}

RigheStampa LISTA_PER_STAMPA_NICK(const ProjectDatabase& database) {
    enum Column { codice, campo, numero_filo, nick, note, nick_numerico, modo, tipologia, columnCount };
    RigheStampa rows;
    std::vector<NamedPointOrder> orders; // the order of each row, kept apart: the rows move only if they must
    ColumnTexts texts(columnCount);
    RepeatedText upperCode;  // the rows of a module mostly come together
    RepeatedText moduleName; // the module's code and name, as its group's caption shows them
    database.forEachRow(
        QStringLiteral("SELECT codice, campo, numero_filo, nick, note, nick_numerico, modo, tipologia FROM nick "
                       "WHERE nick <> '' ORDER BY ID"),
        [&](const ProjectDatabase::TextRow& point) {
            const auto text = [&](Column column) { return texts.text(point, column); };
            const QString code = text(codice);
            const QString kindOfPoint = text(tipologia);
            const qint64 index = campoValue(code, text(campo));

            const QString tipo = (kindOfPoint + QString(16, u' ')).left(16);
            const QString numero = (text(numero_filo) + QStringLiteral("    ")).left(3);
            const QString kind = kindOfPoint == u"INPUT" ? text(modo).left(1) : QStringLiteral(".");

            RigaStampa row;
            row.LISTA_STAMPA_TX = moduleName.of(code + QStringLiteral("    ") + text(note));
            row.LISTA_STAMPA_DATI = moduleDataLine(tipo, kind, numero, text(nick)).line();
            row.LISTA_STAMPA_NUMERI = text(nick_numerico).trimmed() + QStringLiteral(" / ") + pointNumberText(code, index);
            rows.append(std::move(row));
            orders.push_back(
                {upperCode.of(code, [](const QString& spelling) { return spelling.toUpper(); }), index});
        });
    // Module codes compare without regard to case, as everywhere in the project. Points are mostly
    // made in this order already, and then need no sorting; ties keep the order they were made in.
    if (std::is_sorted(orders.cbegin(), orders.cend())) {
        return rows;
    }
    std::vector<qsizetype> sorted(orders.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    std::stable_sort(sorted.begin(), sorted.end(), [&](qsizetype a, qsizetype b) {
        return orders[static_cast<std::size_t>(a)] < orders[static_cast<std::size_t>(b)];
    });
    RigheStampa inOrder;
    inOrder.reserve(rows.size());
    for (const qsizetype i : sorted) {
        inOrder.append(std::move(rows[i]));
    }
    return inOrder;
}

} // namespace quendel
