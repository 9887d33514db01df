#pragma once

#include <cstddef>
#include <string_view>

namespace eh {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point starting at `pos` and advances `pos` past it. Invalid or truncated
// sequences yield U+FFFD and advance by one byte, so a broken string never stalls a loop.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

}  // namespace eh
