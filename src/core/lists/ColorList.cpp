// SPDX-License-Identifier: MIT
#include "core/lists/ColorList.h"

#include "core/color/ColorCode.h"
#include "core/text/AsciiCase.h"

#include <algorithm>

namespace kolvi {

namespace {

// Character i is the access key of list i: ten digits, then 26 letters, 36 in all.
constexpr std::string_view AccelCharacters = "0123456789abcdefghijklmnopqrstuvwxyz";

} // namespace

// substr keeps at most the first seven bytes, and clWindow is passed as the fallback.
TColor ColorListLineColor(std::string_view line) {
    // Only "#" and the six digits after it are read; the name never counts.
    return ParseColorCode(line.substr(0, ColorListCodeLength), clWindow);
}

std::string_view ColorListLineName(std::string_view line) {
    // A line of seven bytes or fewer has no name and gets an empty view.
    return line.size() > ColorListCodeLength ? line.substr(ColorListCodeLength)
                                             : std::string_view();
}

std::vector<std::string> ColorListFileNames(std::vector<FolderEntry> entries) {
    std::vector<std::string> names;
    for (FolderEntry& entry : entries) {
        const std::string& name = entry.name;
        // The name needs at least four bytes, and only its last four are compared, ignoring ASCII
        // case.
        if (!entry.isFolder && name.size() >= 4 &&
            SameTextAscii(std::string_view(name).substr(name.size() - 4), ".dat")) {
            names.push_back(std::move(entry.name));
        }
    }
    // Lower-cased copies give the case-blind order; byte order breaks ties, so "A.dat" sorts
    // before "a.dat" and the order is total.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = LowerCaseAscii(a);
        const std::string lb = LowerCaseAscii(b);
        return la != lb ? la < lb : a < b;
    });
    return names;
}

std::string ColorListAccel(int index) {
    std::string accel = "&";
    if (index >= 0 && index < static_cast<int>(AccelCharacters.size())) {
        accel += AccelCharacters[static_cast<std::size_t>(index)];
    } else {
        // Past 35 the index is written in decimal: 36 gives "&36 ", -1 gives "&-1 ".
        accel += std::to_string(index);
    }
    accel += ' ';
    return accel;
}

std::string ColorListTitle(std::string_view fileName) {
    // Both '/' and '\' count as folder separators.
    if (const auto slash = fileName.find_last_of("/\\"); slash != std::string_view::npos) {
        fileName.remove_prefix(slash + 1);
    }
    // dot > 0 keeps a name whose only dot leads it: ".dat" stays ".dat", while "a.b.dat" becomes
    // "a.b".
    if (const auto dot = fileName.rfind('.'); dot != std::string_view::npos && dot > 0) {
        fileName = fileName.substr(0, dot);
    }
    return std::string(fileName);
}

} // namespace kolvi
