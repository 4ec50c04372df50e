/*
 * Builds the user's sentence for a picture that could not be read, asking the file system why when
 * the codec gave no reason.
 */
#include "platform/codec/read_failure.h"

#include <filesystem>
#include <system_error>

namespace {
// Empty when the file is there.
std::string UnreachableFileReason(const std::string& FileName) {
    std::error_code error;
    const std::filesystem::file_type kind = std::filesystem::status(FileName, error).type();
    if (kind == std::filesystem::file_type::regular) return {};
    // A status read without error that finds a folder or other non-regular entry counts as gone,
    // like a name not found.
    if (!error || kind == std::filesystem::file_type::not_found) return "it no longer exists";
    return CannotOpenReason(error.message());
}
}  // namespace

std::string PictureNotReadMessage(const std::string& FileName, const std::string& CodecReason) {
    const std::string why = CodecReason.empty() ? UnreachableFileReason(FileName) : CodecReason;
    return "The picture \"" + FileName + "\" could not be read" + (why.empty() ? "." : ": " + why + ".");
}
