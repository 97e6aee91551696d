#include "app/application.h"

#include "common/startup.h"
#include "common/ui/indicator_style.h"
#include "store/project_template.h"

#include <QCoreApplication>

namespace quendel {

Application::Application(ProgramFolder folder, DialogService& dialogs, SpeechVoiceFactory createVoice)
    : folder_(std::move(folder)),
      dialogs_(dialogs),
      createVoice_(std::move(createVoice)),
      instanceLock_(folder_),
      navigator_(*this),
      mainFrame_(std::make_unique<MDIForm1>(state_.session, state_.display)) {
    ScaledIndicatorStyle::installForProgram();
    texts_.setLanguageObserver([this](Language language) { qtTranslations_.use(language); });
    database_.setMessageLanguage(&state_.interface);
    textBoxGuard_.tellIn(state_.interface);
    checkpointRetry_.setInterval(std::chrono::seconds(5));
    checkpointRetry_.callOnTimeout([this] { database_.retryCheckpoint(); });
    checkpointRetry_.start();
    QObject::connect(&projectFileWatch_, &ProjectFileWatch::fileLost, [this] { leaveLostProject(); });
}

void Application::leaveLostProject() {
    const QString path = database_.path();
    const ProjectFileWhereabouts where = database_.whereabouts();
    // Closed before anything else, the windows and the message included: the sooner the connection lets
    // go of the log under the old name, the less likely another program has met it there.
    database_.close();
    navigator_.leaveClosedProject(lostProjectFileMessage(where, path, texts_.language()));
}

bool Application::start() {
    folder_.provideMissingFiles(QCoreApplication::applicationDirPath(),
                                {templateFileName, pristineTemplateFileName});
    mainFrame_->hide();
    StartupContext context{state_, instanceLock_, dialogs_, navigator_, createVoice_};
    StartupResult result = runStartup(context);
    voice_ = std::move(result.voice);
    return result.mayRun;
}

} // namespace quendel
