#include <gtest/gtest.h>

#include <cstdlib>

// Mesa's dynamically loaded GL drivers keep a few allocations until exit; LeakSanitizer should not
// count them. (The same list is in lsan.supp for the smoke tests of the real binary.)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa\n"
           "leak:libEGL_mesa\n"
           "leak:swrast_dri\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:dri\n"
           "leak:libdbus\n"
           "leak:libX11\n"
           "leak:SDL_VideoInit\n";
}

int main(int argc, char** argv) {
    // Every test program opens its audio on SDL's silent "dummy" driver, however it is started (by
    // CTest, by hand, from a debugger): the tests that need a real device then run instead of
    // failing or skipping on a machine without a sound card, and nothing is ever played aloud.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
