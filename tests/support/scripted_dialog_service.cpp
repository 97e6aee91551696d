/*
 * Answers queued in order stand in for a person's choices, and every message and file request is
 * recorded so a test can check what was asked. clear() empties the queues and the records
 * together.
 */
#include "support/scripted_dialog_service.h"

namespace quendel::test {

DialogService::Answer ScriptedDialogService::message(const QString& text, const QString& title, Buttons buttons,
                                                     Icon, std::optional<Answer> safeAnswer) {
    // The safe answer is recorded whatever the scripted answer is.
    shown_.append({text, title, buttons, safeAnswerOf(buttons, safeAnswer)});
    if (!answers_.isEmpty()) {
        return answers_.dequeue();
    }
    // With nothing queued, a box offering Yes is answered Yes, and any other box is answered Ok.
    return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::Yes : Answer::Ok;
}

QString ScriptedDialogService::openFileName(const QString& title, const QString& folder, const QString& filter,
                                            const QStringList& hiddenFiles) {
    fileRequests_.append({title, folder, filter, hiddenFiles});
    return files_.isEmpty() ? QString() : files_.dequeue();
}

QString ScriptedDialogService::saveFileName(const QString& title, const QString& proposedPath, const QString& filter) {
    // For saving, the proposed path is kept in the folder field and no hidden files are recorded.
    fileRequests_.append({title, proposedPath, filter, {}});
    return files_.isEmpty() ? QString() : files_.dequeue();
}

QStringList ScriptedDialogService::shownTexts() const {
    QStringList texts;
    for (const Shown& s : shown_) {
        texts.append(s.text);
    }
    return texts;
}

void ScriptedDialogService::clear() {
    answers_.clear();
    files_.clear();
    shown_.clear();
    fileRequests_.clear();
}

} // namespace quendel::test
