/*
 * Warns that the open project's file has damaged indexes, showing at most the first three findings
 * as technical detail. Where the file can take writes again, it asks whether to repair, naming a
 * kept copy whose path comes from the project path and `now`. It then runs the index repair and
 * tells one of its three outcomes.
 */
#include "shell/damaged_project.h"

#include "common/dialog_service.h"
#include "common/own_texts.h"
#include "shell/shell_services.h"
#include "store/project_database.h"
#include "store/project_repair.h"
#include "texts/interface_texts.h"

#include <QDir>

namespace quendel {
namespace {

// The first findings say what is wrong; the rest are more of the same.
constexpr int shownFindings = 3;

// The detail goes after a blank line, into the %1 of the technical-details text.
QString withDetail(const QString& text, const QString& detail, Language language) {
    return text + QStringLiteral("\n\n") + ownText(OwnText::TechnicalDetails, language).arg(detail);
}

} // namespace

void tellDamagedProject(ShellServices& services, const QStringList& findings, const QDateTime& now,
                        const std::function<void()>& repaired) {
    ProjectDatabase& database = services.database;
    const Language language = services.texts.language();
    const QString path = database.path();
    // With five findings, only the first three are joined by "; ". With none, the detail is empty.
    const QString found = withDetail(ownTextWithPath(OwnText::DamagedIndexes, language, path) + u' ' +
                                         ownText(OwnText::DamagedProjectFound, language),
                                     findings.mid(0, shownFindings).join(QStringLiteral("; ")), language);
    // Only the warning is shown here, and no repair is offered.
    if (!database.mayResumeWrites()) {
        // A copy that only views the file cannot repair it: the one that writes it can.
        services.dialogs.message(found, {}, DialogService::Buttons::Ok, DialogService::Icon::Warning);
        return;
    }
    const QString copyPath = keptCopyPath(path, now, language);
    const QString question =
        found + QStringLiteral("\n\n") +
        ownTextWithPath(OwnText::DamagedProjectRepairQuestion, language, copyPath);
    // Any answer but Yes leaves the file as it is, and no copy is made.
    if (services.dialogs.message(question, {}, DialogService::Buttons::YesNo, DialogService::Icon::Warning) !=
        DialogService::Answer::Yes) {
        return;
    }
    const IndexRepair repair = repairIndexes(database, copyPath);
    const QString project = QDir::toNativeSeparators(path);
    const QString copy = QDir::toNativeSeparators(copyPath);
    switch (repair.outcome) {
    case IndexRepair::Outcome::Repaired:
        // This runs before the message, so the windows already show the repaired project while the
        // person reads it.
        repaired();
        services.dialogs.message(ownText(OwnText::DamagedProjectRepaired, language).arg(project, copy), {},
                                 DialogService::Buttons::Ok, DialogService::Icon::Information);
        return;
    case IndexRepair::Outcome::NotRepaired:
        services.dialogs.message(
            withDetail(ownText(OwnText::DamagedProjectNotRepaired, language).arg(project, copy), repair.why, language),
            {}, DialogService::Buttons::Ok, DialogService::Icon::Warning);
        return;
    // Only the copy's path is named here, with the reason it could not be kept.
    case IndexRepair::Outcome::CopyNotKept:
        services.dialogs.message(
            withDetail(ownTextWithPath(OwnText::DamagedProjectCopyNotKept, language, copyPath), repair.why, language),
            {}, DialogService::Buttons::Ok, DialogService::Icon::Warning);
        return;
    }
}

} // namespace quendel
