#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QTest>

namespace quendel::test {

// The number of pages of a PDF file, as the PDF tools of the system read it; -1 when they cannot.
inline int pdfPageCount(const QString& path) {
    QProcess info;
    info.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {path});
    if (!info.waitForFinished(60000) || info.exitCode() != 0) {
        return -1;
    }
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(info.readAllStandardOutput()));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// The text of page `page` (from 1) of a PDF file, its runs of blanks and line breaks each made one
// blank: a PDF keeps where each word stands, not how many blanks stood between words.
inline QString pdfPageText(const QString& path, int page) {
    QProcess text;
    const QString number = QString::number(page);
    text.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
               {QStringLiteral("-layout"), QStringLiteral("-f"), number, QStringLiteral("-l"), number, path,
                QStringLiteral("-")});
    if (!text.waitForFinished(60000) || text.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(text.readAllStandardOutput()).simplified();
}

// Whether the PDF tools that the checks above use are installed.
inline bool havePdfTools() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

} // namespace quendel::test
