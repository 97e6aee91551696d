#include "common/startup.h"

#include "common/dialog_service.h"
#include "common/instance_lock.h"
#include "common/navigator.h"
#include "common/state/program_state.h"

namespace quendel {

StartupResult runStartup(StartupContext& context) {
    StartupResult result;
    if (!context.instanceLock.acquire()) {
        context.dialogs.message(QStringLiteral("Non è possibile aprire più di una copia del programma"));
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
