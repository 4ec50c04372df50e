/*
 * Decides whether a file may be taken as a picture, first by name and then on disk. The name test
 * compares the lower-cased extension with each ';'-separated "*.ext" pattern that the default
 * filter class reports. The disk test adds that the path must be a regular file.
 */
#include "controls/sx_picture_files.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_filter.h"

bool sxHasPictureExtension(const std::string& FileName) {
    if (!DefaultFilterClass) return false;
    // A dot inside a folder name is no extension; nor is the whole name of
    // a hidden file (".png").
    const std::string extension = LowerCase(std::filesystem::path(FileName).extension().string());
    // Shorter than two characters means no extension at all, or a bare dot.
    if (extension.size() < 2) return false;
    const std::string types = DefaultFilterClass->GetFileTypes();
    std::string_view rest = types;
    while (!rest.empty()) {
        const auto end = rest.find(';');
        const std::string_view pattern = rest.substr(0, end);
        // A pattern matches only as "*" followed by the extension: for ".png", "*.png" (5 = 4 + 1)
        // matches, while "*.PNG" and "*.pn?" do not.
        if (pattern.size() == extension.size() + 1 && pattern.front() == '*' && pattern.substr(1) == extension)
            return true;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return false;
}

bool sxIsPictureFile(const std::string& FileName) {
    std::error_code error;
    // The error_code overload turns a missing or unreadable path into false instead of an
    // exception.
    return sxHasPictureExtension(FileName) && std::filesystem::is_regular_file(FileName, error);
}
