// "Excel.Application" on this platform: LibreOffice Calc, driven over UNO.
//
// Creating it reaches the user's office: the one already running when it
// accepts connections on our pipe; otherwise the office program is run with a
// request to accept on that pipe, which a running office of the same profile
// takes over (the program then exits at once), or which starts a new, visible
// office on that profile. Creation waits only for the connection.
//
// Members, called by name (case does not matter, as in Excel):
//   application  Workbooks (get), Visible (get/set)
//   Workbooks    Add (call/get): a new, unsaved spreadsheet in its own window
//   a workbook   Calc's Excel-compatible object model (ActiveSheet, Cells,
//                Columns, AutoFit, Value, ...), reached through the core
//                reflection by member name; values written to Value are read
//                as if typed.
// Documents stay open, unsaved and under the user's control when the objects
// are released.
//
// Environment (tests use these to drive an office of their own):
//   MARROWGATE_OFFICE          program run when no office answers
//                              (default: soffice, from PATH or LibreOffice's folder)
//   MARROWGATE_OFFICE_PIPE     name of the pipe the office accepts on (default: marrowgate)
//   MARROWGATE_OFFICE_PROFILE  profile folder of the office (default: the user's own)
#pragma once

#include "AutomationObject.h"

#include <memory>

namespace mg {

class CalcSession;

class CalcApplication final : public AutomationObject {
public:
    // Connects to the office; raises "ActiveX component can't create object"
    // when no office can be reached.
    static AutomationRef create();

    explicit CalcApplication(std::shared_ptr<CalcSession> session);
    ~CalcApplication() override;

    QVariant get(const QString& member, const QVariantList& args = {}) override;
    void set(const QString& member, const QVariant& value, const QVariantList& args = {}) override;
    QVariant call(const QString& member, const QVariantList& args = {}) override;

private:
    std::shared_ptr<CalcSession> m_session;
};

} // namespace mg
