#include "plugins/calc/CalcSession.h"

#include "platform/automation/AutomationFailures.h"
#include "plugins/calc/CalcLog.h"
#include "plugins/calc/OfficeProcess.h"
#include "plugins/calc/UnoSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <com/sun/star/bridge/BridgeFactory.hpp>
#include <com/sun/star/connection/Connector.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

namespace mg::calc {

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
using rtl::OUString;

namespace {

// A starting office needs a few seconds, a first start on a new profile longer.
constexpr int kStartTimeoutMs = 60000;
constexpr int kConnectPollMs = 100;

[[noreturn]] void cannotCreate(const QString& why) {
    qCWarning(lcCalc).noquote() << "cannot reach LibreOffice Calc:" << why;
    throw failures::cannotCreateObject();
}

// The office's messages end in the place of its source that raised them.
QString officeMessage(const OUString& message) {
    static const QRegularExpression place(QStringLiteral("\\s*\\bat \\S+:\\d+\\s*$"));
    return toQString(message).remove(place);
}

// UNO's own side of the process: loaded once and kept, since every export
// would otherwise load the type registries again. It goes when the
// application object does.
Reference<css::uno::XComponentContext> localContext() {
    static Reference<css::uno::XComponentContext>* context = nullptr;
    if (context)
        return *context;
    try {
        context = new Reference<css::uno::XComponentContext>(bootstrapContext());
    } catch (const cppu::BootstrapException& e) { // not a uno::Exception
        cannotCreate(QStringLiteral("UNO could not start: ") + toQString(e.getMessage()));
    } catch (const css::uno::Exception& e) {
        cannotCreate(QStringLiteral("UNO could not start: ") + toQString(e.Message));
    }
    if (QCoreApplication::instance()) {
        qAddPostRoutine([] {
            try {
                Reference<css::lang::XComponent>(*context, UNO_QUERY_THROW)->dispose();
            } catch (const css::uno::Exception&) {
            }
            delete context;
            context = nullptr;
        });
    }
    return *context;
}

// Lets the window's events run for a while; false when the program is
// closing, which ends every event loop and keeps new ones from running.
bool pause(int ms) {
    if (!QCoreApplication::instance()) {
        QThread::msleep(static_cast<unsigned long>(ms));
        return true;
    }
    constexpr int kTimeUp = 1;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, [&loop] { loop.exit(kTimeUp); });
    return loop.exec() == kTimeUp;
}

} // namespace

CalcSession::CalcSession(const RegionalSettings& settings) : m_settings(settings) {}

std::shared_ptr<CalcSession> CalcSession::connect(const RegionalSettings& settings) {
    // An export that starts while another runs (from one of its yields)
    // shares its connection. Two connections of one process to one office
    // share the office's objects (UNO keeps one proxy per object and
    // process): the second would hold none of its own, and the office ends
    // such a connection at once.
    static std::weak_ptr<CalcSession> running;
    const OfficeProcess office = OfficeProcess::fromEnvironment();
    if (auto session = running.lock();
        session && !session->isGone() && session->m_pipe == office.pipe)
        return session;
    std::shared_ptr<CalcSession> session(new CalcSession(settings));
    session->open(office);
    running = session;
    return session;
}

void CalcSession::open(const OfficeProcess& office) {
    m_pipe = office.pipe;
    const Reference<css::uno::XComponentContext> local = localContext();
    try {
        const auto connector = css::connection::Connector::create(local);
        const auto bridges = css::bridge::BridgeFactory::create(local);
        const OUString description = toOUString(office.connectionDescription());
        QElapsedTimer waited;
        waited.start();
        if (!attach(connector, bridges, description)) {
            if (!office.start())
                cannotCreate(QStringLiteral("%1 could not be started").arg(office.program));
            const QDeadlineTimer deadline(kStartTimeoutMs);
            while (!attach(connector, bridges, description)) {
                if (deadline.hasExpired())
                    cannotCreate(QStringLiteral("no office accepted on the pipe %1 within %2 s")
                                     .arg(office.pipe)
                                     .arg(kStartTimeoutMs / 1000));
                if (!pause(kConnectPollMs))
                    cannotCreate(QStringLiteral("the program is closing"));
            }
            qCInfo(lcCalc) << "the office accepted after" << waited.elapsed() << "ms";
        }
    } catch (const Failure&) {
        throw;
    } catch (const css::uno::Exception& e) {
        cannotCreate(officeMessage(e.Message));
    }
}

