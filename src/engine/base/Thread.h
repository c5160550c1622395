// Tells the drawing thread, which is the one that started the program, from the workers.
#pragma once

#include <unistd.h>

namespace kovra {

inline bool isDrawingThread() {
    return ::gettid() == ::getpid();
}

} // namespace kovra
