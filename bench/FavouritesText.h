// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <optional>
#include <string>

// The benches' favourites file: 100,000 lines of ordinary names, one of them
// (at `longNameRow`) a name of a megabyte.
inline std::string FavouritesText(std::optional<int> longNameRow = std::nullopt) {
    std::string text;
    text.reserve(3'400'000 + (longNameRow ? (1 << 20) : 0));
    for (int i = 0; i < 100000; ++i) {
        if (i == longNameRow) {
            text += "#123456" + std::string(1 << 20, 'n') + "\r\n";
            continue;
        }
        char line[64];
        const int size = std::snprintf(line, sizeof line, "#%06X favourite number %d\r\n",
                                       i * 167 & 0xFFFFFF, i);
        text.append(line, static_cast<std::size_t>(size));
    }
    return text;
}
