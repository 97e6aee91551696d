#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace quendel {

struct PaginaReport;

// Paints one report page with vector text: the title, the column headings, the page label and the
// group frames with their texts. The page's design (report_page, in twips) is scaled to fit
// `target`, keeping its proportions, centred across and aligned to the top. The same function draws
// the preview on screen and the pages on a printer or in a PDF file.
void paintReportPage(QPainter& painter, const PaginaReport& page, const QString& pageLabel, const QRectF& target);

// Breaks a text of a fixed-width font into lines of at most `columns` characters, at a blank where
// the text has one: the blanks of the break fill the end of the line, one blank is taken by the break
// and the rest open the next line, so that runs of blanks keep placing the words.
QStringList wrapFixedWidth(const QString& text, int columns);

} // namespace quendel
