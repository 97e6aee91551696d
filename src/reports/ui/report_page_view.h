#pragma once

#include <QWidget>

namespace quendel {

class ReportPaging;

// The page of the report window: the page the paging holds, painted at the view's size (the design
// size, or larger in full screen) by the same function that prints it.
class ReportPageView final : public QWidget {
    Q_OBJECT
public:
    explicit ReportPageView(const ReportPaging& paging, QWidget* parent = nullptr);

    // The page at its design size.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ReportPaging& paging_;
};

} // namespace quendel
