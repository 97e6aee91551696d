#pragma once

#include "common/dialog_service.h"

#include <QList>
#include <QQueue>
#include <QStringList>

namespace quendel::test {

// Answers in place of a person: each message box takes the next queued answer (Ok/Yes when none is
// queued) and is recorded; each file dialog takes the next queued path ("" when none).
class ScriptedDialogService final : public DialogService {
public:
    struct Shown {
        QString text;
        QString title;
        Buttons buttons;
        // The answer Enter and Escape would give.
        Answer safeAnswer;
    };
    struct FileRequest {
        QString title;
        // The folder shown, or the path proposed for saving.
        QString folder;
        QString filter;
        QStringList hiddenFiles;
    };

    void queueAnswer(Answer answer) { answers_.enqueue(answer); }
    void queueFile(const QString& path) { files_.enqueue(path); }

    Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon,
                   std::optional<Answer> safeAnswer) override;
    QString openFileName(const QString& title, const QString& folder, const QString& filter,
                         const QStringList& hiddenFiles = {}) override;
    QString saveFileName(const QString& title, const QString& proposedPath, const QString& filter) override;

    const QList<Shown>& shown() const { return shown_; }
    QStringList shownTexts() const;
    const QList<FileRequest>& fileRequests() const { return fileRequests_; }
    void clear();

private:
    QQueue<Answer> answers_;
    QQueue<QString> files_;
    QList<Shown> shown_;
    QList<FileRequest> fileRequests_;
};

} // namespace quendel::test
