/*
 * Turns a whole amount into text by swapping the digit pattern inside a format for the amount's
 * digits, grouped or not.
 */
#include "game/ui/MoneyFormat.h"

#include <cstdlib>

namespace eh {

namespace {

bool IsPatternChar(char c) {
    return c == '#' || c == '0' || c == ',';
}

std::string GroupThousands(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits is left: in "1234" that is before
        // the '2'.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace

std::string FormatMoney(const std::string& format, long long amount) {
    const std::string digits = std::to_string(std::llabs(amount));
    const std::size_t begin = format.find_first_of("#0");
    // With no '#' or '0' to replace, the digits follow the format text.
    if (begin == std::string::npos) return format + digits;
    std::size_t end = begin;
    while (end < format.size() && IsPatternChar(format[end]))
        ++end;
    const bool grouped = format.find(',', begin) < end;
    const std::string number = grouped ? GroupThousands(digits) : digits;
    // The sign goes before the prefix: "$#,0" with -1234567 gives "-$1,234,567".
    return (amount < 0 ? "-" : "") + format.substr(0, begin) + number + format.substr(end);
}

}  // namespace eh
