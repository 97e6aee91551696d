#include "app/application.h"
#include "app/guarded_application.h"

int main(int argc, char** argv) {
    quendel::GuardedApplication qtApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quendel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quendel"));
    QApplication::setOrganizationName(QStringLiteral("Quendel"));
    // The windows come and go as the user moves between them; the program ends by its exit entry.
    QApplication::setQuitOnLastWindowClosed(false);

    quendel::WidgetDialogService dialogs;
    quendel::Application application(quendel::ProgramFolder::fromEnvironment(), dialogs,
                                     &quendel::createSystemSpeechVoice);
    qtApplication.setDialogs(&dialogs, &application.state().interface);
    if (!application.start()) {
        return 0;
    }
    const int exitCode = QApplication::exec();
    qtApplication.setDialogs(nullptr, nullptr);
    return exitCode;
}
