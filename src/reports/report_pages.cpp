#include "reports/report_pages.h"

#include <cmath>
#include <optional>

namespace quendel {
namespace {

QString blanks(int count) {
    return QString(count, u' ');
}

// Titles and column headings, their runs of blanks counted out.
QString titleOf(DisegnoReport drawer) {
    switch (drawer) {
    case DisegnoReport::Comandi:
        return blanks(13) + QStringLiteral("REPORT") + blanks(2) + QStringLiteral("DEI COLLEGAMENTI") + blanks(25) +
               QStringLiteral("ORDINATI PER COMANDO");
    case DisegnoReport::Utilizzatori:
        return blanks(11) + QStringLiteral("REPORT") + blanks(2) + QStringLiteral("DEI COLLEGAMENTI") + blanks(24) +
               QStringLiteral("ORDINATI PER UTILIZZATORE");
    case DisegnoReport::Moduli:
        return blanks(11) + QStringLiteral("REPORT") + blanks(2) + QStringLiteral("DEI MODULI CON") + blanks(30) +
               QStringLiteral("NOMI ASSEGNATI");
    }
    return {};
}

QString linkHeading(int blanksBeforeCalendar) {
    return blanks(20) + QStringLiteral("Codice") + blanks(13) + QStringLiteral("Codice") + blanks(8) +
           QStringLiteral("Tipo") + blanks(6) + QStringLiteral("Modo") + blanks(8) + QStringLiteral("ON/OFF") +
           blanks(9) + QStringLiteral("t ON") + blanks(11) + QStringLiteral("t OFF") + blanks(10) +
           QStringLiteral("t SPE") + blanks(11) + QStringLiteral("Solo se") + blanks(blanksBeforeCalendar) +
           QStringLiteral("Calendario") + blanks(5);
}

QString headingOf(DisegnoReport drawer, bool extended) {
    switch (drawer) {
    case DisegnoReport::Comandi:
        return extended ? linkHeading(15) : blanks(3);
    case DisegnoReport::Utilizzatori:
        return extended ? linkHeading(16) : blanks(3);
    case DisegnoReport::Moduli:
        return blanks(7) + QStringLiteral("Modulo") + blanks(7) + QStringLiteral("Tipo") + blanks(7) +
               QStringLiteral("Configurazione") + blanks(8) + QStringLiteral("Numero") + blanks(10) +
               QStringLiteral("Nome") + blanks(124) + QStringLiteral("Codice") + blanks(1);
    }
    return {};
}

// A heading over a column of the data lines: at the column's start, or centred on the column when
// the heading is the wider of the two.
IntestazioneColonna headingOver(const QString& text, int left, ColonnaDati column) {
    const int size = static_cast<int>(text.size());
    if (column.width < 0 || size <= column.width) {
        return {text, left, column.start};
    }
    return {text, left, column.start + static_cast<int>(std::floor((column.width - size) / 2.0))};
}

QList<IntestazioneColonna> headingsOf(DisegnoReport drawer, bool extended) {
    using namespace report_page;
    if (drawer == DisegnoReport::Moduli) {
        return {{QStringLiteral("Modulo"), captionTextLeft, 0},
                headingOver(QStringLiteral("Tipo"), textLeft, moduleDataColumn(ColonnaModulo::Tipo)),
                headingOver(QStringLiteral("Configurazione"), textLeft, moduleDataColumn(ColonnaModulo::Configurazione)),
                headingOver(QStringLiteral("Numero"), textLeft, moduleDataColumn(ColonnaModulo::Numero)),
                headingOver(QStringLiteral("Nome"), textLeft, moduleDataColumn(ColonnaModulo::Nome)),
                {QStringLiteral("Codice"), numbersLeft, 0}};
    }
    if (!extended) {
        return {}; // the compact link reports have no data lines to head
    }
    const auto over = [](const char* text, ColonnaLink column) {
        return headingOver(QString::fromLatin1(text), textLeft, linkDataColumn(column));
    };
    return {over("Codice", ColonnaLink::Comando),      over("Codice", ColonnaLink::Utilizzatore),
            over("Tipo", ColonnaLink::Tipo),           over("Modo", ColonnaLink::Modo),
            over("ON/OFF", ColonnaLink::OnOff),        over("t ON", ColonnaLink::TempoOn),
            over("t OFF", ColonnaLink::TempoOff),      over("t SPE", ColonnaLink::TempoSpegnimento),
            over("Solo se", ColonnaLink::SoloSe),      over("Calendario", ColonnaLink::Calendario)};
}

int lineLimit(DisegnoReport drawer) {
    return drawer == DisegnoReport::Comandi ? 65 : 55;
}

// What the drawer reads of a row: the point whose group the row belongs to (its name and
// identifier; a module's code and name alone in the modules report), and the other end of the link
// that each line of the group names. Views into the row, which outlives them.
struct RowView {
    const QString* name = nullptr;
    const QString* identifier = nullptr;
    const QString* otherName = nullptr;
    const QString* otherIdentifier = nullptr;

