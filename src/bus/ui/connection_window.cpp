#include "bus/ui/connection_window.h"

#include "bus/port_catalogue.h"
#include "bus/port_search.h"
#include "common/state/bus_state.h"
#include "common/state/display_state.h"
#include "common/ui/twips.h"
#include "common/ui/open_list_choice.h"
#include "common/ui/text_box_guard.h"
#include "texts/interface_texts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace quendel {

namespace {

constexpr char listHeadingText[] = "ELENCO PORTE SERIALI";
constexpr char refreshingText[] = "AGGIORNO ELENCO . . . . .";

// The status box: green text on line, yellow off line.
QString statusStyle(bool onLine) {
    return QStringLiteral("background: black; color: %1; font-weight: bold;")
        .arg(onLine ? QStringLiteral("#00FF00") : QStringLiteral("#FFFF00"));
}

QLabel* heading(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: #000080;"));
    return label;
}

QString entryText(const SerialPortEntry& entry) {
    QString text = QStringLiteral("COM%1   %2").arg(entry.number).arg(entry.devicePath);
    if (!entry.description.isEmpty()) {
        text += QStringLiteral("   (%1)").arg(entry.description);
    }
    return text;
}

} // namespace

SERIALE::SERIALE(BusState& bus, const DisplayState& display, PortSearch& search, PortCatalogue& catalogue,
                 const InterfaceTexts& texts, QWidget* parent)
    : QDialog(parent), bus_(bus), display_(display), search_(search), catalogue_(catalogue), texts_(texts) {
    setObjectName(QStringLiteral("SERIALE"));
    setWindowTitle(QStringLiteral(" GESTIONE CONNESSIONE PROGRAMMATORE"));
    setMinimumWidth(twipsToPixels(7800));

    searchHeading_ = heading(QStringLiteral("CONNESSIONE AUTOMATICA"), QStringLiteral("Label3_1"), this);
    command4_ = new QPushButton(QStringLiteral("Avvia connessione automatica"), this);
    command4_->setObjectName(QStringLiteral("Command4"));
    command4_->setMinimumHeight(twipsToPixels(600));
    progressBar6_ = new QProgressBar(this);
    progressBar6_->setObjectName(QStringLiteral("ProgressBar6"));
    progressBar6_->setRange(0, 16);
    progressBar6_->setValue(0);
    progressBar6_->setTextVisible(false);

    listHeading_ = heading(QString::fromLatin1(listHeadingText), QStringLiteral("Label3_0"), this);
    listHeading_->setToolTip(texts_.text(OwnText::RefreshListTip));
    comboCom_ = new QComboBox(this);
    comboCom_->setObjectName(QStringLiteral("ComboCOM"));
    comboCom_->setPlaceholderText(QStringLiteral("Seleziona manualmente la connessione"));
    comboCom_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    comboCom_->setMinimumContentsLength(30);

    devicePath_ = new QLineEdit(this);
    devicePath_->setObjectName(QStringLiteral("devicePath"));
    devicePath_->setPlaceholderText(texts_.text(OwnText::DevicePathPlaceholder));
    devicePath_->setText(catalogue_.unaddedPath());
    addDevice_ = new QPushButton(texts_.text(OwnText::AddDevice), this);
    addDevice_->setObjectName(QStringLiteral("addDevice"));
    removeDevice_ = new QPushButton(texts_.text(OwnText::RemoveDevice), this);
    removeDevice_->setObjectName(QStringLiteral("removeDevice"));
    removeDevice_->setToolTip(texts_.text(OwnText::RemoveDeviceTip));

    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setMinimumHeight(twipsToPixels(450));
    label1_->setFrameShape(QFrame::Panel);
    label1_->setFrameShadow(QFrame::Sunken);
    label1_->setStyleSheet(statusStyle(true));

    command1_ = new QPushButton(QStringLiteral("ESCI"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setAutoDefault(false);
    command4_->setAutoDefault(false);
    addDevice_->setAutoDefault(false);
    removeDevice_->setAutoDefault(false);

    auto* deviceRow = new QHBoxLayout;
    deviceRow->addWidget(devicePath_, 1);
    deviceRow->addWidget(addDevice_);
    deviceRow->addWidget(removeDevice_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(searchHeading_);
    layout->addWidget(command4_);
    layout->addWidget(progressBar6_);
    layout->addSpacing(twipsToPixels(240));
    layout->addWidget(listHeading_);
    layout->addWidget(comboCom_);
    layout->addLayout(deviceRow);
    layout->addSpacing(twipsToPixels(240));
    layout->addWidget(label1_);
    layout->addWidget(command1_, 0, Qt::AlignRight);

    // Pressing the mouse on either heading refreshes the device list; each heading names what it
    // stands over, which a click on it gives the keyboard.
    listHeading_->installEventFilter(this);
    searchHeading_->installEventFilter(this);
    captionNames(*listHeading_, *comboCom_);
    captionNames(*searchHeading_, *command4_);

    connect(command4_, &QPushButton::clicked, this, &SERIALE::CONNETTI);
    connect(comboCom_, &QComboBox::activated, this, &SERIALE::choosePort);
    // Choosing a device connects to it: an arrow or a letter on the closed list, on the way to another
    // device, connects to none.
    choosesOnlyFromOpenList(*comboCom_, texts_.language());
    connect(command1_, &QPushButton::clicked, this, &QWidget::hide);
    connect(addDevice_, &QPushButton::clicked, this, &SERIALE::addDevice);
    connect(devicePath_, &QLineEdit::returnPressed, this, &SERIALE::addDevice);
    connect(removeDevice_, &QPushButton::clicked, this, &SERIALE::removeDevice);
    connect(&search_, &PortSearch::probing, this, [this](int port, int portCount) {
        progressBar6_->setMaximum(std::max(portCount, 1));
        progressBar6_->setValue(port);
    });
    // A device that goes away while the window is open shows at once.
    connect(&search_, &PortSearch::lineStatusChanged, this, [this] {
        if (isVisible() && !search_.isSearching()) {
            showStatus();
        }
    });
}

void SERIALE::VISUALIZZA() {
    show();
}

void SERIALE::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        fullScreen_.activated(*this, display_);
    }
    QDialog::changeEvent(event);
}

void SERIALE::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    showLineAndDevices();
}

