#include "report/PdfReport.h"

#include "base/Failure.h"
#include "report/ReportLayout.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <clocale>
#include <cstdint>
#include <langinfo.h>
#include <locale.h>
#include <optional>

namespace mg::report {

using namespace Qt::StringLiterals;

namespace {

// A paper by its name in /etc/papersize ("a4", "letter", ...).
std::optional<QPageSize> paperNamed(QString name) {
    name = name.trimmed().toLower();
    static const std::pair<const char*, QPageSize::PageSizeId> known[] = {
        {"a3", QPageSize::A3},       {"a4", QPageSize::A4},
        {"a5", QPageSize::A5},       {"letter", QPageSize::Letter},
        {"legal", QPageSize::Legal}, {"executive", QPageSize::Executive}};
    for (const auto& [text, id] : known)
        if (name == QLatin1String(text))
            return QPageSize(id);
    return std::nullopt;
}

// The paper of a C library locale, by its height and width in millimetres.
std::optional<QPageSize> paperOfLocale(const QByteArray& name) {
    const locale_t locale = ::newlocale(LC_PAPER_MASK, name.constData(), locale_t(nullptr));
    if (!locale)
        return std::nullopt;
    // glibc answers these two with the number itself in place of a text.
    const auto height = static_cast<int>(
        reinterpret_cast<std::intptr_t>(::nl_langinfo_l(_NL_PAPER_HEIGHT, locale)));
    const auto width =
        static_cast<int>(reinterpret_cast<std::intptr_t>(::nl_langinfo_l(_NL_PAPER_WIDTH, locale)));
    ::freelocale(locale);
    const QPageSize paper(QSizeF(width, height), QPageSize::Millimeter, QString(),
                          QPageSize::FuzzyMatch);
    return paper.isValid() && paper.id() != QPageSize::Custom ? std::optional(paper) : std::nullopt;
}

std::optional<QPageSize> papersizeFile() {
    QString path = qEnvironmentVariable("PAPERCONF");
    if (path.isEmpty())
        path = u"/etc/papersize"_s;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith(u'#'))
            return paperNamed(line);
    }
    return std::nullopt;
}

std::optional<QPageSize> usersPaper() {
    for (const char* variable : {"LC_ALL", "LC_PAPER"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return paperOfLocale(value);
    }
    if (std::optional<QPageSize> paper = papersizeFile())
        return paper;
    const QByteArray lang = qgetenv("LANG");
    // The C locale reads as the United States' conventions: its measurement
    // system decides, as for any locale without a paper of its own.
    if (lang.isEmpty() || lang == "C" || lang.startsWith("C.") || lang == "POSIX")
        return std::nullopt;
    return paperOfLocale(lang);
}

} // namespace

QPageSize paperFor(const QLocale& locale) {
    if (locale == QLocale::system())
        if (std::optional<QPageSize> paper = usersPaper())
            return *paper;
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

QByteArray pdfReport(const ReportData& data) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(paperFor(data.locale), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        writer.setTitle(u"Marrowgate - "_s + data.title);
        writer.setCreator(u"Marrowgate"_s);
        QPainter painter;
        if (!painter.begin(&writer))
            throw Failure(31001, failures::runtimeSource(),
                          QCoreApplication::translate("mg::report", "The PDF could not be made."));
        const ReportLayout layout(data, writer);
        const bool printed = layout.print(painter, writer);
        painter.end();
        if (!printed)
            throw Failure(31001, failures::runtimeSource(),
                          QCoreApplication::translate("mg::report", "The PDF could not be made."));
    }
    return bytes;
}

} // namespace mg::report
