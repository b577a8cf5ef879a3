// A late-bound automation object: its members are reached by name at run
// time, with variant arguments, the way a script drives a spreadsheet
// application. Objects are shared: whoever holds one keeps it (and the
// application behind it) alive, and the last holder to let go releases it.
//
// Argument and result variants keep their exact types: a qint16 and a qint32
// are different arguments, as they are to the application. An object result
// travels as a variant holding an AutomationRef.
#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

namespace mg::automation {

class AutomationObject;
using AutomationRef = std::shared_ptr<AutomationObject>;

class AutomationObject {
public:
    virtual ~AutomationObject() = default;

    // Reads a property, or runs a member for its result: an application may
    // offer a name as either, so a reader need not know which.
    virtual QVariant get(const QString& member, const QVariantList& args = {}) = 0;

    // Assigns a property; an empty member assigns the object's default property.
    virtual void set(const QString& member, const QVariant& value,
                     const QVariantList& args = {}) = 0;

    // Runs a method (its result may be empty).
    virtual QVariant call(const QString& member, const QVariantList& args = {}) = 0;

    // get() and call() for members that give an object; they raise "Object
    // required" for any other result and "Object variable not set" for none.
    AutomationRef getObject(const QString& member, const QVariantList& args = {});
    AutomationRef callObject(const QString& member, const QVariantList& args = {});

    static QVariant toVariant(const AutomationRef& object);
    static bool holdsObject(const QVariant& value);
    // The object a variant holds; raises as getObject() does.
    static AutomationRef objectOf(const QVariant& value);
};

} // namespace mg::automation

Q_DECLARE_METATYPE(mg::automation::AutomationRef)
