#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace eh {

// A stretch of text drawn in one colour and size. `text` points into the parsed string.
struct TextRun {
    std::string_view text;
    Color color;
    float size;
};

// Splits rich text into runs. Understood tags: <color=name>, <color=#RRGGBB>, <color=#RRGGBBAA>,
// </color>, <size=N>, </size>, nested to any depth. A tag that is not understood (unknown name, bad
// value, a closing tag with nothing open, a '<' without '>') is kept as visible text. Tags left open
// run to the end. Needs no font or GL context; `out` is cleared and reused.
void ParseRichText(std::string_view text, const Color& baseColor, float baseSize, std::vector<TextRun>& out);

// Text with every understood tag removed (what a plain-text consumer such as a log would show).
void AppendPlainText(std::string_view text, std::string& out);

}  // namespace eh
