// The LibreOffice backend of "Excel.Application". UNO stays inside this file:
// its headers, its defines and its types.
#include "CalcApplication.h"

#include "AutomationFailures.h"
#include "Failure.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QHash>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/reflection/InvocationTargetException.hpp>
#include <com/sun/star/reflection/XIdlClass.hpp>
#include <com/sun/star/reflection/XIdlField2.hpp>
#include <com/sun/star/reflection/XIdlMethod.hpp>
#include <com/sun/star/reflection/XIdlReflection.hpp>
#include <com/sun/star/reflection/theCoreReflection.hpp>
#include <com/sun/star/script/XDefaultProperty.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <map>
#include <optional>
#include <rtl/bootstrap.hxx>
#include <rtl/ustring.hxx>
#include <utility>
#include <vector>

namespace mg {

using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
using rtl::OUString;

namespace {

Q_LOGGING_CATEGORY(lcCalc, "mg.automation.calc")

// A starting office needs a few seconds, a first start on a new profile longer.
constexpr int kStartTimeoutMs = 60000;
constexpr int kConnectPollMs = 100;

QString toQString(const OUString& s) {
    return QString(reinterpret_cast<const QChar*>(s.getStr()), s.getLength());
}

OUString toOUString(const QString& s) {
    return OUString(reinterpret_cast<const sal_Unicode*>(s.utf16()),
                    static_cast<sal_Int32>(s.size()));
}

QString sourceName() {
    return QStringLiteral("LibreOffice Calc");
}

// Where to find the office and how to ask it for a connection.
struct OfficeSettings {
    QString program;
    QString pipe;
    QString profile;

    static OfficeSettings fromEnvironment() {
        OfficeSettings s;
        s.program = qEnvironmentVariable("MARROWGATE_OFFICE");
        if (s.program.isEmpty()) {
            s.program = QStandardPaths::findExecutable(QStringLiteral("soffice"));
            if (s.program.isEmpty())
                s.program = QStringLiteral(MG_LIBREOFFICE_PROGRAM_DIR "/soffice");
        }
        s.pipe = qEnvironmentVariable("MARROWGATE_OFFICE_PIPE", QStringLiteral("marrowgate"));
        s.profile = qEnvironmentVariable("MARROWGATE_OFFICE_PROFILE");
        return s;
    }

    QString connectUrl() const {
        return QStringLiteral("uno:pipe,name=") + pipe +
               QStringLiteral(";urp;StarOffice.ComponentContext");
    }

    QStringList startArguments() const {
        // No --headless: the user is to see and keep the spreadsheet. No
        // default window either: the export opens its own document.
        QStringList args{QStringLiteral("--nologo"), QStringLiteral("--nodefault"),
                         QStringLiteral("--accept=pipe,name=") + pipe + QStringLiteral(";urp;")};
        if (!profile.isEmpty()) // the office wants an absolute file URL
            args << QStringLiteral("-env:UserInstallation=") +
                        QUrl::fromLocalFile(QDir(profile).absolutePath())
                            .toString(QUrl::FullyEncoded);
        return args;
    }
};

[[noreturn]] void cannotCreate(const QString& why) {
    qCWarning(lcCalc).noquote() << "cannot reach LibreOffice Calc:" << why;
    throw failures::cannotCreateObject();
}

// The members of one interface type, looked up once: by name, case-insensitively.
struct Members {
    QHash<QString, Reference<css::reflection::XIdlMethod>> methods;
    QHash<QString, Reference<css::reflection::XIdlField2>> fields;
    std::optional<QString> defaultProperty;
};

// A UNO failure as the automation failure the caller reports.
[[noreturn]] void rethrowUnoFailure() {
    try {
        throw;
    } catch (const Failure&) {
        throw;
    } catch (const css::lang::DisposedException&) {
        throw failures::serverUnavailable();
    } catch (const css::reflection::InvocationTargetException& e) {
        if (e.TargetException.isExtractableTo(cppu::UnoType<css::lang::DisposedException>::get()))
            throw failures::serverUnavailable();
        css::uno::Exception inner;
        QString message = toQString(e.Message);
        if (e.TargetException >>= inner)
            message = toQString(inner.Message);
        throw failures::automationError(sourceName(), message);
    } catch (const css::uno::Exception& e) {
        throw failures::automationError(sourceName(), toQString(e.Message));
    }
}

} // namespace

// One connection to the office: the bridge, the desktop and what the objects
// of one application share. It lives as long as any of its objects.
class CalcSession : public std::enable_shared_from_this<CalcSession> {
public:
    static std::shared_ptr<CalcSession> connect();
    ~CalcSession();
    CalcSession(const CalcSession&) = delete;
    CalcSession& operator=(const CalcSession&) = delete;

    Members& membersOf(const Any& object);
    QString defaultProperty(const Any& object);
    QVariant toVariant(const Any& value);
    static Any toAny(const QVariant& value);

