#include "plugins/calc/CalcObjects.h"

#include "platform/automation/AutomationFailures.h"
#include "plugins/calc/CalcWorkbook.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace mg::calc {

void ReadOnlyObject::set(const QString&, const QVariant&, const QVariantList&) {
    throw failures::unknownMember();
}

namespace {

void expectArguments(const QVariantList& args, qsizetype count) {
    if (args.size() != count)
        throw failures::invalidCall();
}

// A row or column number as a late-bound call converts it: whole numbers
// as they are, other numbers rounded half to even, numeric text read as
// typed; the result counted from 0, within 0 .. limit - 1.
qint32 position(const QVariant& arg, qint32 limit, const RegionalSettings& rs) {
    double number = 0.0;
    switch (arg.typeId()) {
    case QMetaType::UnknownType: // Empty counts as 0
        break;
    case QMetaType::Bool:
        number = arg.toBool() ? -1.0 : 0.0;
        break;
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        number = arg.toDouble();
        break;
    case QMetaType::QString:
        number = textToNumber(arg.toString(), rs);
        break;
    default:
        throw failures::typeMismatch();
    }
    number = std::nearbyint(number);
    if (!(number >= std::numeric_limits<qint32>::min() &&
          number <= std::numeric_limits<qint32>::max()))
        throw failures::overflow();
    if (number < 1 || number > limit)
        throw failures::applicationDefined();
    return static_cast<qint32>(number) - 1;
}

class ColumnsObject final : public ReadOnlyObject {
public:
    ColumnsObject(std::shared_ptr<CalcWorkbook> book, std::optional<qint32> column)
        : m_book(std::move(book)), m_column(column) {}

    QVariant get(const QString& member, const QVariantList& args) override {
        m_book->check();
        if (!isMember(member, QLatin1StringView("AutoFit")))
            throw failures::unknownMember();
        expectArguments(args, 0);
        m_book->autoFit(m_column);
        return {};
    }

private:
    std::shared_ptr<CalcWorkbook> m_book;
    std::optional<qint32> m_column;
};

class CellObject final : public CalcObject {
public:
    CellObject(std::shared_ptr<CalcWorkbook> book, qint32 row, qint32 column)
        : m_book(std::move(book)), m_row(row), m_column(column) {}

    QVariant get(const QString& member, const QVariantList& args) override {
        m_book->check();
        valueMember(member, args);
        return m_book->value(m_row, m_column);
    }
    void set(const QString& member, const QVariant& value, const QVariantList& args) override {
        m_book->check();
        valueMember(member, args);
        m_book->setValue(m_row, m_column, value);
    }

private:
    // Value is the default property.
    static void valueMember(const QString& member, const QVariantList& args) {
        if (!member.isEmpty() && !isMember(member, QLatin1StringView("Value")))
            throw failures::unknownMember();
        expectArguments(args, 0);
    }

    std::shared_ptr<CalcWorkbook> m_book;
    qint32 m_row;
    qint32 m_column;
};

class SheetObject final : public CalcObject {
public:
    explicit SheetObject(std::shared_ptr<CalcWorkbook> book) : m_book(std::move(book)) {}

    QVariant get(const QString& member, const QVariantList& args) override {
        m_book->check();
        const RegionalSettings& rs = m_book->settings();
        if (isMember(member, QLatin1StringView("Cells"))) {
            expectArguments(args, 2);
            const qint32 row = position(args[0], m_book->rowCount(), rs);
            const qint32 column = position(args[1], m_book->columnCount(), rs);
            return toVariant(std::make_shared<CellObject>(m_book, row, column));
        }
        if (isMember(member, QLatin1StringView("Columns"))) {
            if (args.size() > 1)
                throw failures::invalidCall();
            std::optional<qint32> column;
            if (!args.isEmpty())
                column = position(args[0], m_book->columnCount(), rs);
            return toVariant(std::make_shared<ColumnsObject>(m_book, column));
        }
        if (isMember(member, QLatin1StringView("Name"))) {
            expectArguments(args, 0);
            return m_book->sheetName();
        }
        throw failures::unknownMember();
    }
    void set(const QString& member, const QVariant& value, const QVariantList& args) override {
        m_book->check();
        if (!isMember(member, QLatin1StringView("Name")))
            throw failures::unknownMember();
        expectArguments(args, 0);
        if (!value.canConvert<QString>())
            throw failures::typeMismatch();
        m_book->setSheetName(value.toString());
    }

private:
    std::shared_ptr<CalcWorkbook> m_book;
};

class WorkbookObject final : public ReadOnlyObject {
public:
    explicit WorkbookObject(std::shared_ptr<CalcWorkbook> book) : m_book(std::move(book)) {}

    QVariant get(const QString& member, const QVariantList& args) override {
        m_book->check();
        if (!isMember(member, QLatin1StringView("ActiveSheet")))
            throw failures::unknownMember();
        expectArguments(args, 0);
        return toVariant(std::make_shared<SheetObject>(m_book));
    }

private:
    std::shared_ptr<CalcWorkbook> m_book;
};

} // namespace

automation::AutomationRef workbookObject(std::shared_ptr<CalcWorkbook> book) {
    return std::make_shared<WorkbookObject>(std::move(book));
}

} // namespace mg::calc
