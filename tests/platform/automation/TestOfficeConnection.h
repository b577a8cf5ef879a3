// The test's own connection to its office, shared by the units of TestOffice.
#pragma once

#include "TestOffice.h"

#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

namespace mgtest {

struct TestOffice::Connection {
    css::uno::Reference<css::uno::XComponentContext> local;
    css::uno::Reference<css::frame::XDesktop2> desktop;

    ~Connection() {
        desktop.clear();
        try {
            css::uno::Reference<css::lang::XComponent>(local, css::uno::UNO_QUERY_THROW)->dispose();
        } catch (const css::uno::Exception&) {
        }
    }
};

} // namespace mgtest
