// SPDX-License-Identifier: MIT
#include "core/text/FindHistory.h"

#include "core/text/AnsiText.h"
#include "core/text/AsciiCase.h"

#include <algorithm>
#include <cstddef>

namespace kolvi {

namespace {

// Simple lower-case mapping of the letters a search text is likely to hold.
char32_t FoldCase(char32_t c) {
    // Each range here has its lower case 0x20 above it, as Unicode lays these letters out: U+0041
    // becomes U+0061 and U+0410 becomes U+0430. U+00D7 and U+03A2 are the holes in their runs and
    // are left alone.
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
        (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) || (c >= 0x410 && c <= 0x42F) ||
        (c >= 0xFF21 && c <= 0xFF3A)) {
        return c + 0x20;
    }
    // U+0400 to U+040F sit 0x50 below their lower cases, so U+0401 becomes U+0451.
    if (c >= 0x400 && c <= 0x40F) {
        return c + 0x50;
    }
    // Greek capitals with tonos.
    if (c == 0x386) {
        return 0x3AC;
    }
    if (c >= 0x388 && c <= 0x38A) {
        return c + 0x25;
    }
    if (c == 0x38C) {
        return 0x3CC;
    }
    if (c == 0x38E || c == 0x38F) {
        return c + 0x3F;
    }
    // Latin Extended-A pairs its letters upper then lower, with the parity
    // changing twice where the dotted and dotless I and the kra break the run.
    const bool upperEven =
        (c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool upperOdd = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // In the even runs U+0100 maps to U+0101, and in the odd runs U+0139 maps to U+013A. A letter
    // that is already lower, such as U+0101, fails the parity test and falls through unchanged.
    if ((upperEven && c % 2 == 0) || (upperOdd && c % 2 == 1)) {
        return c + 1;
    }
    if (c == 0x178) {
        return 0xFF;
    }
    // Folding both sigmas to one letter makes a word that ends in either compare equal.
    if (c == 0x3C2) {
        return 0x3C3; // final sigma
    }
    return c;
}

// Only called on valid UTF-8.
std::u32string FoldedCodePoints(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The length comes from the lead byte alone, which is why the input must be valid UTF-8.
        // The mask keeps the lead's payload bits: for C3 A9 the value starts as 0x03 and becomes
        // (0x03 << 6) | 0x29 = 0xE9.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        out += FoldCase(c);
        i += length;
    }
    return out;
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    // Text that is not UTF-8 (Shift-JIS, say) is compared byte by byte with only A-Z folded, and
    // texts of different byte lengths never match.
    if (!IsValidUtf8(a) || !IsValidUtf8(b)) {
        return SameTextAscii(a, b);
    }
    return FoldedCodePoints(a) == FoldedCodePoints(b);
}

} // namespace

void FindHistory::SetItemsCount(int count) {
    if (count >= 0) {
        itemsCount_ = count;
    }
}

void FindHistory::SetItems(const std::vector<std::string>& items) {
    items_ = items;
}

void FindHistory::Record(std::string_view text) {
    if (!text.empty()) {
        const auto held = std::find_if(items_.begin(), items_.end(), [&](const std::string& item) {
            return SameTextIgnoringCase(item, text);
        });
        if (held == items_.end()) {
            items_.insert(items_.begin(), std::string(text));
        } else {
            // Rotating moves the match to the front and keeps the order of the entries it passes.
            // Recording "b" in {a, B, c} gives {B, a, c}.
            std::rotate(items_.begin(), held, held + 1);
        }
    }
    // The trim also runs when the text is empty, so a lowered count takes effect at the next
    // Record. A count of 0 keeps every entry.
    const auto limit = static_cast<std::size_t>(itemsCount_);
    if (limit > 0 && items_.size() > limit) {
        items_.resize(limit);
    }
}

} // namespace kolvi
