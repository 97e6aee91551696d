#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quendel {

class BusTestRequests;
class DialogService;
class InterfaceTexts;

// The start window's service tests: the module address (Text1), the register test request, whose
// answer shows in Label16, and the two text-record tests. What is sent is the bus's business; an
// address that is not four hexadecimal digits is refused with a message.
class BusTestPanel final : public QWidget {
    Q_OBJECT
public:
    BusTestPanel(BusTestRequests& requests, const InterfaceTexts& texts, DialogService& dialogs,
                 QWidget* parent = nullptr);

    // Writes the captions and tips in the language chosen last.
    void showTexts();

private:
    void requestValue();
    void sendTestRecord(int number);
    // False, after saying so, when the address box does not hold a module address.
    bool addressTaken();

    BusTestRequests& requests_;
    const InterfaceTexts& texts_;
    DialogService& dialogs_;
    QLineEdit* Text1;
    QPushButton* registerTest_;
    QLabel* Label16;
    QPushButton* textRecordTest1_;
    QPushButton* textRecordTest2_;
};

} // namespace quendel
