#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quendel {

class BusTestRequests;

// The start window's service tests: the module address (Text1), the register test request, whose
// answer shows in Label16, and the two text-record tests. What is sent is the bus's business.
class BusTestPanel final : public QWidget {
    Q_OBJECT
public:
    explicit BusTestPanel(BusTestRequests& requests, QWidget* parent = nullptr);

private:
    void requestValue();

    BusTestRequests& requests_;
    QLineEdit* Text1;
    QPushButton* registerTest_;
    QLabel* Label16;
    QPushButton* textRecordTest1_;
    QPushButton* textRecordTest2_;
};

} // namespace quendel
