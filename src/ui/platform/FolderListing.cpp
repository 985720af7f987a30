// SPDX-License-Identifier: MIT
// POSIX back end.
#include "ui/platform/FolderListing.h"

#include <dirent.h>
#include <string_view>
#include <sys/stat.h>

namespace kolvi {

std::vector<FolderEntry> ListFolder(const std::string& folder) {
    std::vector<FolderEntry> entries;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return entries;
    }
    // Entries come in whatever order the file system gives; nothing sorts them.
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        // Leaving out "." and ".." makes the list of an empty folder empty.
        if (name == "." || name == "..") {
            continue;
        }
        struct stat info {};
        // A link whose target is missing, or any entry stat cannot read, counts as not a folder.
        const bool isFolder =
            ::stat((folder + "/" + std::string(name)).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        entries.push_back({std::string(name), isFolder});
    }
    ::closedir(dir);
    return entries;
}

} // namespace kolvi
