#include "common/startup.h"

#include "common/dialog_service.h"
#include "common/instance_lock.h"
#include "common/language.h"
#include "common/navigator.h"
#include "common/own_texts.h"
#include "common/state/program_state.h"

namespace quendel {

StartupResult runStartup(StartupContext& context) {
    StartupResult result;
    if (!context.instanceLock.acquire()) {
        context.dialogs.message(context.instanceLock.heldByAnotherCopy()
                                    ? QStringLiteral("Non è possibile aprire più di una copia del programma")
                                    : ownTextWithPath(OwnText::ProgramFolderNotWritable,
                                                      chosenLanguage(context.state.interface),
                                                      context.instanceLock.folderPath()));
        return result;
    }
    result.mayRun = true;
    context.state.session.RICEZIONE_SOSPESA = QStringLiteral("NO");
    context.navigator.showStartWindow();

    result.voice = context.createVoice ? context.createVoice() : nullptr;
    if (!result.voice) {
        context.dialogs.message(QStringLiteral("SINTESI VOCALE NON DISPONIBILE: "), QStringLiteral("TTSApp"));
    }
    return result;
}

} // namespace quendel
