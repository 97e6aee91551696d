#pragma once

#include <QString>
#include <QStringList>

namespace quendel {

// Every message box and file dialog of the program goes through this service, so that windows and
// core objects can ask the user without knowing how, and tests can answer in place of a person.
class DialogService {
public:
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Icon { None, Information, Warning, Critical, Question };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~DialogService() = default;

    // A modal message box. An empty title shows the program's own name.
    virtual Answer message(const QString& text, const QString& title = {}, Buttons buttons = Buttons::Ok,
                           Icon icon = Icon::None) = 0;

    // The file-open dialog. `filter` uses the classic "description|patterns|description|patterns"
    // form; the files of `hiddenFiles` (absolute paths) are never listed. Returns the chosen path, or
    // "" when the user cancels.
    virtual QString openFileName(const QString& title, const QString& folder, const QString& filter,
                                 const QStringList& hiddenFiles = {}) = 0;
};

} // namespace quendel
