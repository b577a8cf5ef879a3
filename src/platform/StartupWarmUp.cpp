#include "platform/StartupWarmUp.h"

#include <QImageReader>

#if MG_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace mg::platform {

FontConfigWarmUp::FontConfigWarmUp() {
#if MG_HAVE_FONTCONFIG
    // FcInit loads the configuration once for the whole process; Qt's own
    // call later finds it loaded.
    m_thread = std::thread([] { FcInit(); });
#endif
}

FontConfigWarmUp::~FontConfigWarmUp() {
    wait();
}

void FontConfigWarmUp::wait() {
    if (m_thread.joinable())
        m_thread.join();
}

ImageFormatsWarmUp::ImageFormatsWarmUp()
    : m_thread([] { QImageReader::supportedImageFormats(); }) {}

ImageFormatsWarmUp::~ImageFormatsWarmUp() {
    m_thread.join();
}

} // namespace mg::platform
