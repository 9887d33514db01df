#include <gtest/gtest.h>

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
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
