#pragma once

#include <string>

namespace eh {

// Writes a whole amount with a designer's number format such as "$#,0": the text around the digit
// pattern is kept, and a ',' in the pattern groups thousands.
std::string FormatMoney(const std::string& format, long long amount);

}  // namespace eh