bool CalcSession::attach(const Reference<css::connection::XConnector>& connector,
                         const Reference<css::bridge::XBridgeFactory2>& bridges,
                         const OUString& description) {
    Reference<css::connection::XConnection> connection;
    try {
        connection = connector->connect(description);
    } catch (const css::connection::NoConnectException&) {
        return false;
    }
    try {
        m_gone = std::make_shared<std::atomic<bool>>(false);
        m_bridge = withBrokenPipesBlocked([&] {
            return bridges->createBridge(OUString(), OUString("urp"), connection, nullptr);
        });
        Reference<css::lang::XComponent>(m_bridge, UNO_QUERY_THROW)
            ->addEventListener(new GoneListener(m_gone));
        // Kept: the office ends a connection through which it lends nothing.
        m_remote.set(m_bridge->getInstance(OUString("StarOffice.ComponentContext")),
                     UNO_QUERY_THROW);
        m_desktop = css::frame::Desktop::create(m_remote);
        return true;
    } catch (const css::uno::RuntimeException& e) {
        // An office that ended a moment ago may still have taken the
        // connection, and then drops it: as if it had not answered.
        qCInfo(lcCalc).noquote() << "the office dropped the connection:"
                                 << officeMessage(e.Message);
        m_desktop.clear();
        m_remote.clear();
        if (m_bridge.is()) {
            try {
                Reference<css::lang::XComponent>(m_bridge, UNO_QUERY_THROW)->dispose();
            } catch (const css::uno::Exception&) {
            }
        }
        m_bridge.clear();
        return false;
    }
}

CalcSession::~CalcSession() {
    // Every remote object goes before the bridge that carries them.
    m_frames.clear();
    m_desktop.clear();
    m_remote.clear();
    if (!m_bridge.is())
        return;
    try {
        Reference<css::lang::XComponent>(m_bridge, UNO_QUERY_THROW)->dispose();
    } catch (const css::uno::Exception& e) {
        qCWarning(lcCalc).noquote() << "closing the connection:" << officeMessage(e.Message);
    }
}

void CalcSession::checkConnection() const {
    if (isGone())
        throw failures::serverUnavailable();
}

bool CalcSession::answers() {
    if (isGone())
        return false;
    try {
        m_desktop->getCurrentFrame();
        return true;
    } catch (const css::uno::Exception&) {
        markGone();
        return false;
    }
}

void CalcSession::addWindow(const Reference<css::frame::XFrame>& frame) {
    m_frames.push_back(frame);
}

void CalcSession::setVisible(bool visible) {
    checkConnection();
    m_visible = visible;
    for (const auto& frame : m_frames) {
        try {
            if (const auto window = frame->getContainerWindow(); window.is())
                window->setVisible(visible);
        } catch (const css::lang::DisposedException&) {
            // The user closed that window already, unless the office is gone.
            if (!answers())
                break;
        }
    }
    checkConnection();
}

void rethrowAsFailure(CalcSession& session, bool documentClosed) {
    try {
        throw;
    } catch (const Failure&) {
        throw;
    } catch (const css::lang::DisposedException& e) {
        qCDebug(lcCalc).noquote() << "disposed:" << officeMessage(e.Message);
        if (session.isGone() || (!documentClosed && !session.answers()))
            throw failures::serverUnavailable();
        // The office lives on, but not the object called: its document went.
        throw failures::objectDisconnected(sourceName());
    } catch (const css::uno::RuntimeException& e) {
        qCDebug(lcCalc).noquote() << "the office failed:" << officeMessage(e.Message);
        // A dead connection shows as any run-time failure; so does a call on
        // a closed document.
        if (session.isGone() || (!documentClosed && !session.answers()))
            throw failures::serverUnavailable();
        if (documentClosed)
            throw failures::objectDisconnected(sourceName());
        throw failures::automationError(sourceName(), officeMessage(e.Message));
    } catch (const css::uno::Exception& e) {
        throw failures::automationError(sourceName(), officeMessage(e.Message));
    }
}

} // namespace mg::calc
