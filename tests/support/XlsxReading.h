// Reading a spreadsheet file back, for the tests of the .xlsx output: with
// Python's zip and XML readers (read_xlsx.py: values, formats, bold, frozen
// pane, widths, charts) and through LibreOffice, which converts a sheet to
// CSV as it shows it.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace mgtest {

// read_xlsx.py's picture of the file; an empty object when it cannot read it.
inline QJsonObject readXlsx(const QString& path) {
    QProcess reader;
    reader.start(QStringLiteral("python3"),
                 {QStringLiteral(MG_TESTS_DIR "/support/read_xlsx.py"), path});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        qWarning("read_xlsx.py: %s", reader.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

inline QJsonObject sheetNamed(const QJsonObject& book, const QString& name) {
    for (const QJsonValue& sheet : book.value(QStringLiteral("sheets")).toArray())
        if (sheet.toObject().value(QStringLiteral("name")).toString() == name)
            return sheet.toObject();
    return {};
}

inline QJsonObject cellAt(const QJsonObject& sheet, const char* reference) {
    return sheet.value(QStringLiteral("cells"))
        .toObject()
        .value(QLatin1String(reference))
        .toObject();
}

// The first sheet as LibreOffice shows it, as CSV lines, under the given
// locale (LC_ALL); empty when there is no LibreOffice or it fails.
inline QStringList officeCsv(const QString& path, const QString& locale) {
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        return {};
    QTemporaryDir out;
    QProcess convert;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), locale);
    convert.setProcessEnvironment(env);
    // Comma separated, UTF-8, the cells as shown.
    convert.start(office, {QStringLiteral("-env:UserInstallation=file://") + out.path() +
                               QStringLiteral("/profile"),
                           QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                           QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,"
                                          "true,true,false"),
                           QStringLiteral("--outdir"), out.path(), path});
    if (!convert.waitForFinished(180000)) {
        convert.kill();
        return {};
    }
    QFile csv(
        QDir(out.path()).filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".csv")));
    if (!csv.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(csv.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace mgtest
