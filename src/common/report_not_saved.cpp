/*
 * Builds the report-not-saved warning in the chosen language and shows it as a warning with a
 * single OK button.
 */
#include "common/report_not_saved.h"

#include "common/dialog_service.h"
#include "common/own_texts.h"

namespace quendel {

void tellReportNotSaved(DialogService& dialogs, const QString& path, const QString& why, Language language) {
    // The text naming the path comes first, and the reason follows on its own line.
    dialogs.message(ownTextWithPath(OwnText::ReportNotSaved, language, path) + QLatin1Char('\n') + why,
                    ownText(OwnText::WarningTitle, language), DialogService::Buttons::Ok,
                    DialogService::Icon::Warning);
}

} // namespace quendel
