#include "shell/ui/bus_test_panel.h"

#include "bus/bus_test_requests.h"
#include "common/ui/key_filter_installer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quendel {

namespace {

QPushButton* testButton(const QString& caption, const QString& name, const QString& tip, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

} // namespace

BusTestPanel::BusTestPanel(BusTestRequests& requests, QWidget* parent) : QWidget(parent), requests_(requests) {
    setObjectName(QStringLiteral("busTestPanel"));
    setStyleSheet(QStringLiteral("QLineEdit, QLabel#Label16 { background: #000000; color: #00ff00; border: 1px solid "
                                 "#4f9fe0; font-family: monospace; }"
                                 "QPushButton { color: #e8f1ff; background: rgba(20, 50, 90, 200); border: 1px solid "
                                 "#4f9fe0; border-radius: 4px; padding: 2px 6px; }"));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(4);
    Text1->setPlaceholderText(QStringLiteral("0000"));
    Text1->setToolTip(QStringLiteral("Indirizzo del modulo da provare (4 cifre esadecimali)"));
    // Bus addresses are upper-case hexadecimal: the box takes nothing else.
    installKeyFilter(*Text1, KeyFilter::Hexadecimal);

    registerTest_ = testButton(QStringLiteral("LEGGI"), QStringLiteral("registerTest"),
                               QStringLiteral("Chiede al modulo il valore del registro 69"), this);
    Label16 = new QLabel(this);
    Label16->setObjectName(QStringLiteral("Label16"));
    Label16->setMinimumWidth(72);
    Label16->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    textRecordTest1_ = testButton(QStringLiteral("TESTO 1"), QStringLiteral("textRecordTest1"),
                                  QStringLiteral("Invia al modulo il testo di prova 1"), this);
    textRecordTest2_ = testButton(QStringLiteral("TESTO 2"), QStringLiteral("textRecordTest2"),
                                  QStringLiteral("Invia al modulo il testo di prova 2"), this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(Text1);
    layout->addWidget(registerTest_);
    layout->addWidget(Label16, 1);
    layout->addWidget(textRecordTest1_);
    layout->addWidget(textRecordTest2_);

    connect(registerTest_, &QPushButton::clicked, this, &BusTestPanel::requestValue);
    connect(Text1, &QLineEdit::returnPressed, this, &BusTestPanel::requestValue);
    connect(textRecordTest1_, &QPushButton::clicked, this, [this] { requests_.sendTestRecord(1, Text1->text()); });
    connect(textRecordTest2_, &QPushButton::clicked, this, [this] { requests_.sendTestRecord(2, Text1->text()); });
    connect(&requests_, &BusTestRequests::valueRead, Label16, &QLabel::setText);
}

void BusTestPanel::requestValue() {
    if (requests_.requestRegisterValue(Text1->text())) {
        Label16->setText(BusTestRequests::awaitingValueText);
    }
}

} // namespace quendel
