// Reading a PDF back as a reader would: its text (pdftotext, keeping the
// layout) and its document information (pdfinfo).
#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QTemporaryFile>

namespace mgtest {

inline QString runPoppler(const QString& program, const QByteArray& pdf, QStringList arguments) {
    QTemporaryFile file;
    if (!file.open() || file.write(pdf) != pdf.size() || !file.flush())
        return {};
    arguments << file.fileName();
    if (program == QStringLiteral("pdftotext"))
        arguments << QStringLiteral("-");
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(program, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of one page (1-based), or of all pages when page is 0.
inline QString pdfText(const QByteArray& pdf, int page = 0) {
    QStringList arguments{QStringLiteral("-layout")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    return runPoppler(QStringLiteral("pdftotext"), pdf, arguments);
}

// "Pages", "Page size", "Title"... as pdfinfo names them.
inline QMap<QString, QString> pdfInfo(const QByteArray& pdf) {
    QMap<QString, QString> info;
    for (const QString& line : runPoppler(QStringLiteral("pdfinfo"), pdf, {}).split(u'\n')) {
        const qsizetype colon = line.indexOf(u':');
        if (colon > 0)
            info.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return info;
}

} // namespace mgtest