void SERIALE::showLineAndDevices() {
    if (bus_.onLine()) {
        showStatus();
        listDevices(catalogue_.devicePath(bus_.PORTA_COM));
    } else {
        label1_->clear();
        label1_->setToolTip({});
        ELENCO_COM();
    }
}

void SERIALE::ELENCO_COM() {
    listDevices({});
}

void SERIALE::listDevices(const QString& devicePath) {
    catalogue_.refresh();
    comboCom_->clear();
    int chosen = -1;
    for (const SerialPortEntry& entry : catalogue_.entries()) {
        if (!devicePath.isEmpty() && entry.devicePath == devicePath) {
            chosen = comboCom_->count();
        }
        comboCom_->addItem(entryText(entry), entry.number);
    }
    comboCom_->setCurrentIndex(chosen);
}

void SERIALE::CONNETTI() {
    VISUALIZZA();
    setBusy(true);
    const bool onLine = search_.CONNETTI();
    setBusy(false);
    showStatus();
    if (onLine) {
        hide();
    }
}

void SERIALE::choosePort(int index) {
    if (index < 0 || search_.isSearching()) {
        return;
    }
    const bool onLine = search_.chooseManually(comboCom_->itemData(index).toInt());
    showStatus();
    if (onLine) {
        hide();
    }
}

void SERIALE::addDevice() {
    const QString path = devicePath_->text().trimmed();
    if (!catalogue_.addDevicePath(path)) {
        label1_->setText(texts_.text(OwnText::DeviceNotAdded));
        label1_->setToolTip({});
        label1_->setStyleSheet(statusStyle(false));
        ELENCO_COM();
        return;
    }
    // The new entry shows chosen in the list (choosing it does not connect: only a person's choice
    // does).
    devicePath_->clear();
    listDevices(path);
}

void SERIALE::removeDevice() {
    // A path typed in the box names the entry, also one whose device is missing now and is therefore
    // not listed; with the box empty the entry chosen in the list goes. The machine's own ports stay.
    const QString typed = devicePath_->text().trimmed();
    if (!typed.isEmpty()) {
        if (catalogue_.removeDevicePath(typed)) {
            devicePath_->clear();
        }
    } else {
        const int number = comboCom_->currentData().toInt();
        if (number > 0 && catalogue_.entries()[number - 1].addedByUser) {
            catalogue_.removeDevicePath(catalogue_.devicePath(number));
        }
    }
    ELENCO_COM();
}

void SERIALE::showStatus() {
    label1_->setText(bus_.STATO_LINEA);
    label1_->setToolTip(bus_.onLine() ? catalogue_.devicePath(bus_.PORTA_COM) : QString());
    label1_->setStyleSheet(statusStyle(bus_.onLine()));
}

void SERIALE::setBusy(bool busy) {
    // While the search probes the ports nothing else may start or close the window.
    const std::initializer_list<QWidget*> controls{command4_, comboCom_, command1_, devicePath_, addDevice_,
                                                   removeDevice_};
    for (QWidget* control : controls) {
        control->setEnabled(!busy);
    }
}

void SERIALE::hideEvent(QHideEvent* event) {
    // A path typed and not added is not lost with the window (Escape, ESCI, its X, or the line found).
    catalogue_.keepUnaddedPath(devicePath_->text());
    QDialog::hideEvent(event);
}

void SERIALE::closeEvent(QCloseEvent* event) {
    if (search_.isSearching()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void SERIALE::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window like ESCI, but not while a search runs.
    if (search_.isSearching()) {
        return;
    }
    QDialog::keyPressEvent(event);
}

bool SERIALE::eventFilter(QObject* watched, QEvent* event) {
    if (watched == listHeading_ || watched == searchHeading_) {
        if (event->type() == QEvent::MouseButtonPress && !search_.isSearching()) {
            // The list is read again as the line stands: on line the port in use stays chosen and
            // the status keeps saying so, for the line stays open.
            listHeading_->setText(QString::fromLatin1(refreshingText));
            showLineAndDevices();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            listHeading_->setText(QString::fromLatin1(listHeadingText));
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace quendel
