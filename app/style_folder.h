// The style files of a folder, read in file-name order so that the style list
// and its first style are the same on every file system.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/icon_style.h"

// ExecutableFileName's folder joined with "styles/".
std::string StylesFolderOf(const std::string& ExecutableFileName);

// The paths of the regular files (or links to them) in Folder whose extension
// is ".wisp" in any case, sorted by name byte for byte; folders, pipes and
// devices are left out. Empty when Folder is missing or unreadable.
std::vector<std::string> StyleFileNames(const std::string& Folder);

// The style FileName makes; nullptr when it cannot be opened or read, or
// adds no style.
std::unique_ptr<TIconStyle> LoadStyleFromFile(const std::string& FileName);

// One style per file that makes one; a file that cannot be opened or read, or
// adds no style, is skipped and the others still load. Skipped, when given,
// receives the paths of the skipped files in file order.
std::vector<std::unique_ptr<TIconStyle>> LoadStyles(const std::string& Folder,
                                                    std::vector<std::string>* Skipped = nullptr);
