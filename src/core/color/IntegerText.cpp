// SPDX-License-Identifier: MIT
#include "core/color/IntegerText.h"

#include "core/text/HexDigit.h"

namespace kolvi {

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    std::size_t i = 0;
    // Only spaces are skipped; a tab or any other leading character later fails the digit check.
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::string_view rest = text.substr(i);
    std::size_t hexStart = 0;
    // The one-character prefixes are tested first, and "0x" can't match them because it begins
    // with '0'; a plain "0" stays decimal.
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        hexStart = 1;
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        hexStart = 2;
    }
    const std::string_view digits = rest.substr(hexStart);
    // Empty text, or a sign or prefix with nothing after it, gives no value.
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    if (hexStart > 0) {
        for (const char c : digits) {
            const int digit = HexDigitValue(c);
            if (digit < 0) {
                return std::nullopt;
            }
            value = value * 16 + static_cast<std::uint64_t>(digit);
            // The check runs after every digit, so the value never grows past 36 bits; leading
            // zeros don't count, e.g. "0x000000001" reads as 1.
            if (value > 0xFFFFFFFFu) {
                return std::nullopt;
            }
        }
        // Negation wraps in 32 bits: "-$1" gives 0xFFFFFFFF, i.e. -1, and "-0xFFFFFFFF" gives 1.
        const auto bits = static_cast<std::uint32_t>(negative ? 0u - value : value);
        return static_cast<std::int32_t>(bits);
    }
    // A negative decimal may reach 2147483648, so "-2147483648" parses while "2147483648" fails.
    const std::uint64_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > limit) {
            return std::nullopt;
        }
    }
    // Negating in 64 bits keeps 2147483648 from overflowing before it narrows to -2147483648.
    return negative ? static_cast<std::int32_t>(0 - static_cast<std::int64_t>(value))
                    : static_cast<std::int32_t>(value);
}

} // namespace kolvi
