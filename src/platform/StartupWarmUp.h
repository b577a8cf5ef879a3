// Work the first window would otherwise wait for, done on a thread of its own
// while the program starts, so that on a machine of more than one core it
// overlaps the rest of the start-up. Each object is made and destroyed by the
// thread that starts the program; nothing else is shared with its thread but
// what the libraries it calls guard themselves.
#pragma once

#include <thread>

namespace mg::platform {

// The font configuration (its files parsed and its caches read), begun before
// QApplication is made; Qt's font database takes it up at the first text
// measured. Make it before QApplication and wait() before the first window,
// so that Qt never loads the configuration a second time beside it.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    void wait();

private:
    std::thread m_thread;
};

// The image format plug-ins, loaded once QApplication is made: the style
// draws a frame from a picture whose reading asks every installed plug-in
// whether it reads that picture, loading each of them (and the libraries
// behind them) in the middle of the first paint. Make it after QApplication,
// so that it ends before QApplication does.
class ImageFormatsWarmUp {
public:
    ImageFormatsWarmUp();
    ~ImageFormatsWarmUp();
    ImageFormatsWarmUp(const ImageFormatsWarmUp&) = delete;
    ImageFormatsWarmUp& operator=(const ImageFormatsWarmUp&) = delete;

private:
    std::thread m_thread;
};

} // namespace mg::platform
