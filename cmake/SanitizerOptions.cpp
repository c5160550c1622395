// The thread sanitizer's options, linked into every program of a sanitised build. TSAN_OPTIONS in the
// environment still has the last word.

#ifdef __SANITIZE_THREAD__
// The software rasteriser, the windowing and sound layer, GLib and the SVG renderer come built without the
// sanitizer and pass memory between their threads under locks of their own, spun on atomics and futexes that
// it cannot see. It still sees what they allocate, copy and free through the C library, so each such
// hand-over looked like a race: inside those libraries, and where we read what one of them made on another
// thread, such as a pixel format that the windowing layer shares between pictures. Leaving out what they do
// through the C library keeps every access of our own checked against every other.
extern "C" const char* __tsan_default_options() {
    return "ignore_noninstrumented_modules=1";
}
#endif
