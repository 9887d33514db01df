#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/runtime/Scene.h"
#include "engine/runtime/Time.h"

int main(int argc, char** argv) {
    int frames = 0;
    double seconds = 0.0;
    float dt = 1.0f / 60.0f;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) frames = std::atoi(argv[++i]);
        else if (a == "--seconds" && i + 1 < argc) seconds = std::atof(argv[++i]);
        else if (a == "--dt" && i + 1 < argc) dt = static_cast<float>(std::atof(argv[++i]));
    }
    if (frames == 0 && seconds > 0) frames = static_cast<int>(seconds / dt + 0.5);
    eh::Scene scene;
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) scene.Tick(dt);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("frames %d, %.0f fps\n", frames, wall > 0 ? frames / wall : 0.0);
    return 0;
}