    AutomationRef addWorkbook();
    bool visible() const { return m_visible; }
    void setVisible(bool visible);

private:
    explicit CalcSession(const Reference<css::uno::XComponentContext>& local) : m_local(local) {}
    void open(const OfficeSettings& settings);

    Reference<css::uno::XComponentContext> m_local;
    Reference<css::frame::XDesktop2> m_desktop;
    Reference<css::reflection::XIdlReflection> m_reflection;
    std::map<OUString, Members> m_members;               // by interface type name
    std::vector<Reference<css::frame::XFrame>> m_frames; // the windows this application opened
    bool m_visible = false;
};

namespace {

// An object of the office, its members called by name through the core
// reflection.
class UnoObject final : public AutomationObject {
public:
    UnoObject(std::shared_ptr<CalcSession> session, const Any& object)
        : m_session(std::move(session)), m_object(object) {}

    const Any& object() const { return m_object; }

    QVariant get(const QString& member, const QVariantList& args) override {
        try {
            const QString name = member.isEmpty() ? m_session->defaultProperty(m_object) : member;
            const Members& members = m_session->membersOf(m_object);
            const QString key = name.toLower();
            if (args.isEmpty()) {
                if (const auto field = members.fields.value(key); field.is())
                    return m_session->toVariant(field->get(m_object));
            }
            if (const auto method = members.methods.value(key); method.is())
                return invoke(method, args);
            // Some properties are a getter and a setter (a sheet's Name).
            if (const auto getter = members.methods.value(QStringLiteral("get") + key); getter.is())
                return invoke(getter, args);
            throw failures::unknownMember();
        } catch (...) {
            rethrowUnoFailure();
        }
    }

    void set(const QString& member, const QVariant& value, const QVariantList& args) override {
        try {
            const QString name = member.isEmpty() ? m_session->defaultProperty(m_object) : member;
            const Members& members = m_session->membersOf(m_object);
            const QString key = name.toLower();
            if (const auto field = members.fields.value(key); field.is() && args.isEmpty()) {
                Any target = m_object;
                field->set(target, CalcSession::toAny(value));
                return;
            }
            if (const auto setter = members.methods.value(QStringLiteral("set") + key);
                setter.is()) {
                invoke(setter, QVariantList(args) << value);
                return;
            }
            throw failures::unknownMember();
        } catch (...) {
            rethrowUnoFailure();
        }
    }

    QVariant call(const QString& member, const QVariantList& args) override {
        return get(member, args);
    }

private:
    QVariant invoke(const Reference<css::reflection::XIdlMethod>& method,
                    const QVariantList& args) {
        // Optional parameters left out go as empty values, which the object
        // model reads as "missing" (Columns() is every column).
        const sal_Int32 count = method->getParameterInfos().getLength();
        if (args.size() > count)
            throw failures::invalidCall();
        Sequence<Any> params(count);
        for (qsizetype i = 0; i < args.size(); ++i)
            params.getArray()[i] = CalcSession::toAny(args.at(i));
        return m_session->toVariant(method->invoke(m_object, params));
    }

    std::shared_ptr<CalcSession> m_session;
    Any m_object;
};

class CalcWorkbooks final : public AutomationObject {
public:
    explicit CalcWorkbooks(std::shared_ptr<CalcSession> session) : m_session(std::move(session)) {}

    QVariant get(const QString& member, const QVariantList& args) override {
        if (member.compare(QStringLiteral("Add"), Qt::CaseInsensitive) != 0)
            throw failures::unknownMember();
        if (!args.isEmpty()) // no templates: a workbook is always a new, empty one
            throw failures::invalidCall();
        return toVariant(m_session->addWorkbook());
    }

    void set(const QString&, const QVariant&, const QVariantList&) override {
        throw failures::unknownMember();
    }

