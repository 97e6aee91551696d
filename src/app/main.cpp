#include "app/application.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qtApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quendel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quendel"));
    QApplication::setOrganizationName(QStringLiteral("Quendel"));
    // The windows come and go as the user moves between them; the program ends by its exit entry.
    QApplication::setQuitOnLastWindowClosed(false);

    quendel::WidgetDialogService dialogs;
    quendel::Application application(quendel::ProgramFolder::fromEnvironment(), dialogs,
                                     &quendel::createSystemSpeechVoice);
    if (!application.start()) {
        return 0;
    }
    return QApplication::exec();
}
