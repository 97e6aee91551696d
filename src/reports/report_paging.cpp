/*
 * Maps the five reports onto three page drawers and keeps the paging state of the report window.
 * start stores the rows and draws page 1. next advances PRIMA_RIGA_PAGINA by the rows the last
 * page consumed, while previous goes back through INIZIO_PAGINE, which draw fills with each page's
 * first row, so previous reaches only pages already drawn. rewindForPrinting sets page 0, row 1
 * and zero rows consumed, so the first next of a print run draws page 1 from row 1. STAMPA_FINITA
 * becomes "TUTTO" once a drawn page ends the report, and only rewindForPrinting clears it.
 */
#include "reports/report_paging.h"

#include <QFileInfo>

namespace quendel {
namespace {

DisegnoReport drawerOf(Report report) {
    switch (report) {
    case Report::ComandiCompatto:
    case Report::ComandiEsteso:
        return DisegnoReport::Comandi;
    case Report::UtilizzatoriCompatto:
    case Report::UtilizzatoriEsteso:
        return DisegnoReport::Utilizzatori;
    case Report::Moduli:
        return DisegnoReport::Moduli;
    }
    // Reached only with a value outside the enum; it falls back to the modules drawer.
    return DisegnoReport::Moduli;
}

} // namespace

RigheStampa reportRows(const ProjectDatabase& database, Report report) {
    // The compact link reports show no data lines: their rows are made without them.
    const bool extended = report == Report::ComandiEsteso || report == Report::UtilizzatoriEsteso;
    const DatiLink dati = extended ? DatiLink::Inclusi : DatiLink::Omessi;
    switch (drawerOf(report)) {
    case DisegnoReport::Comandi:
        return LISTA_PER_STAMPA(database, OrdineLink::PerComando, dati);
    case DisegnoReport::Utilizzatori:
        return LISTA_PER_STAMPA(database, OrdineLink::PerUtilizzatore, dati);
    case DisegnoReport::Moduli:
        return LISTA_PER_STAMPA_NICK(database);
    }
    return {};
}

QString proposedPdfName(const QString& projectPath, Report report) {
    // completeBaseName drops only the last suffix, so "casa.v2.MRB" gives "casa.v2 - REPORT DEI
    // MODULI CON NOMI ASSEGNATI.pdf" for the modules report.
    return QStringLiteral("%1 - %2.pdf").arg(QFileInfo(projectPath).completeBaseName(), reportName(report));
}

QString reportName(Report report) {
    switch (report) {
    case Report::ComandiCompatto:
        return QStringLiteral("REPORT DEI COLLEGAMENTI ORDINATI PER COMANDO");
    case Report::ComandiEsteso:
        return QStringLiteral("REPORT DEI COLLEGAMENTI ORDINATI PER COMANDO (ESTESO)");
    case Report::UtilizzatoriCompatto:
        return QStringLiteral("REPORT DEI COLLEGAMENTI ORDINATI PER UTILIZZATORE");
    case Report::UtilizzatoriEsteso:
        return QStringLiteral("REPORT DEI COLLEGAMENTI ORDINATI PER UTILIZZATORE (ESTESO)");
    case Report::Moduli:
        return QStringLiteral("REPORT DEI MODULI CON NOMI ASSEGNATI");
    }
    return {};
}

void ReportPaging::start(Report report, RigheStampa rows) {
    RIGA_STAMPA = std::move(rows);
    // The page starts of the previous report are dropped, so previous cannot land on a row
    // recorded for another report.
    INIZIO_PAGINE.clear();
    PRIMA_RIGA_PAGINA = 1;
    // Kept as the enum's value 1 to 5, which hasReport and report read back.
    TIPO_STAMPA = static_cast<int>(report);
    switch (report) {
    case Report::ComandiCompatto:
    case Report::UtilizzatoriCompatto:
        STAMPA_ESTESA = QStringLiteral("NO");
        break;
    case Report::ComandiEsteso:
    case Report::UtilizzatoriEsteso:
        STAMPA_ESTESA = QStringLiteral("SI");
        break;
    case Report::Moduli:
        // Harmless here, since the modules drawer lays out its page the same way whatever the
        // flag.
        break; // one layout: the flag stays as it was
    }
    previousEnabled_ = false;
    NUMERO_PAGINA = 1;
    // Three blanks before the number here, while turnedTo puts two.
    pageLabel_ = QStringLiteral("Pagina   1");
    draw();
}

void ReportPaging::next() {
    previousEnabled_ = true;
    // Advances by every row the page consumed, skipped empty rows included, so no row is drawn
    // twice or missed.
    PRIMA_RIGA_PAGINA += RIGHE_PAGINA;
    turnedTo(NUMERO_PAGINA + 1);
    draw();
}

void ReportPaging::previous() {
    // On page 1 it stays on page 1 and redraws it.
    turnedTo(std::max(1, NUMERO_PAGINA - 1));
    if (NUMERO_PAGINA == 1) {
        PRIMA_RIGA_PAGINA = 1;
        previousEnabled_ = false;
    } else {
        // A page with no recorded start falls back to row 1.
        PRIMA_RIGA_PAGINA = INIZIO_PAGINE.value(NUMERO_PAGINA, 1);
        previousEnabled_ = true;
    }
    draw();
}

void ReportPaging::rewindForPrinting() {
    STAMPA_FINITA.clear();
    PRIMA_RIGA_PAGINA = 1;
    RIGHE_PAGINA = 0;
    // Page 0 makes the first next of the print run turn to page 1.
    NUMERO_PAGINA = 0;
}

void ReportPaging::turnedTo(int pageNumber) {
    NUMERO_PAGINA = pageNumber;
    pageLabel_ = QStringLiteral("Pagina  ") + QString::number(NUMERO_PAGINA);
}

void ReportPaging::draw() {
    if (!hasReport()) {
        return;
    }
    // Any flag other than "NO" counts as extended.
    page_ = drawReportPage(RIGA_STAMPA, drawerOf(report()), STAMPA_ESTESA != u"NO", PRIMA_RIGA_PAGINA);
    if (page_.endsReport) {
        STAMPA_FINITA = QStringLiteral("TUTTO");
    }
    RIGHE_PAGINA = page_.RIGHE_PAGINA;
    // Grows the list so that index NUMERO_PAGINA exists before it is written.
    if (INIZIO_PAGINE.size() <= NUMERO_PAGINA) {
        INIZIO_PAGINE.resize(NUMERO_PAGINA + 1);
    }
    INIZIO_PAGINE[NUMERO_PAGINA] = PRIMA_RIGA_PAGINA;
}

} // namespace quendel
