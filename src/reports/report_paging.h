#pragma once

#include "reports/report_pages.h"
#include "reports/report_rows.h"

#include <QList>
#include <QString>

namespace quendel {

class ProjectDatabase;

// The five reports of a project, as the report window offers them (STAMPA_1 to STAMPA_5).
enum class Report { ComandiCompatto = 1, ComandiEsteso, UtilizzatoriCompatto, UtilizzatoriEsteso, Moduli };

// Builds the rows of a report from the open project.
RigheStampa reportRows(const ProjectDatabase& database, Report report);

// The name of a report, as its window's title; the extended link reports are told apart from the
// compact ones.
QString reportName(Report report);

// The file name a print to PDF proposes for `report` of the project whose file is `projectPath`:
// "<project> - <report name>.pdf", so that the same report of two projects goes to two files.
QString proposedPdfName(const QString& projectPath, Report report);

// The pages of the report shown in the report window: which report, which page, where each page
// drawn so far began, and whether the page-turning buttons can be used.
class ReportPaging {
public:
    // Starts `report` on page 1 with its rows (STAMPA_1 to STAMPA_5 once the rows are built).
    void start(Report report, RigheStampa rows);
    // The next page (Command2); also how printing turns the pages.
    void next();
    // The previous page (Command1); on page 1 it stays there.
    void previous();
    // Printing starts again before page 1: the next turn draws page 1.
    void rewindForPrinting();

    const PaginaReport& page() const { return page_; }
    // Label4: "Pagina   1" when a report starts, "Pagina  " and the number after any page change.
    const QString& pageLabel() const { return pageLabel_; }
    bool previousEnabled() const { return previousEnabled_; }
    // Disabled once the page holding the last row is shown, also for an empty report.
    bool nextEnabled() const { return !page_.endsReport; }
    bool hasReport() const { return TIPO_STAMPA != 0; }
    Report report() const { return static_cast<Report>(TIPO_STAMPA); }
    const RigheStampa& rows() const { return RIGA_STAMPA; }

    // The state the window reads and the print run changes.
    int TIPO_STAMPA = 0;          // the report shown, 1 to 5; 0 before any
    QString STAMPA_ESTESA = QStringLiteral("NO");
    int NUMERO_PAGINA = 0;
    int PRIMA_RIGA_PAGINA = 1;
    int RIGHE_PAGINA = 0;
    QString STAMPA_FINITA;        // "TUTTO" once the page holding the last row has been drawn
    QList<int> INIZIO_PAGINE;     // the first row of page n at index n (index 0 unused)

private:
    void draw();
    void turnedTo(int pageNumber);

    RigheStampa RIGA_STAMPA;
    PaginaReport page_;
    QString pageLabel_;
    bool previousEnabled_ = false;
};

} // namespace quendel
