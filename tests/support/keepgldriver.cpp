// Linked into the tests of the sanitizer build only.
// LeakSanitizer names a leak's library when it reports, at exit. Mesa's software GL driver is unloaded
// with the display before that, so what it keeps would show with no library or a wrong one, and could
// be told neither from ours nor left out by name. Opened here for good, it stays mapped until exit.
#include <dlfcn.h>

namespace {
[[gnu::constructor]] void keepGlDriverLoaded() {
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
}
} // namespace
