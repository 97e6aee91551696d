#include "reports/ui/report_page_view.h"

#include "common/ui/twips.h"
#include "reports/report_painter.h"
#include "reports/report_paging.h"

#include <QPainter>

namespace quendel {

ReportPageView::ReportPageView(const ReportPaging& paging, QWidget* parent) : QWidget(parent), paging_(paging) {
    // Its own size, which the page area keeps; a window scaled for full screen enlarges it, and the
    // page is painted to fill it.
    resize(sizeHint());
}

QSize ReportPageView::sizeHint() const {
    return {twipsToPixels(report_page::widthTwips), twipsToPixels(report_page::heightTwips)};
}

void ReportPageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!paging_.hasReport()) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    paintReportPage(painter, paging_.page(), paging_.pageLabel(), rect());
}

} // namespace quendel
