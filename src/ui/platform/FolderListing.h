// SPDX-License-Identifier: MIT
#pragma once

#include "core/lists/ColorList.h"

#include <string>
#include <vector>

namespace kolvi {

// Every entry of a folder (hidden ones too) with its name as the bytes the file
// system holds, whatever their encoding; a link counts as what it points to.
// An empty list for a folder that cannot be read.
std::vector<FolderEntry> ListFolder(const std::string& folder);

} // namespace kolvi
