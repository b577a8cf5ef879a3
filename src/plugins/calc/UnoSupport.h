// What the LibreOffice backend's units share besides any client's UNO (see
// UnoClient.h): the source its failures name, and a listener that notes when
// a UNO object goes away. UNO stays inside this folder: its headers, its
// defines and its types.
#pragma once

#include "plugins/calc/UnoClient.h"

#include <QString>
#include <atomic>
#include <com/sun/star/lang/XEventListener.hpp>
#include <cppuhelper/implbase1.hxx>
#include <memory>

namespace mg::calc {

inline QString sourceName() {
    return QStringLiteral("LibreOffice Calc");
}

// Set once the object it listens to is disposed: the office calls it from a
// thread of the bridge, so the flag is atomic and shared with whoever asks.
class GoneListener final : public cppu::WeakImplHelper1<css::lang::XEventListener> {
public:
    explicit GoneListener(std::shared_ptr<std::atomic<bool>> gone) : m_gone(std::move(gone)) {}
    void SAL_CALL disposing(const css::lang::EventObject&) override { *m_gone = true; }

private:
    std::shared_ptr<std::atomic<bool>> m_gone;
};

} // namespace mg::calc
