/*
 * Holds one version label as text, fixed at compile time.
 */
#pragma once

namespace eh {

struct KVXConfig {
    static constexpr const char* Version = "Version-3.0.1";
};

}  // namespace eh
