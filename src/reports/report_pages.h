#pragma once

#include "reports/report_rows.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quendel {

// The three ways a page of report rows is drawn.
enum class DisegnoReport {
    Comandi,       // PREPARA_REPORT_COMANDI: links grouped by command point, 65 lines a page
    Utilizzatori,  // PREPARA_REPORT_UTILIZZATORI: links grouped by user point, 55 lines a page
    Moduli,        // PREPARA_REPORT_MODULI: named points grouped by module, 55 lines a page
};

// One group of a page: a frame with its caption around the group's text lines. Positions and sizes
// are in twips on the page, whose design size is pageWidthTwips x pageHeightTwips.
struct GruppoReport {
    QString caption;
    QStringList lines;   // the text box, one line per entry
    QStringList numbers; // the modules report's number column, one entry per line
    int top = 0;         // top of the frame
    int frameHeight = 0;
    int textHeight = 0;  // height of the text box (and of the number column)
};

// A column heading and where it stands: `column` characters of the page's fixed-width text right
// of `left`, a place inside the group frames in twips from a frame's left edge (where the text box,
// the number column or the caption begins).
struct IntestazioneColonna {
    QString text;
    int left = 0;
    int column = 0;

    bool operator==(const IntestazioneColonna&) const = default;
};

// One page as the drawer leaves it.
struct PaginaReport {
    QString title;   // Label1
    QString heading; // Label5: the column headings as one text
    // The same headings, each placed over its column of the data lines.
    QList<IntestazioneColonna> headings;
    int PRIMA_RIGA_PAGINA = 1;
    int lastRow = 0; // Label3: the last row the page consumed
    // RIGHE_PAGINA: rows consumed, drawn or skipped; the next page starts right after them.
    int RIGHE_PAGINA = 0;
    // The page holds the last row of the report, or the report has no row left: nothing follows.
    bool endsReport = false;
    QList<GruppoReport> groups;
};

// Geometry of a page and of its groups, in twips.
namespace report_page {
inline constexpr int widthTwips = 11376;
inline constexpr int heightTwips = 16176;
inline constexpr int frameLeft = 360;
inline constexpr int frameWidth = 10755;
inline constexpr int frameHeight = 435;
inline constexpr int textLeft = 240; // inside the frame
inline constexpr int textTop = 180;
inline constexpr int textWidth = 10395;
inline constexpr int textHeight = 240;
inline constexpr int numbersLeft = 10020; // the modules report's number column, inside the frame
inline constexpr int numbersTop = 120;
inline constexpr int numbersWidth = 615;
inline constexpr int lineStep = 210; // one counted line of the page
inline constexpr int linkRowStep = 205; // the rows of a link group once it holds more than its first
inline constexpr int firstLineTop = 1000;
inline constexpr int captionIndent = 120;   // the caption's box, inside the frame
inline constexpr int captionTextLeft = 150; // the caption's text, inside the frame
} // namespace report_page

// Draws the page that begins at row `firstRow` (counted from 1) of `rows`. A page takes rows while
// the line of the row itself stays within the drawer's limit; a group's header takes two more
// lines, and each row of an extended link report one more. A row that shows nothing (no command
// point name: a parameter row) takes no line, so that every page but the one of a report with
// nothing to show shows something, and the page of the last row shown ends the report.
PaginaReport drawReportPage(const RigheStampa& rows, DisegnoReport drawer, bool extended, int firstRow);

} // namespace quendel
