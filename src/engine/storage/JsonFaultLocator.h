#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace eh {

// Where a JSON text stops parsing: the byte the offending token starts at, that token and the JSON
// path of the value it was to become. The DOM parser reports some faults (a number beyond the range
// of a double) without any position; a second, cheap pass over the text finds it.
struct JsonFault {
    std::size_t byte = 0;
    std::string token;
    std::string path;  // "/objects/3/position/1"; "" for the document itself
};

std::optional<JsonFault> LocateJsonFault(const std::string& text);

// 1-based line and column of a byte offset, for messages a designer can follow in an editor.
struct TextPlace {
    int line = 1;
    int column = 1;
};
TextPlace PlaceOfByte(const std::string& text, std::size_t byte);

}  // namespace eh
