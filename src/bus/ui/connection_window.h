#pragma once

#include "common/ui/full_screen.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace quendel {

class InterfaceTexts;
class PortCatalogue;
class PortSearch;
struct BusState;
struct DisplayState;

// The connection window SERIALE: the automatic search for the programming interface, the list of
// serial devices to choose one by hand, and the devices the user adds to that list. It closes by
// hiding itself once the program is on line, which ends a modal showing. In full screen it fills the
// screen.
class SERIALE final : public QDialog {
    Q_OBJECT
public:
    SERIALE(BusState& bus, const DisplayState& display, PortSearch& search, PortCatalogue& catalogue,
            const InterfaceTexts& texts, QWidget* parent = nullptr);

    // Makes the window visible (not modal).
    void VISUALIZZA();
    // The automatic connection; the "Avvia connessione automatica" button calls it.
    void CONNETTI();
    // Fills the device list from the port catalogue.
    void ELENCO_COM();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The status and the device list as the line stands: on line the status says on which port and
    // the list shows that port chosen; off line the status is empty and no device chosen.
    void showLineAndDevices();
    // Fills the device list with the entry of `devicePath` chosen (none when it is not listed).
    void listDevices(const QString& devicePath);
    void choosePort(int index);
    void addDevice();
    void removeDevice();
    void showStatus();
    void setBusy(bool busy);

    BusState& bus_;
    const DisplayState& display_;
    FullScreenOnce fullScreen_;
    PortSearch& search_;
    PortCatalogue& catalogue_;
    const InterfaceTexts& texts_;

    QPushButton* command4_;
    QComboBox* comboCom_;
    QPushButton* command1_;
    QLabel* listHeading_;
    QLabel* searchHeading_;
    QProgressBar* progressBar6_;
    QLabel* label1_;
    QLineEdit* devicePath_;
    QPushButton* addDevice_;
    QPushButton* removeDevice_;
};

} // namespace quendel
