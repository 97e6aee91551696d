#pragma once

#include <QApplication>

namespace quendel {

class DialogService;
struct InterfaceState;

// The program's QApplication. An exception that a window's handler let through would otherwise end the
// program the moment it leaves the event: here it is shown to the user as a message, and the event loop
// goes on. This is the last line only: every action that can fail handles its failure itself and
// leaves its window as it was.
class GuardedApplication final : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);

    // Where the message goes, and the interface whose language it is worded in; until they are set
    // the failure is only written to the log.
    void setDialogs(DialogService* dialogs, const InterfaceState* interface) {
        dialogs_ = dialogs;
        interface_ = interface;
    }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void report(const QString& why);

    DialogService* dialogs_ = nullptr;
    const InterfaceState* interface_ = nullptr;
    bool reporting_ = false;
};

} // namespace quendel
