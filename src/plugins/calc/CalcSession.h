// One connection to the office: the bridge, its desktop, and what the
// objects of an "Excel.Application" share. It lives as long as any of its
// objects; applications created while one lives share its connection. Creating it reaches the
// user's office: the one already accepting on our pipe; otherwise the office program is run with a
// request to accept there, which a running office of the same profile takes over, or which starts a
// new, visible office. The wait for the connection keeps the window's events going, so the window
// paints and answers meanwhile.
#pragma once

#include "base/Conversions.h"
#include "plugins/calc/OfficeProcess.h"

#include <atomic>
#include <com/sun/star/bridge/XBridge.hpp>
#include <com/sun/star/bridge/XBridgeFactory2.hpp>
#include <com/sun/star/connection/XConnector.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/uno/Reference.hxx>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <memory>
#include <vector>

namespace mg::calc {

class CalcSession {
public:
    // Raises "ActiveX component can't create object" when no office can be reached.
    static std::shared_ptr<CalcSession> connect(const RegionalSettings& settings);
    ~CalcSession();
    CalcSession(const CalcSession&) = delete;
    CalcSession& operator=(const CalcSession&) = delete;

    const RegionalSettings& settings() const { return m_settings; }
    const css::uno::Reference<css::frame::XDesktop2>& desktop() const { return m_desktop; }

    // The connection ended: the office was closed, crashed or was killed.
    // The bridge says so from a thread of its own, and a call may fail before
    // it has: whoever finds out first marks it.
    bool isGone() const { return *m_gone; }
    void markGone() { *m_gone = true; }
    // Raises serverUnavailable once the connection has ended.
    void checkConnection() const;
    // Whether the office still answers a call; asked only after a failure
    // that may come from a dead connection.
    bool answers();

    // The windows of the workbooks this application opened.
    void addWindow(const css::uno::Reference<css::frame::XFrame>& frame);
    bool visible() const { return m_visible; }
    void setVisible(bool visible);

private:
    explicit CalcSession(const RegionalSettings& settings);
    void open(const OfficeProcess& office);
    // Connects over the pipe; false when no office takes the connection.
    bool attach(const css::uno::Reference<css::connection::XConnector>& connector,
                const css::uno::Reference<css::bridge::XBridgeFactory2>& bridges,
                const rtl::OUString& description);

    RegionalSettings m_settings;
    QString m_pipe;
    css::uno::Reference<css::bridge::XBridge> m_bridge;
    css::uno::Reference<css::uno::XComponentContext> m_remote;
    css::uno::Reference<css::frame::XDesktop2> m_desktop;
    std::vector<css::uno::Reference<css::frame::XFrame>> m_frames;
    std::shared_ptr<std::atomic<bool>> m_gone = std::make_shared<std::atomic<bool>>(false);
    bool m_visible = false;
};

// Inside a catch block: the UNO failure being handled as the automation
// failure the caller reports. A dead connection (or a closed document, when
// documentClosed says so) is one of the failures that say the application or
// the workbook is gone.
[[noreturn]] void rethrowAsFailure(CalcSession& session, bool documentClosed = false);

} // namespace mg::calc
