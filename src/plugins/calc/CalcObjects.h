// The automation objects of a workbook, each a small adapter onto Calc's own
// API that answers its members by name, case-insensitively, as Excel does:
//   a workbook  ActiveSheet (get)
//   a sheet     Cells(row, column) (get), Columns(column) and Columns() (get),
//               Name (get/set)
//   a cell      Value (get/set), also its default property
//   columns     AutoFit (call)
// Unknown members raise "Object doesn't support this property or method";
// a wrong number of arguments "Invalid procedure call or argument"; an
// argument of a type that is no number "Type mismatch"; a row or column
// outside the sheet "Application-defined or object-defined error".
#pragma once

#include "platform/automation/AutomationObject.h"

#include <QLatin1StringView>
#include <QString>
#include <memory>

namespace mg::calc {

inline bool isMember(const QString& member, QLatin1StringView name) {
    return member.compare(name, Qt::CaseInsensitive) == 0;
}

// Running a member gives what reading it gives (Excel's properties may be
// called like methods); an object with methods of its own overrides call.
class CalcObject : public automation::AutomationObject {
public:
    QVariant call(const QString& member, const QVariantList& args) override {
        return get(member, args);
    }
};

// Members that only give something are neither assigned nor run with arguments.
class ReadOnlyObject : public CalcObject {
public:
    void set(const QString&, const QVariant&, const QVariantList&) override;
};

class CalcWorkbook;

automation::AutomationRef workbookObject(std::shared_ptr<CalcWorkbook> book);

} // namespace mg::calc