    // Whether the row belongs to the group of `other`.
    bool sameGroupAs(const RowView& other) const {
        return *name == *other.name && (identifier == nullptr || *identifier == *other.identifier);
    }
    // The caption of the group the row opens.
    QString caption() const { return *name + gap + (identifier ? *identifier : QString()); }
    // The row's line in a compact link report.
    QString compactLine() const { return *otherIdentifier + gap + *otherName; }

private:
    static constexpr QLatin1StringView gap{"      "};
};

RowView viewOf(const RigaStampa& row, DisegnoReport drawer) {
    switch (drawer) {
    case DisegnoReport::Comandi:
        return {&row.LISTA_STAMPA_TX, &row.LISTA_STAMPA_ID_TX, &row.LISTA_STAMPA_RX, &row.LISTA_STAMPA_ID_RX};
    case DisegnoReport::Utilizzatori:
        return {&row.LISTA_STAMPA_RX, &row.LISTA_STAMPA_ID_RX, &row.LISTA_STAMPA_TX, &row.LISTA_STAMPA_ID_TX};
    case DisegnoReport::Moduli:
        break;
    }
    return {&row.LISTA_STAMPA_TX, nullptr, nullptr, nullptr};
}

} // namespace

PaginaReport drawReportPage(const RigheStampa& rows, DisegnoReport drawer, bool extended, int firstRow) {
    using namespace report_page;
    const bool extendedLinks = extended && drawer != DisegnoReport::Moduli;
    const int NUMERO_RIGHE = static_cast<int>(rows.size());

    PaginaReport page;
    page.title = titleOf(drawer);
    page.heading = headingOf(drawer, extended);
    page.headings = headingsOf(drawer, extended);
    page.PRIMA_RIGA_PAGINA = firstRow;
    // Past the last row there is nothing left to draw: the report is over, also when it is empty.
    page.endsReport = firstRow > NUMERO_RIGHE;

    int L = 0;                     // lines counted on the page
    int k = 0;                     // text lines of the current group
    std::optional<RowView> opener; // the row that opened the current group
    int i = firstRow;
    for (; i <= NUMERO_RIGHE; ++i) {
        const RigaStampa& row = rows.at(i - 1);
        if (row.LISTA_STAMPA_TX.isEmpty()) {
            // Shows nothing and takes no line: a run of such rows never fills a page with nothing,
            // and those after the last row shown end the report on the page that shows it.
            page.endsReport = i == NUMERO_RIGHE;
            continue;
        }
        ++L;
        if (L > lineLimit(drawer)) {
            break; // the page is full: row i starts the next one
        }
        page.endsReport = i == NUMERO_RIGHE;
        const RowView view = viewOf(row, drawer);
        if (opener && view.sameGroupAs(*opener)) {
            GruppoReport& group = page.groups.last();
            if (drawer == DisegnoReport::Moduli) {
                ++k;
                group.frameHeight = k * lineStep + lineStep;
                group.textHeight = k * lineStep;
                group.lines.append(row.LISTA_STAMPA_DATI);
                group.numbers.append(row.LISTA_STAMPA_NUMERI);
                continue;
            }
            if (extendedLinks) {
                k += 2;
                ++L;
                group.lines.append({*view.otherName, row.LISTA_STAMPA_DATI});
            } else {
                ++k;
                group.lines.append(view.compactLine());
            }
            group.frameHeight = k * linkRowStep + lineStep;
            group.textHeight = k * linkRowStep;
            continue;
        }

        opener = view;
        k = 1;
        L += 2;
        GruppoReport group;
        group.caption = view.caption();
        group.top = L * lineStep + firstLineTop;
        group.frameHeight = frameHeight;
        group.textHeight = textHeight;
        if (drawer == DisegnoReport::Moduli) {
            group.lines.append(row.LISTA_STAMPA_DATI);
            group.numbers.append(row.LISTA_STAMPA_NUMERI);
        } else if (extendedLinks) {
            ++L;
            k = 2;
            group.frameHeight = k * lineStep + lineStep;
            group.textHeight = k * lineStep;
            group.lines.append({*view.otherName, row.LISTA_STAMPA_DATI});
        } else {
            group.lines.append(view.compactLine());
        }
        page.groups.append(std::move(group));
    }
    page.lastRow = i - 1;
    page.RIGHE_PAGINA = i - firstRow;
    return page;
}

} // namespace quendel
