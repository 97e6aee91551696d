/*
 * Runs the start of the program: it takes the single-instance lock and shows the reason if that
 * fails, then clears the receive suspension, opens the start window and creates the speech voice.
 */
#include "common/startup.h"

#include "common/dialog_service.h"
#include "common/instance_lock.h"
#include "common/language.h"
#include "common/navigator.h"
#include "common/own_texts.h"
#include "common/state/program_state.h"

namespace quendel {

namespace {

// Why the program cannot run: another copy runs, or its folder cannot take the lock file.
QString refusalMessage(const StartupContext& context) {
    const InstanceLock& lock = context.instanceLock;
    const Language language = chosenLanguage(context.state.interface);
    // A lock held by another copy falls through to the fixed message after the switch, while the
    // two folder refusals name the folder's path.
    switch (lock.refusal()) {
    case InstanceLock::Refusal::HeldByAnotherCopy:
        break;
    case InstanceLock::Refusal::FolderNotWritable:
        return ownTextWithPath(OwnText::ProgramFolderNotWritable, language, lock.folderPath());
    case InstanceLock::Refusal::DiskFull:
        return ownTextWithPath(OwnText::ProgramFolderDiskFull, language, lock.folderPath());
    }
    return QStringLiteral("Non è possibile aprire più di una copia del programma");
}

} // namespace

StartupResult runStartup(StartupContext& context) {
    StartupResult result;
    // Without the lock nothing else is set, so mayRun stays false and the voice stays empty.
    if (!context.instanceLock.acquire()) {
        context.dialogs.message(refusalMessage(context));
        return result;
    }
    result.mayRun = true;
    context.state.session.RICEZIONE_SOSPESA = QStringLiteral("NO");
    context.navigator.showStartWindow();

    // A factory left empty counts as no voice and gets the same notice.
    result.voice = context.createVoice ? context.createVoice() : nullptr;
    if (!result.voice) {
        context.dialogs.message(QStringLiteral("SINTESI VOCALE NON DISPONIBILE: "), QStringLiteral("TTSApp"));
    }
    return result;
}

} // namespace quendel