    QVariant call(const QString& member, const QVariantList& args) override {
        return get(member, args);
    }

private:
    std::shared_ptr<CalcSession> m_session;
};

} // namespace

std::shared_ptr<CalcSession> CalcSession::connect() {
    if (qEnvironmentVariableIsEmpty("URE_BOOTSTRAP"))
        rtl::Bootstrap::set(
            OUString("URE_BOOTSTRAP"),
            OUString::createFromAscii("vnd.sun.star.pathname:" MG_LIBREOFFICE_PROGRAM_DIR
                                      "/fundamentalrc"));
    Reference<css::uno::XComponentContext> local;
    try {
        local = cppu::defaultBootstrap_InitialComponentContext();
    } catch (const cppu::BootstrapException& e) { // not a uno::Exception
        cannotCreate(QStringLiteral("UNO could not start: ") + toQString(e.getMessage()));
    } catch (const css::uno::Exception& e) {
        cannotCreate(QStringLiteral("UNO could not start: ") + toQString(e.Message));
    }
    std::shared_ptr<CalcSession> session(new CalcSession(local));
    session->open(OfficeSettings::fromEnvironment());
    return session;
}

void CalcSession::open(const OfficeSettings& settings) {
    const OUString url = toOUString(settings.connectUrl());
    Reference<css::uno::XComponentContext> remote;
    try {
        const auto resolver = css::bridge::UnoUrlResolver::create(m_local);
        const auto tryConnect = [&] {
            try {
                remote.set(resolver->resolve(url), UNO_QUERY);
            } catch (const css::connection::NoConnectException&) {
            }
            return remote.is();
        };
        if (!tryConnect()) {
            QProcess office;
            office.setProgram(settings.program);
            office.setArguments(settings.startArguments());
            // An office inheriting our output would keep whoever reads it waiting.
            office.setStandardInputFile(QProcess::nullDevice());
            office.setStandardOutputFile(QProcess::nullDevice());
            office.setStandardErrorFile(QProcess::nullDevice());
            if (!office.startDetached())
                cannotCreate(QStringLiteral("%1 could not be started").arg(settings.program));
            qCInfo(lcCalc).noquote()
                << "started" << settings.program << office.arguments().join(QLatin1Char(' '));
            const QDeadlineTimer deadline(kStartTimeoutMs);
            while (!tryConnect()) {
                if (deadline.hasExpired())
                    cannotCreate(QStringLiteral("no office accepted on the pipe %1 within %2 s")
                                     .arg(settings.pipe)
                                     .arg(kStartTimeoutMs / 1000));
                QThread::msleep(kConnectPollMs);
            }
        }
        m_desktop = css::frame::Desktop::create(remote);
        m_reflection = css::reflection::theCoreReflection::get(m_local);
    } catch (const Failure&) {
        throw;
    } catch (const css::uno::Exception& e) {
        cannotCreate(toQString(e.Message));
    }
}

CalcSession::~CalcSession() {
    // Let go of every remote object before the local context that bridges
    // them goes away.
    m_frames.clear();
    m_members.clear();
    m_desktop.clear();
    m_reflection.clear();
    try {
        Reference<css::lang::XComponent>(m_local, UNO_QUERY_THROW)->dispose();
    } catch (const css::uno::Exception& e) {
        qCWarning(lcCalc).noquote() << "closing the UNO context:" << toQString(e.Message);
    }
}

Members& CalcSession::membersOf(const Any& object) {
    const OUString typeName = object.getValueTypeName();
    if (const auto found = m_members.find(typeName); found != m_members.end())
        return found->second;
    if (object.getValueTypeClass() != css::uno::TypeClass_INTERFACE)
        throw failures::objectRequired();
    const auto type = m_reflection->forName(typeName);
    if (!type.is())
        throw failures::unknownMember();
    Members members;
    // The lists include what the interface inherits.
    for (const auto& method : type->getMethods())
        members.methods.insert(toQString(method->getName()).toLower(), method);
    for (const auto& field : type->getFields())
        members.fields.insert(toQString(field->getName()).toLower(),
                              Reference<css::reflection::XIdlField2>(field, UNO_QUERY_THROW));
    return m_members.emplace(typeName, std::move(members)).first->second;
}

QString CalcSession::defaultProperty(const Any& object) {
    Members& members = membersOf(object);
    if (!members.defaultProperty) {
        const Reference<css::script::XDefaultProperty> dp(object, UNO_QUERY);
        members.defaultProperty = dp.is() ? toQString(dp->getDefaultPropertyName()) : QString();
    }
    if (members.defaultProperty->isEmpty())
        throw failures::unknownMember();
    return *members.defaultProperty;
}

QVariant CalcSession::toVariant(const Any& value) {
    using css::uno::TypeClass;
    switch (value.getValueTypeClass()) {
    case TypeClass::TypeClass_VOID:
        return {};
    case TypeClass::TypeClass_BOOLEAN:
        return QVariant(value.get<bool>());
    case TypeClass::TypeClass_BYTE:
        return QVariant::fromValue(static_cast<qint16>(value.get<sal_Int8>()));
    case TypeClass::TypeClass_SHORT:
        return QVariant::fromValue(static_cast<qint16>(value.get<sal_Int16>()));
    case TypeClass::TypeClass_UNSIGNED_SHORT:
        // Any::get has no unsigned short: UNO would confuse it with a character.
        return QVariant::fromValue(*static_cast<const quint16*>(value.getValue()));
    case TypeClass::TypeClass_LONG:
        return QVariant::fromValue(static_cast<qint32>(value.get<sal_Int32>()));
    case TypeClass::TypeClass_UNSIGNED_LONG:
        return QVariant::fromValue(static_cast<quint32>(value.get<sal_uInt32>()));
    case TypeClass::TypeClass_HYPER:
        return QVariant::fromValue(static_cast<qint64>(value.get<sal_Int64>()));
    case TypeClass::TypeClass_UNSIGNED_HYPER:
        return QVariant::fromValue(static_cast<quint64>(value.get<sal_uInt64>()));
    case TypeClass::TypeClass_FLOAT:
        return QVariant(static_cast<double>(value.get<float>()));
    case TypeClass::TypeClass_DOUBLE:
        return QVariant(value.get<double>());
    case TypeClass::TypeClass_STRING:
        return QVariant(toQString(value.get<OUString>()));
    case TypeClass::TypeClass_INTERFACE: {
        // Tested here rather than by a query, which would cost a call to the office.
        if (*static_cast<css::uno::XInterface* const*>(value.getValue()) == nullptr)
            return AutomationObject::toVariant(nullptr);
        return AutomationObject::toVariant(std::make_shared<UnoObject>(shared_from_this(), value));
    }
    default:
        qCWarning(lcCalc).noquote()
            << "a result of type" << toQString(value.getValueTypeName()) << "is not passed on";
        return {};
    }
}

Any CalcSession::toAny(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::Bool:
        return Any(value.toBool());
    case QMetaType::Short:
        return Any(static_cast<sal_Int16>(value.value<qint16>()));
    case QMetaType::Int:
        return Any(static_cast<sal_Int32>(value.toInt()));
    case QMetaType::LongLong:
        return Any(static_cast<sal_Int64>(value.toLongLong()));
    case QMetaType::Double:
        return Any(value.toDouble());
    case QMetaType::QString:
        return Any(toOUString(value.toString()));
    default:
        if (AutomationObject::holdsObject(value)) {
            const auto object = value.value<AutomationRef>();
            if (!object)
                return Any(Reference<css::uno::XInterface>());
            if (const auto* uno = dynamic_cast<const UnoObject*>(object.get()))
                return uno->object();
        }
        throw failures::typeMismatch();
    }
}

