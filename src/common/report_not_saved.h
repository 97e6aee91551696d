#pragma once

#include "common/language.h"

#include <QString>

namespace quendel {

class DialogService;

// Tells the user that a report could not be written into the file at `path`, and `why`: one warning
// for every report the program writes into a file (the programming report, a report printed to PDF).
void tellReportNotSaved(DialogService& dialogs, const QString& path, const QString& why, Language language);

} // namespace quendel
