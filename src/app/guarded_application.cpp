/*
 * Catches any exception that escapes an event handler in notify, writes it to the log and, once
 * setDialogs has supplied a dialog service and interface state, shows it in a critical message box
 * worded in the interface language. notify then returns false, so the event loop goes on.
 */
#include "app/guarded_application.h"

#include "common/dialog_service.h"
#include "common/own_texts.h"
#include "store/database_error.h"

#include <QtGlobal>

#include <exception>

namespace quendel {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const DatabaseError& error) {
        report(error.text());
    } catch (const std::exception& error) {
        report(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        // An exception of unknown type carries no text, so the message holds only the general
        // failure wording.
        report({});
    }
    // Reached only after one of the catches: the event counts as not handled.
    return false;
}

void GuardedApplication::report(const QString& why) {
    qWarning("Unhandled failure: %s", qUtf8Printable(why));
    // The message box runs events of its own: a failure among them is logged, not stacked up.
    if (!dialogs_ || !interface_ || reporting_) {
        return;
    }
    reporting_ = true;
    QString text = ownText(OwnText::OperationFailed, interface_ ? chosenLanguage(*interface_) : Language::Italian);
    if (!why.isEmpty()) {
        text += QStringLiteral("\n\n") + why;
    }
    // A failure inside the message box is swallowed here, so reporting_ is reset and nothing
    // leaves notify.
    try {
        dialogs_->message(text, {}, DialogService::Buttons::Ok, DialogService::Icon::Critical);
    } catch (...) {
    }
    reporting_ = false;
}

} // namespace quendel
