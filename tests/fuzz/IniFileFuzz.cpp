// SPDX-License-Identifier: MIT
// Parses arbitrary bytes as a settings file, writes a few keys and checks that
// the written file is canonical, stable and reads back what was written.
#include "core/shell/IniFile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Aborting, rather than returning, is what makes libFuzzer record the current input as a crash,
// and unlike assert it still fires when NDEBUG is defined.
void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Either byte counts on its own, so "a\rb" and "a\nb" both count as having a break.
bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Only ASCII A–Z are folded, so "Key" and "kEY" match, while other bytes, including non-ASCII
// letters, must be identical. Used to tell whether writing `key` could have changed the entry read
// through `otherKey`.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (fold(a[i]) != fold(b[i])) {
            return false;
        }
    }
    return true;
}

// Every line ends with CR LF, and every section with an empty line.
void CheckCanonical(const std::string& out) {
    // A lone CR, a lone LF, or an LF CR pair each aborts; only CR directly followed by LF passes.
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '\r') {
            Check(i + 1 < out.size() && out[i + 1] == '\n');
        } else if (out[i] == '\n') {
            Check(i > 0 && out[i - 1] == '\r');
        }
    }
    // An empty result passes; any other must end with a line's CR LF followed by the empty line's
    // CR LF.
    Check(out.empty() || out.ends_with("\r\n\r\n"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    // The fields are taken in a fixed order and the rest of the input becomes the file, so one
    // input always gives the same split.
    const std::string section = provider.ConsumeRandomLengthString(16);
    const std::string key = provider.ConsumeRandomLengthString(16);
    const std::string value = provider.ConsumeRandomLengthString(32);
    const std::string otherKey = provider.ConsumeRandomLengthString(16);
    const auto number = provider.ConsumeIntegral<std::int32_t>();
    const bool flag = provider.ConsumeBool();
    const std::string file = provider.ConsumeRemainingBytesAsString();

    kolvi::IniFile ini = kolvi::IniFile::Parse(file);
    const std::string parsed = ini.Serialize();
    CheckCanonical(parsed);
    // Each line grows by at most its CR LF, a header by one empty line more.
    Check(parsed.size() <= 3 * file.size());
    // Serializing must be idempotent: parsing canonical text and writing it again gives the same
    // bytes.
    Check(kolvi::IniFile::Parse(parsed).Serialize() == parsed);

    // The default starts with a control byte, so an absent key reads differently from a key whose
    // value is empty.
    const std::string otherBefore = ini.ReadString(section, otherKey, "\x01missing");
    const bool accepted = ini.WriteString(section, key, value);
    const std::string written = ini.Serialize();
    CheckCanonical(written);
    const kolvi::IniFile reread = kolvi::IniFile::Parse(written);
    Check(reread.Serialize() == written);
    // Line breaks in any part, or a key with '=' or starting with ';' or '[', may be refused;
    // every other write must be accepted.
    if (!HasLineBreak(section) && !HasLineBreak(key) && !HasLineBreak(value) &&
        key.find('=') == std::string::npos && !key.starts_with(';') && !key.starts_with('[')) {
        Check(accepted);
    }
    // An accepted value reads back both from the object and after a round trip through text; a
    // refused write leaves the text exactly as it was before.
    if (accepted) {
        Check(ini.ReadString(section, key, "") == value);
        Check(reread.ReadString(section, key, "") == value);
    } else {
        Check(written == parsed);
    }
    // Keys equal up to ASCII case, such as "Name" and "name", name the same entry, so only
    // different names must keep the earlier value.
    if (!SameName(key, otherKey)) {
        Check(ini.ReadString(section, otherKey, "\x01missing") == otherBefore);
        Check(reread.ReadString(section, otherKey, "\x01missing") == otherBefore);
    }

    if (ini.WriteInteger(section, otherKey, number)) {
        // ~number differs from number for every value (5 gives -6), so a read that fell back to
        // the default fails the check.
        Check(ini.ReadInteger(section, otherKey, ~number) == number);
        Check(kolvi::IniFile::Parse(ini.Serialize()).ReadInteger(section, otherKey, ~number) ==
              number);
    }
    if (ini.WriteBool(section, key, flag)) {
        // !flag plays the same role as ~number above: a default that can never equal the written
        // value.
        Check(kolvi::IniFile::Parse(ini.Serialize()).ReadBool(section, key, !flag) == flag);
    }
    return 0;
}
