// What every client of an office over UNO needs, the plug-in and the tests
// and benchmarks that talk to an office of their own alike: text between Qt
// and UNO, UNO's side in this process, the bridge's threads started safe from
// an office that goes away, and new spreadsheet documents.
#pragma once

#include <QString>
#include <QtGlobal>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/uno/Reference.hxx>
#include <com/sun/star/uno/Sequence.hxx>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <csignal>
#include <pthread.h>
#include <rtl/bootstrap.hxx>
#include <rtl/ustring.hxx>

namespace mg::calc {

inline QString toQString(const rtl::OUString& s) {
    return QString(reinterpret_cast<const QChar*>(s.getStr()), s.getLength());
}

inline rtl::OUString toOUString(const QString& s) {
    return rtl::OUString(reinterpret_cast<const sal_Unicode*>(s.utf16()),
                         static_cast<sal_Int32>(s.size()));
}

// UNO's side of this process, with the type registries of the office the
// build found unless URE_BOOTSTRAP names others. Raises
// cppu::BootstrapException (which is no uno::Exception) or a uno::Exception.
inline css::uno::Reference<css::uno::XComponentContext> bootstrapContext() {
    if (qEnvironmentVariableIsEmpty("URE_BOOTSTRAP"))
        rtl::Bootstrap::set(
            rtl::OUString("URE_BOOTSTRAP"),
            rtl::OUString::createFromAscii("vnd.sun.star.pathname:" MG_LIBREOFFICE_PROGRAM_DIR
                                           "/fundamentalrc"));
    return cppu::defaultBootstrap_InitialComponentContext();
}

// The bridge's threads write to the office over a socket: once the office is
// gone, a write raises SIGPIPE, whose default ends the whole program. Started
// with the signal blocked, they inherit the block, and the write fails instead
// (the call then reports the office gone); the rest of the program keeps its
// own way with the signal.
template <typename Start> auto withBrokenPipesBlocked(Start start) {
    sigset_t pipe{};
    sigset_t before{};
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, &before);
    struct Restore {
        sigset_t mask;
        ~Restore() { pthread_sigmask(SIG_SETMASK, &mask, nullptr); }
    } restore{before};
    return start();
}

// A new, empty spreadsheet document in a window of its own; a hidden one has
// its window never shown.
inline css::uno::Reference<css::lang::XComponent>
newSpreadsheet(const css::uno::Reference<css::frame::XDesktop2>& desktop, bool hidden = false) {
    css::uno::Sequence<css::beans::PropertyValue> arguments;
    if (hidden) {
        arguments.realloc(1);
        arguments.getArray()[0].Name = rtl::OUString("Hidden");
        arguments.getArray()[0].Value <<= true;
    }
    return desktop->loadComponentFromURL(rtl::OUString("private:factory/scalc"),
                                         rtl::OUString("_blank"), 0, arguments);
}

} // namespace mg::calc
