#include "support/automation/RecordingAutomation.h"

#include <utility>

namespace mg::test {

struct RecordingAutomation::State {
    QList<Call> calls;
    std::function<bool(const Call&)> failMatch;
    std::optional<Failure> failure;
    int live = 0;

    void record(Call call) {
        call.failed = failMatch && failMatch(call);
        calls.append(call);
        if (call.failed)
            throw *failure;
    }
};

class RecordingAutomation::Object final : public automation::AutomationObject {
public:
    Object(std::shared_ptr<State> state, QString name)
        : m_state(std::move(state)), m_name(std::move(name)) {
        ++m_state->live;
    }
    ~Object() override { --m_state->live; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    QVariant get(const QString& member, const QVariantList& args) override {
        return answer(Kind::Get, member, args);
    }

    void set(const QString& member, const QVariant& value, const QVariantList& args) override {
        m_state->record({Kind::Set, m_name, member, args, value, false});
    }

    QVariant call(const QString& member, const QVariantList& args) override {
        return answer(Kind::Call, member, args);
    }

private:
    QVariant answer(Kind kind, const QString& member, const QVariantList& args) {
        const Call call{kind, m_name, member, args, {}, false};
        m_state->record(call);
        return toVariant(std::make_shared<Object>(m_state, call.resultName()));
    }

    std::shared_ptr<State> m_state;
    QString m_name;
};

QString RecordingAutomation::describe(const QVariant& value) {
    if (!value.isValid())
        return QStringLiteral("empty");
    if (automation::AutomationObject::holdsObject(value))
        return QStringLiteral("object");
    const QString type = QString::fromLatin1(value.metaType().name());
    if (value.typeId() == QMetaType::QString)
        return type + QStringLiteral(" \"") + value.toString() + QLatin1Char('"');
    if (value.typeId() == QMetaType::Bool)
        return type + (value.toBool() ? QStringLiteral(" true") : QStringLiteral(" false"));
    return type + QLatin1Char(' ') + value.toString();
}

namespace {
QString argumentList(const QVariantList& args) {
    QStringList parts;
    for (const QVariant& a : args)
        parts << RecordingAutomation::describe(a);
    return QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}
} // namespace

// A get or call as written: the member, then its arguments, which a get
// without any leaves out.
QString RecordingAutomation::Call::memberText() const {
    return member + (kind == Kind::Get && args.isEmpty() ? QString() : argumentList(args));
}

QString RecordingAutomation::Call::resultName() const {
    switch (kind) {
    case Kind::Create:
        return member;
    case Kind::Get:
    case Kind::Call:
        return target + QLatin1Char('.') + memberText();
    case Kind::Set:
        break;
    }
    return {};
}

QString RecordingAutomation::Call::toString() const {
    QString line;
    switch (kind) {
    case Kind::Create:
        line = QStringLiteral("create ") + member;
        break;
    case Kind::Get:
        line = target + QStringLiteral(": get ") + memberText();
        break;
    case Kind::Call:
        line = target + QStringLiteral(": call ") + memberText();
        break;
    case Kind::Set:
        line = target + QStringLiteral(": set ") +
               (member.isEmpty() ? QString() : member + QLatin1Char(' ')) +
               (args.isEmpty() ? QString() : argumentList(args) + QLatin1Char(' ')) +
               QStringLiteral("= ") + describe(value);
        break;
    }
    return failed ? line + QStringLiteral(" -> failed") : line;
}

RecordingAutomation::RecordingAutomation() : m_state(std::make_shared<State>()) {
    automation::AutomationFactory::setCreator(
        [state = m_state](const QString& programId) -> automation::AutomationRef {
            const Call call{Kind::Create, {}, programId, {}, {}, false};
            state->record(call);
            return std::make_shared<Object>(state, call.resultName());
        });
}

RecordingAutomation::~RecordingAutomation() {
    automation::AutomationFactory::setCreator({});
}

QStringList RecordingAutomation::transcript() const {
    QStringList lines;
    for (const Call& c : m_state->calls)
        lines << c.toString();
    return lines;
}

void RecordingAutomation::clear() {
    m_state->calls.clear();
}

void RecordingAutomation::failWhen(std::function<bool(const Call&)> match, const Failure& failure) {
    m_state->failMatch = std::move(match);
    m_state->failure = failure;
}

int RecordingAutomation::liveObjects() const {
    return m_state->live;
}

} // namespace mg::test
