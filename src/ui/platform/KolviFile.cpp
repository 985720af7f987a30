// SPDX-License-Identifier: MIT
// POSIX back end. A temporary file is named after the file and the process
// that writes it ("kolvi.ini.saving-1234"): a save of another running kolvi is
// never disturbed, and what a killed process left can be recognised as such.
// Qt's QSaveFile is not used: in Qt 6.4 it renames over the file after a
// flush that failed on a full disk, and it reads neither FIFOs nor size
// limits the way these files need.
#include "ui/platform/KolviFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace kolvi {

namespace {

constexpr std::string_view SavingInfix = ".saving-";

FileProblem SystemProblem(int error) {
    return {FileProblem::Kind::System, error, 0};
}

FileProblem KindOfEntry(mode_t mode) {
    return {S_ISDIR(mode) ? FileProblem::Kind::Folder : FileProblem::Kind::NotRegularFile, 0, 0};
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closing reports the last write errors of some file systems.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool ProcessIsGone(std::string_view digits) {
    if (digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return false;
    }
    const pid_t pid = static_cast<pid_t>(std::stoi(std::string(digits)));
    return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

void RemoveLeftovers(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    const std::string prefix = name + std::string(SavingInfix);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view found(entry->d_name);
        if (!found.starts_with(prefix) || !ProcessIsGone(found.substr(prefix.size()))) {
            continue;
        }
        const std::string leftover = folder + "/" + std::string(found);
        struct stat info {};
        if (::lstat(leftover.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            ::unlink(leftover.c_str());
        }
    }
    ::closedir(dir);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = EIO;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

FileRead ReadKolviFile(const std::string& path, std::size_t limit) {
    FileRead result;
    const auto refuse = [&](FileProblem problem) {
        result.outcome = FileRead::Outcome::Refused;
        result.bytes = std::string();
        result.problem = problem;
        return std::move(result);
    };
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) {
        if (errno == ENOENT) {
            return result;
        }
        return refuse(SystemProblem(errno));
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) {
        return refuse(SystemProblem(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return refuse(KindOfEntry(info.st_mode));
    }
    const FileProblem tooLarge{FileProblem::Kind::TooLarge, 0, limit};
    if (static_cast<std::size_t>(info.st_size) > limit) {
        return refuse(tooLarge);
    }
    try {
        result.bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t filled = 0;
        // The file may grow while it is read: read on until its end, up to the limit.
        while (true) {
            if (filled == result.bytes.size()) {
                if (filled > limit) {
                    return refuse(tooLarge);
                }
                result.bytes.resize(filled + 4096);
            }
            const ssize_t got =
                ::read(file.Get(), result.bytes.data() + filled, result.bytes.size() - filled);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                return refuse(SystemProblem(errno));
            }
            if (got == 0) {
                break;
            }
            filled += static_cast<std::size_t>(got);
        }
        if (filled > limit) {
            return refuse(tooLarge);
        }
        result.bytes.resize(filled);
    } catch (const std::bad_alloc&) {
        return refuse({FileProblem::Kind::OutOfMemory, 0, 0});
    } catch (const std::length_error&) {
        return refuse({FileProblem::Kind::OutOfMemory, 0, 0});
    }
    result.outcome = FileRead::Outcome::Read;
    return result;
}

FileProblem ReplaceKolviFile(const std::string& link, std::string_view bytes) {
    // A settings file kept elsewhere through a symbolic link stays a link:
    // its target is replaced.
    std::string path = link;
    struct stat linkInfo {};
    if (::lstat(link.c_str(), &linkInfo) == 0 && S_ISLNK(linkInfo.st_mode)) {
        if (char* target = ::realpath(link.c_str(), nullptr)) {
            path = target;
            std::free(target);
        } else {
            // A link to a file not made yet: the file is made where it points.
            std::string pointed(PATH_MAX, '\0');
            const ssize_t length = ::readlink(link.c_str(), pointed.data(), pointed.size());
            if (length <= 0) {
                return SystemProblem(errno);
            }
            if (static_cast<std::size_t>(length) >= pointed.size()) {
                return SystemProblem(ENAMETOOLONG);
            }
            pointed.resize(static_cast<std::size_t>(length));
            path = pointed.front() == '/' ? pointed : FolderOf(link) + "/" + pointed;
        }
    }
    struct stat existing {};
    const bool replacing = ::stat(path.c_str(), &existing) == 0;
    // A folder, a FIFO or a device is none of kolvi's files: never put one aside.
    if (replacing && !S_ISREG(existing.st_mode)) {
        return KindOfEntry(existing.st_mode);
    }
    // Renaming over a file the user made read-only would defeat the point of
    // it; the write bits count for root too, who may write anything.
    if (replacing && (existing.st_mode & 0222) == 0) {
        return {FileProblem::Kind::ReadOnly, 0, 0};
    }
    if (replacing && ::access(path.c_str(), W_OK) != 0) {
        // A read-only file system is said as such, not as a read-only file.
        return errno == EROFS ? SystemProblem(EROFS)
                              : FileProblem{FileProblem::Kind::ReadOnly, 0, 0};
    }
    const std::string folder = FolderOf(path);
    const std::string name = NameOf(path);
    RemoveLeftovers(folder, name);

    const std::string temporary =
        folder + "/" + name + std::string(SavingInfix) + std::to_string(::getpid());
    ::unlink(temporary.c_str()); // our own, from a failed save of this process
    Descriptor out(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (out.Get() < 0) {
        return SystemProblem(errno);
    }
    const auto fail = [&] {
        const FileProblem problem = SystemProblem(errno);
        ::unlink(temporary.c_str());
        return problem;
    };
    // The new file keeps the permissions the user gave the old one.
    if (replacing && ::fchmod(out.Get(), existing.st_mode & 07777) != 0) {
        return fail();
    }
    if (!WriteAll(out.Get(), bytes) || ::fsync(out.Get()) != 0 || !out.Close()) {
        return fail();
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        return fail();
    }
    // The rename itself reaches the disk with the folder.
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) {
        ::fsync(dir.Get());
    }
    return {};
}

FileRead ReadKolviFile(const QString& path, std::size_t limit) {
    return ReadKolviFile(QFile::encodeName(path).toStdString(), limit);
}

FileProblem ReplaceKolviFile(const QString& path, std::string_view bytes) {
    return ReplaceKolviFile(QFile::encodeName(path).toStdString(), bytes);
}

QString FileProblemText(const FileProblem& problem) {
    switch (problem.kind) {
    case FileProblem::Kind::None:
        return {};
    case FileProblem::Kind::Folder:
        return QCoreApplication::translate("FileProblem", "ファイルではなくフォルダーです");
    case FileProblem::Kind::NotRegularFile:
        return QCoreApplication::translate("FileProblem", "通常のファイルではありません");
    case FileProblem::Kind::TooLarge:
        return QCoreApplication::translate("FileProblem", "%1 MiB より大きいファイルです")
            .arg(problem.limit >> 20);
    case FileProblem::Kind::ReadOnly:
        return QCoreApplication::translate("FileProblem", "読み取り専用のファイルです");
    case FileProblem::Kind::OutOfMemory:
        return QCoreApplication::translate("FileProblem", "メモリーに収まりません");
    case FileProblem::Kind::System:
        break;
    }
    switch (problem.error) {
    case ENOSPC:
        return QCoreApplication::translate("FileProblem", "ディスクに空きがありません");
    case EDQUOT:
        return QCoreApplication::translate("FileProblem", "ディスクの使用量の上限に達しています");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("FileProblem", "アクセスが許可されていません");
    case EROFS:
        return QCoreApplication::translate("FileProblem", "読み取り専用のファイルシステムです");
    case EEXIST:
        return QCoreApplication::translate("FileProblem", "一時ファイルの名前が既に使われています");
    case ENOENT:
        return QCoreApplication::translate("FileProblem", "フォルダーがありません");
    case ENOTDIR:
        return QCoreApplication::translate("FileProblem",
                                           "パスの途中にフォルダーでないものがあります");
    case EIO:
        return QCoreApplication::translate("FileProblem", "入出力エラーです");
    case ENAMETOOLONG:
        return QCoreApplication::translate("FileProblem", "パスが長すぎます");
    case ELOOP:
        return QCoreApplication::translate("FileProblem", "シンボリックリンクが多すぎます");
    case ENOMEM:
        return QCoreApplication::translate("FileProblem", "メモリーが足りません");
    default:
        // Rare errors keep the system's own words, with the number to look up.
        return QCoreApplication::translate("FileProblem", "エラー %1 (%2)")
            .arg(problem.error)
            .arg(QString::fromLocal8Bit(std::strerror(problem.error)));
    }
}

} // namespace kolvi
