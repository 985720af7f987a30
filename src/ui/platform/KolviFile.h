// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace kolvi {

// kolvi's own files on disk (settings, favourites, list files): read only when
// they are regular files, replaced whole and atomically.

// Why a file could not be read or replaced.
struct FileProblem {
    enum class Kind { None, Folder, NotRegularFile, TooLarge, ReadOnly, OutOfMemory, System };
    Kind kind = Kind::None;
    // The C library's error number, for Kind::System.
    int error = 0;
    // The size limit passed, for Kind::TooLarge.
    std::size_t limit = 0;

    explicit operator bool() const { return kind != Kind::None; }
    // Saving again cannot succeed while the same thing stands at the path
    // (a folder, a FIFO): retrying is no help.
    bool Lasting() const { return kind == Kind::Folder || kind == Kind::NotRegularFile; }
};

struct FileRead {
    enum class Outcome { Read, Missing, Refused };
    Outcome outcome = Outcome::Missing;
    std::string bytes;
    // Why a file that exists was not read.
    FileProblem problem;
};

inline constexpr std::size_t NoSizeLimit = std::numeric_limits<std::size_t>::max();

// Never blocks on a FIFO or a device and never reads more than `limit` bytes;
// a file that does not fit in memory is refused, not cut.
FileRead ReadKolviFile(const std::string& path, std::size_t limit);

// Writes `bytes` to a temporary file beside `path`, flushes it to disk and
// renames it over `path`; on any failure `path` is left as it was and the
// problem is returned. A file the user made read-only is not replaced.
// Temporary files that a killed save of an earlier kolvi left beside `path`
// are removed first.
FileProblem ReplaceKolviFile(const std::string& path, std::string_view bytes);

// The same for Qt's paths.
FileRead ReadKolviFile(const QString& path, std::size_t limit);
FileProblem ReplaceKolviFile(const QString& path, std::string_view bytes);

// The problem as the user reads it.
QString FileProblemText(const FileProblem& problem);

} // namespace kolvi