AutomationRef CalcSession::addWorkbook() {
    try {
        // Opened visible: a document loaded hidden and shown later comes up
        // without its menus and toolbars.
        const auto document = m_desktop->loadComponentFromURL(OUString("private:factory/scalc"),
                                                              OUString("_blank"), 0, {});
        const Reference<css::frame::XModel> model(document, UNO_QUERY_THROW);
        const auto frame = model->getCurrentController()->getFrame();
        m_frames.push_back(frame);

        // The workbook as Calc's Excel-compatible object model sees it.
        const Reference<css::lang::XMultiServiceFactory> factory(document, UNO_QUERY_THROW);
        const auto globals = factory->createInstance(OUString("ooo.vba.VBAGlobals"));
        if (!globals.is())
            throw failures::automationError(sourceName(),
                                            QStringLiteral("no Excel-compatible object model"));
        const Any excel = globals->queryInterface(
            css::uno::Type(css::uno::TypeClass_INTERFACE, OUString("ooo.vba.excel.XGlobals")));
        UnoObject globalsObject(shared_from_this(), excel);
        return globalsObject.getObject(QStringLiteral("ThisWorkbook"));
    } catch (...) {
        rethrowUnoFailure();
    }
}

void CalcSession::setVisible(bool visible) {
    m_visible = visible;
    for (const auto& frame : m_frames) {
        try {
            if (const auto window = frame->getContainerWindow(); window.is())
                window->setVisible(visible);
        } catch (const css::lang::DisposedException&) {
            // The user closed that window already.
        }
    }
}

AutomationRef CalcApplication::create() {
    return std::make_shared<CalcApplication>(CalcSession::connect());
}

CalcApplication::CalcApplication(std::shared_ptr<CalcSession> session)
    : m_session(std::move(session)) {}

CalcApplication::~CalcApplication() = default;

QVariant CalcApplication::get(const QString& member, const QVariantList& args) {
    if (args.isEmpty()) {
        if (member.compare(QStringLiteral("Workbooks"), Qt::CaseInsensitive) == 0)
            return toVariant(std::make_shared<CalcWorkbooks>(m_session));
        if (member.compare(QStringLiteral("Visible"), Qt::CaseInsensitive) == 0)
            return m_session->visible();
    }
    throw failures::unknownMember();
}

void CalcApplication::set(const QString& member, const QVariant& value, const QVariantList& args) {
    if (!args.isEmpty() || member.compare(QStringLiteral("Visible"), Qt::CaseInsensitive) != 0)
        throw failures::unknownMember();
    if (!value.canConvert<bool>())
        throw failures::typeMismatch();
    try {
        m_session->setVisible(value.toBool());
    } catch (...) {
        rethrowUnoFailure();
    }
}

QVariant CalcApplication::call(const QString& member, const QVariantList& args) {
    return get(member, args);
}

} // namespace mg
