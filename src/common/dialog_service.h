#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quendel {

// Every message box and file dialog of the program goes through this service, so that windows and
// core objects can ask the user without knowing how, and tests can answer in place of a person.
class DialogService {
public:
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Icon { None, Information, Warning, Critical, Question };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~DialogService() = default;

    // A modal message box. An empty title shows the program's own name. `safeAnswer` is the answer that
    // loses nothing and changes nothing: Enter (the default button) and Escape give it. Without one it
    // is No for a yes/no question, Cancel where there is a Cancel button, Ok otherwise; a question whose
    // Yes is the safe answer ("suspend?") names it.
    virtual Answer message(const QString& text, const QString& title = {}, Buttons buttons = Buttons::Ok,
                           Icon icon = Icon::None, std::optional<Answer> safeAnswer = std::nullopt) = 0;

    // Whether a box with `buttons` has the button of `answer`.
    static bool offers(Buttons buttons, Answer answer) {
        switch (buttons) {
        case Buttons::Ok:
            return answer == Answer::Ok;
        case Buttons::OkCancel:
            return answer == Answer::Ok || answer == Answer::Cancel;
        case Buttons::YesNo:
            return answer == Answer::Yes || answer == Answer::No;
        case Buttons::YesNoCancel:
            return answer != Answer::Ok;
        }
        return false;
    }

    // The answer Enter and Escape give: `safeAnswer` when the box has its button, else the default
    // named above.
    static Answer safeAnswerOf(Buttons buttons, std::optional<Answer> safeAnswer) {
        if (safeAnswer && offers(buttons, *safeAnswer)) {
            return *safeAnswer;
        }
        switch (buttons) {
        case Buttons::Ok:
            return Answer::Ok;
        case Buttons::YesNo:
            return Answer::No;
        case Buttons::OkCancel:
        case Buttons::YesNoCancel:
            return Answer::Cancel;
        }
        return Answer::Ok;
    }

    // The file-open dialog. `filter` uses the classic "description|patterns|description|patterns"
    // form; the files of `hiddenFiles` (absolute paths) are never listed. Returns the chosen path, or
    // "" when the user cancels.
    virtual QString openFileName(const QString& title, const QString& folder, const QString& filter,
                                 const QStringList& hiddenFiles = {}) = 0;

    // The file-save dialog, showing the folder of `proposedPath` with its name to keep or change.
    // Returns the path the user names, or "" when the user cancels. It does not ask about a file that
    // exists already: whoever writes the file does.
    virtual QString saveFileName(const QString& title, const QString& proposedPath, const QString& filter) = 0;
};

} // namespace quendel
