/*
 * Finds the ".wisp" files of a folder and reads each into a style. StyleFileNames lists the
 * regular files, sorts their bare names and only then joins them to the folder. LoadStyleFromFile
 * turns any standard exception from opening or reading into nullptr, and LoadStyles chains the two
 * per file.
 */
#include "app/style_folder.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "app/style_file.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/sysutils.h"

std::string StylesFolderOf(const std::string& ExecutableFileName) {
    return ExtractFilePath(ExecutableFileName) + "styles/";
}

std::vector<std::string> StyleFileNames(const std::string& Folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    // The error-code form stops quietly on a missing or unreadable folder, leaving the list empty
    // instead of throwing.
    for (fs::directory_iterator it(Folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Only regular files (or links to them): opening a pipe or a device
        // would wait for a writer or read forever.
        std::error_code typeError;
        // An entry whose type cannot be read counts as not regular and is skipped.
        if (!it->is_regular_file(typeError)) continue;
        const std::string name = it->path().filename().string();
        if (SameText(ExtractFileExt(name), ".wisp")) names.push_back(name);
    }
    // std::string compares byte for byte, so "B.wisp" sorts before "a.wisp".
    std::sort(names.begin(), names.end());
    const fs::path folder(Folder);
    for (std::string& name : names) name = (folder / name).string();
    return names;
}

std::unique_ptr<TIconStyle> LoadStyleFromFile(const std::string& FileName) {
    try {
        TFileStream file(FileName, fmOpenRead);
        return LoadStyleFile(file);
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::vector<std::unique_ptr<TIconStyle>> LoadStyles(const std::string& Folder, std::vector<std::string>* Skipped) {
    std::vector<std::unique_ptr<TIconStyle>> styles;
    for (const std::string& fileName : StyleFileNames(Folder))
        // Unreadable: the other files still load.
        if (auto style = LoadStyleFromFile(fileName))
            styles.push_back(std::move(style));
        else if (Skipped)
            Skipped->push_back(fileName);
    return styles;
}
