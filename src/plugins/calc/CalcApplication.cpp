#include "plugins/calc/CalcApplication.h"

#include "platform/automation/AutomationFailures.h"
#include "plugins/calc/CalcObjects.h"
#include "plugins/calc/CalcSession.h"
#include "plugins/calc/CalcWorkbook.h"

#include <utility>

namespace mg::calc {
namespace {

class WorkbooksObject final : public ReadOnlyObject {
public:
    explicit WorkbooksObject(std::shared_ptr<CalcSession> session)
        : m_session(std::move(session)) {}

    QVariant get(const QString& member, const QVariantList& args) override {
        m_session->checkConnection();
        if (!isMember(member, QLatin1StringView("Add")))
            throw failures::unknownMember();
        if (!args.isEmpty()) // no templates: a workbook is always a new, empty one
            throw failures::invalidCall();
        return toVariant(workbookObject(CalcWorkbook::open(m_session)));
    }

private:
    std::shared_ptr<CalcSession> m_session;
};

class ApplicationObject final : public CalcObject {
public:
    explicit ApplicationObject(std::shared_ptr<CalcSession> session)
        : m_session(std::move(session)) {}

    QVariant get(const QString& member, const QVariantList& args) override {
        m_session->checkConnection();
        if (args.isEmpty()) {
            if (isMember(member, QLatin1StringView("Workbooks")))
                return toVariant(std::make_shared<WorkbooksObject>(m_session));
            if (isMember(member, QLatin1StringView("Visible")))
                return m_session->visible();
        }
        throw failures::unknownMember();
    }
    void set(const QString& member, const QVariant& value, const QVariantList& args) override {
        m_session->checkConnection();
        if (!args.isEmpty() || !isMember(member, QLatin1StringView("Visible")))
            throw failures::unknownMember();
        if (!value.canConvert<bool>())
            throw failures::typeMismatch();
        try {
            m_session->setVisible(value.toBool());
        } catch (...) {
            rethrowAsFailure(*m_session);
        }
    }

private:
    std::shared_ptr<CalcSession> m_session;
};

} // namespace

automation::AutomationRef createApplication(const RegionalSettings& settings) {
    return std::make_shared<ApplicationObject>(CalcSession::connect(settings));
}

} // namespace mg::calc
