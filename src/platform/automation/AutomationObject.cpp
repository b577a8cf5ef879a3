#include "platform/automation/AutomationObject.h"

#include "base/Failure.h"
#include "platform/automation/AutomationFailures.h"

namespace mg::automation {

AutomationRef AutomationObject::getObject(const QString& member, const QVariantList& args) {
    return objectOf(get(member, args));
}

AutomationRef AutomationObject::callObject(const QString& member, const QVariantList& args) {
    return objectOf(call(member, args));
}

QVariant AutomationObject::toVariant(const AutomationRef& object) {
    return QVariant::fromValue(object);
}

bool AutomationObject::holdsObject(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<AutomationRef>();
}

AutomationRef AutomationObject::objectOf(const QVariant& value) {
    if (!holdsObject(value))
        throw failures::objectRequired();
    AutomationRef object = value.value<AutomationRef>();
    if (!object)
        throw failures::objectNotSet();
    return object;
}

} // namespace mg::automation
