// A connection of its own to an office accepting on a pipe, for the tests and
// benchmarks that read an office back or measure it beside the program's own
// connection; and what they do to the office's spreadsheet documents.
#pragma once

#include "plugins/calc/UnoClient.h"

#include <QDebug>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XModifiable.hpp>

namespace mg::calc {

// UNO's side in this process and the office's desktop; UNO's side goes with it.
struct PipeConnection {
    css::uno::Reference<css::uno::XComponentContext> local;
    css::uno::Reference<css::frame::XDesktop2> desktop;

    PipeConnection() = default;
    PipeConnection(const PipeConnection&) = delete;
    PipeConnection& operator=(const PipeConnection&) = delete;
    ~PipeConnection() {
        desktop.clear();
        try {
            css::uno::Reference<css::lang::XComponent>(local, css::uno::UNO_QUERY_THROW)->dispose();
        } catch (const css::uno::Exception&) {
        }
    }
};

// Connects to the office accepting on the pipe. Each time no office accepts,
// tryAgain() says whether to try again, after waiting as long as it likes;
// false when it says not. The bridge's threads start with SIGPIPE blocked, as
// the program's do, so that an office killed under them cannot end the
// client. Raises cppu::BootstrapException or a uno::Exception when UNO or the
// office fails.
template <typename TryAgain>
bool connectOverPipe(PipeConnection& connection, const QString& pipe, TryAgain tryAgain) {
    connection.local = bootstrapContext();
    const auto resolver = css::bridge::UnoUrlResolver::create(connection.local);
    const rtl::OUString url =
        toOUString(QStringLiteral("uno:pipe,name=%1;urp;StarOffice.ComponentContext").arg(pipe));
    while (true) {
        try {
            css::uno::Reference<css::uno::XComponentContext> remote;
            withBrokenPipesBlocked(
                [&] { remote.set(resolver->resolve(url), css::uno::UNO_QUERY_THROW); });
            // The office's context is not kept: UNO has one proxy per object in
            // a process, and the program's own connection to this office must
            // hold that one, or the office ends it as unused.
            connection.desktop = css::frame::Desktop::create(remote);
            return true;
        } catch (const css::connection::NoConnectException&) {
        } catch (const css::lang::DisposedException&) {
            // An office still starting can take the connection and drop it
            // again (seen on a busy machine right after the office before it
            // on the same profile was killed): it has not answered yet.
            qInfo("the office dropped the connection; trying again");
        }
        if (!tryAgain())
            return false;
    }
}

inline css::uno::Reference<css::sheet::XSpreadsheet>
firstSheet(const css::uno::Reference<css::sheet::XSpreadsheetDocument>& document) {
    const css::uno::Reference<css::container::XIndexAccess> sheets(document->getSheets(),
                                                                   css::uno::UNO_QUERY_THROW);
    return {sheets->getByIndex(0), css::uno::UNO_QUERY_THROW};
}

// Closes the document without asking to save it.
inline void closeUnsaved(const css::uno::Reference<css::uno::XInterface>& document) {
    css::uno::Reference<css::util::XModifiable>(document, css::uno::UNO_QUERY_THROW)
        ->setModified(false);
    css::uno::Reference<css::util::XCloseable>(document, css::uno::UNO_QUERY_THROW)->close(true);
}

} // namespace mg::calc
