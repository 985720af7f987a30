// SPDX-License-Identifier: MIT
#include "core/text/AnsiText.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace kolvi {

namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

// The length of the UTF-8 sequence starting at `bytes[i]`, 0 when it is not a
// well-formed one (overlong forms, surrogates and values past U+10FFFF included).
std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (i + length > bytes.size()) {
        return 0;
    }
    if (byte(i + 1) < low || byte(i + 1) > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) {
            return 0;
        }
    }
    return length;
}

class Iconv {
  public:
    Iconv(const char* to, const char* from) : handle_(::iconv_open(to, from)) {}
    ~Iconv() {
        if (Ready()) {
            ::iconv_close(handle_);
        }
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    bool Ready() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    enum class OnUnreadable { Stop, Mark };

    // The bytes converted; at a byte that cannot be (or is cut off), either
    // false at once or U+FFFD for it and on after it.
    bool Convert(std::string_view bytes, std::string& out, OnUnreadable unreadable) {
        out.clear();
        out.reserve(bytes.size() * 3 / 2 + 4);
        char* in = const_cast<char*>(bytes.data()); // iconv's signature; it does not write
        std::size_t inLeft = bytes.size();
        char buffer[256];
        while (inLeft > 0) {
            char* to = buffer;
            std::size_t toLeft = sizeof buffer;
            const std::size_t result = ::iconv(handle_, &in, &inLeft, &to, &toLeft);
            out.append(buffer, static_cast<std::size_t>(to - buffer));
            if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
                if (unreadable == OnUnreadable::Stop) {
                    return false;
                }
                out += ReplacementCharacter;
                ++in;
                --inLeft;
                ::iconv(handle_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return true;
    }

  private:
    iconv_t handle_;
};

} // namespace

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = Utf8SequenceLength(bytes, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

namespace {

std::string Cp932ToUtf8(std::string_view bytes) {
    Iconv decoder("UTF-8", "CP932");
    if (std::string out; decoder.Ready()) {
        decoder.Convert(bytes, out, Iconv::OnUnreadable::Mark);
        return out;
    }
    // Without CP932 in the C library: keep what is ASCII, mark the rest.
    std::string out;
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) < 0x80) {
            out += c;
        } else {
            out += ReplacementCharacter;
        }
    }
    return out;
}

} // namespace

std::string AnsiToUtf8(std::string_view bytes) {
    return IsValidUtf8(bytes) ? std::string(bytes) : Cp932ToUtf8(bytes);
}

namespace {

// The bytes of the first `maxCharacters` characters of well-formed UTF-8.
std::size_t Utf8PrefixLength(std::string_view utf8, std::size_t maxCharacters) {
    std::size_t end = 0;
    for (std::size_t characters = 0; end < utf8.size() && characters < maxCharacters;
         ++characters) {
        end += Utf8SequenceLength(utf8, end);
    }
    return end;
}

} // namespace

AnsiPrefix AnsiToUtf8Prefix(std::string_view bytes, std::size_t maxCharacters) {
    if (IsValidUtf8(bytes)) {
        const std::size_t end = Utf8PrefixLength(bytes, maxCharacters);
        return {std::string(bytes.substr(0, end)), end < bytes.size()};
    }
    // A CP932 character takes at most two bytes, and how a byte reads depends
    // on the byte after it alone: the whole name's first characters are the
    // first characters of its first 2 * maxCharacters + 2 bytes.
    const std::size_t take = maxCharacters >= bytes.size() / 2
                                 ? bytes.size()
                                 : std::min(bytes.size(), 2 * maxCharacters + 2);
    std::string decoded = Cp932ToUtf8(bytes.substr(0, take));
    const std::size_t end = Utf8PrefixLength(decoded, maxCharacters);
    const bool cut = end < decoded.size() || take < bytes.size();
    decoded.resize(end);
    return {std::move(decoded), cut};
}

bool Utf8ToCp932(std::string_view utf8, std::string& out) {
    if (!IsValidUtf8(utf8)) {
        return false;
    }
    Iconv encoder("CP932", "UTF-8");
    return encoder.Ready() && encoder.Convert(utf8, out, Iconv::OnUnreadable::Stop);
}

} // namespace kolvi
