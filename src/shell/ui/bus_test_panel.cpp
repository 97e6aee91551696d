/*
 * Builds a row of service-test controls over a BusTestRequests object: an address box, a
 * register-read button whose answer lands in Label16, and two text-record buttons. Every request
 * first passes addressTaken(), which refuses a bad address with a warning and returns the keyboard
 * to the box. Only after that is the request handed on. The typed address is kept by the requests
 * object, so it outlives each rebuilt panel. Values read from the bus reach Label16 through the
 * valueRead signal.
 */
#include "shell/ui/bus_test_panel.h"

#include "bus/bus_test_requests.h"
#include "common/dialog_service.h"
#include "common/ui/number_box.h"
#include "common/ui/text_box_guard.h"
#include "texts/interface_texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quendel {

namespace {

constexpr int warningTitle = 69;

QPushButton* testButton(const QString& name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    // With autoDefault off, the button does not become the default button when it takes focus, so
    // Enter stays with the address box.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

} // namespace

BusTestPanel::BusTestPanel(BusTestRequests& requests, const InterfaceTexts& texts, DialogService& dialogs,
                           QWidget* parent)
    : QWidget(parent), requests_(requests), texts_(texts), dialogs_(dialogs) {
    setObjectName(QStringLiteral("busTestPanel"));
    setStyleSheet(QStringLiteral("QLineEdit, QLabel#Label16 { background: #000000; color: #00ff00; border: 1px solid "
                                 "#4f9fe0; font-family: monospace; }"
                                 "QPushButton { color: #e8f1ff; background: rgba(20, 50, 90, 200); border: 1px solid "
                                 "#4f9fe0; border-radius: 4px; padding: 2px 6px; }"));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setPlaceholderText(QStringLiteral("0000"));

    registerTest_ = testButton(QStringLiteral("registerTest"), this);
    Label16 = new QLabel(this);
    Label16->setObjectName(QStringLiteral("Label16"));
    Label16->setMinimumWidth(72);
    Label16->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The register's value, read from the bus: a box to read, not to type into.
    showsValueOnly(*Label16);
    textRecordTest1_ = testButton(QStringLiteral("textRecordTest1"), this);
    textRecordTest2_ = testButton(QStringLiteral("textRecordTest2"), this);
    // Runs only after every control exists, since it writes to all of them.
    showTexts();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(Text1);
    layout->addWidget(registerTest_);
    layout->addWidget(Label16, 1);
    layout->addWidget(textRecordTest1_);
    layout->addWidget(textRecordTest2_);

    connect(registerTest_, &QPushButton::clicked, this, &BusTestPanel::requestValue);
    // Enter in the address box asks for the register exactly as the button does.
    connect(Text1, &QLineEdit::returnPressed, this, &BusTestPanel::requestValue);
    // The start window is loaded anew on every return to it: the address typed stays for the next one.
    Text1->setText(requests_.typedAddress());
    connect(Text1, &QLineEdit::textChanged, &requests_, &BusTestRequests::keepTypedAddress);
    connect(textRecordTest1_, &QPushButton::clicked, this, [this] { sendTestRecord(1); });
    connect(textRecordTest2_, &QPushButton::clicked, this, [this] { sendTestRecord(2); });
    // The bus answer replaces whatever the label shows, including the waiting text set by
    // requestValue.
    connect(&requests_, &BusTestRequests::valueRead, Label16, &QLabel::setText);
}

void BusTestPanel::showTexts() {
    // Bus addresses are upper-case hexadecimal: the box takes nothing else, and says so in the
    // language of the texts.
    installNumberBox(*Text1, busAddressField, texts_.language());
    Text1->setToolTip(texts_.text(OwnText::TestAddressTip));
    registerTest_->setText(texts_.text(OwnText::ReadRegister));
    registerTest_->setToolTip(texts_.text(OwnText::ReadRegisterTip));
    textRecordTest1_->setText(texts_.text(OwnText::TestRecord1));
    textRecordTest1_->setToolTip(texts_.text(OwnText::TestRecord1Tip));
    textRecordTest2_->setText(texts_.text(OwnText::TestRecord2));
    textRecordTest2_->setToolTip(texts_.text(OwnText::TestRecord2Tip));
}

bool BusTestPanel::addressTaken() {
    if (BusTestRequests::isBusAddress(Text1->text())) {
        return true;
    }
    dialogs_.message(texts_.text(OwnText::TestAddressNeedsFourDigits), texts_.text(warningTitle),
                     DialogService::Buttons::Ok, DialogService::Icon::Warning);
    // After the warning the keyboard returns to the box so the address can be retyped.
    Text1->setFocus();
    return false;
}

void BusTestPanel::requestValue() {
    // The address check comes first: a refused address sends nothing. The waiting text appears
    // only when the request is accepted.
    if (addressTaken() && requests_.requestRegisterValue(Text1->text())) {
        Label16->setText(BusTestRequests::awaitingValueText);
    }
}

void BusTestPanel::sendTestRecord(int number) {
    if (addressTaken()) {
        // number is 1 or 2, one per text-record button.
        requests_.sendTestRecord(number, Text1->text());
    }
}

} // namespace quendel
