#include "app/application.h"

#include "common/startup.h"
#include "common/ui/indicator_style.h"
#include "shell/damaged_project.h"
#include "store/project_template.h"

#include <QCoreApplication>
#include <QDateTime>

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
    QObject::connect(&projectFileWatch_, &ProjectFileWatch::opened, [this] {
        integrityCheck_.start();
        savesElsewhere_.restart();
    });
    QObject::connect(&integrityCheck_, &ProjectIntegrityCheck::damaged,
                     [this](const QString&, const QStringList& findings) { tellDamagedProject(findings); });
    QObject::connect(&savesElsewhere_, &SavesElsewhereWatch::savedElsewhere, [this] {
        integrityCheck_.checkAgainAfterSaveElsewhere();
        navigator_.listProjectModulesAgain();
    });
    // A project only viewed for damage that the copy writing it repaired is shown as it is now.
    QObject::connect(&integrityCheck_, &ProjectIntegrityCheck::repairedElsewhere,
                     [this] { navigator_.reloadProjectWindow(); });
}

void Application::tellDamagedProject(const QStringList& findings) {
    // Shown at once, whatever window is in front: from now on nothing is written into the file.
    navigator_.reloadProjectWindow();
    quendel::tellDamagedProject(shellServices_, findings, QDateTime::currentDateTime(),
                                [this] { navigator_.reloadProjectWindow(); });
}

void Application::leaveLostProject() {
    const QString path = database_.path();
    // Closed before anything else, the windows and the message included: the sooner the connection lets
    // go of the log under the old name, the less likely another program has met it there.
    const ProjectFileWhereabouts where = database_.closeLost();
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
