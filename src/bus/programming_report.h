#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>

namespace quendel {

class ProgramFolder;

// The report of a programming run: the program report (every try of every frame) and the fail
// report (frames left unanswered after their resend), and the text file they are saved to.
class ProgrammingReport {
public:
    enum class Try { First, Second };

    // One report line: CR LF, "Modulo n° ", the module code, the phase text, then "OK" or "NO".
    static QString RIGA_REPORT(const QString& moduleCode, const QString& phase, bool answered);

    void clear();
    struct AddedLines {
        QString programLine;
        // The line added to the fail report, "" when none was.
        QString failLine;
    };
    // Records the outcome of one try and returns the lines it added.
    AddedLines addTry(const QString& moduleCode, const QString& phase, Try attempt, bool answered);

    // Ends the report of a run that did not reach its end: both reports close with a line that says
    // the run was interrupted and why, so that neither reads as a clean run. Returns the lines added.
    AddedLines addInterruption(const QString& reason);

    const QString& programReport() const { return programReport_; }
    const QString& failReport() const { return failReport_; }

    // "<project> <date>-<time> REPORT.txt", with "/" and ":" of the locale's short date and time
    // turned into "-".
    static QString fileName(const QString& projectName, const QDateTime& moment, const QLocale& locale = QLocale());
    // The file's bytes: UTF-8 text with CR LF line ends. Nothing reads the file back; it is for people.
    QByteArray fileContent() const;

    struct Saved {
        QString path;
        // Why the file could not be written; "" when it was.
        QString error;
    };
    // Writes the file into the program folder under fileName(projectName, moment), whole or not at all.
    Saved save(const ProgramFolder& folder, const QString& projectName, const QDateTime& moment) const;

private:
    QString programReport_;
    QString failReport_;
};

} // namespace quendel
