/*
 * Builds the program report and the fail report of a programming run by appending lines, and
 * writes both into one text file. Every line starts with CR LF, so lines are appended with no
 * separator of their own, and the file text only adds the titles around the two reports.
 */
#include "bus/programming_report.h"

#include "common/program_folder.h"
#include "common/whole_file.h"

namespace quendel {

namespace {

const QString crLf = QStringLiteral("\r\n");

QString withDashes(QString text) {
    text.replace(QLatin1Char('/'), QLatin1Char('-'));
    text.replace(QLatin1Char(':'), QLatin1Char('-'));
    return text;
}

} // namespace

// The phase text sits directly between the module code and "OK"/"NO", so any spacing comes from
// the phase text itself, such as " reset ".
QString ProgrammingReport::RIGA_REPORT(const QString& moduleCode, const QString& phase, bool answered) {
    return crLf + QStringLiteral("Modulo n° ") + moduleCode + phase +
           (answered ? QStringLiteral("OK") : QStringLiteral("NO"));
}

void ProgrammingReport::clear() {
    programReport_.clear();
    failReport_.clear();
}

// A first-try failure goes only to the program report. A second-try failure is copied to the fail
// report before " / /" is added, so the fail report's line has no such ending.
ProgrammingReport::AddedLines ProgrammingReport::addTry(const QString& moduleCode, const QString& phase,
                                                       Try attempt, bool answered) {
    AddedLines added{RIGA_REPORT(moduleCode, phase, answered), {}};
    if (!answered && attempt == Try::Second) {
        added.failLine = added.programLine;
        failReport_ += added.failLine;
        added.programLine += QStringLiteral(" / /");
    }
    programReport_ += added.programLine;
    return added;
}

// The double CR LF leaves an empty line before the interruption line in both reports.
ProgrammingReport::AddedLines ProgrammingReport::addInterruption(const QString& reason) {
    const QString line = crLf + crLf + QStringLiteral("*** PROGRAMMAZIONE INTERROTTA: ") + reason + QStringLiteral(" ***");
    programReport_ += line;
    failReport_ += line;
    return {line, line};
}

// "/" and ":" are replaced so the stamp holds no path separator or colon when it becomes part of
// the file name.
QString ProgrammingReport::fileName(const QString& projectName, const QDateTime& moment, const QLocale& locale) {
    const QString stamp = withDashes(locale.toString(moment.date(), QLocale::ShortFormat)) + QLatin1Char('-') +
                          withDashes(locale.toString(moment.time(), QStringLiteral("HH:mm:ss")));
    return projectName + QLatin1Char(' ') + stamp + QStringLiteral(" REPORT.txt");
}

QByteArray ProgrammingReport::fileContent() const {
    // Every report line begins with CR LF, so each title and each line stands on a line of its own.
    const QString text = QString(32, QLatin1Char(' ')) + QStringLiteral("REPORT DELLA PROGRAMMAZIONE IMPIANTO") +
                         programReport_ + crLf + crLf + QString(26, QLatin1Char(' ')) +
                         QStringLiteral("LISTA DEI MODULI CHE NON HANNO RISPOSTO") + failReport_ + crLf;
    return text.toUtf8();
}

ProgrammingReport::Saved ProgrammingReport::save(const ProgramFolder& folder, const QString& projectName,
                                                 const QDateTime& moment) const {
    // writeWholeFile returns the reason for failure, which becomes Saved::error; it is empty on
    // success.
    const QString path = folder.filePath(fileName(projectName, moment));
    return {path, writeWholeFile(path, fileContent())};
}

} // namespace quendel
