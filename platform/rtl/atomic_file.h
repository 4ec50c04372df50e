// Saving a whole file so that readers see either the old file or the complete
// new one, never a partial file. For every editor and writer that saves a
// file the user named:
//
//   std::string error;
//   if (!WriteFileAtomically(FileName, Bytes, error)) ShowError(error);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes Bytes to a new hidden file with a short name in the target's folder,
// flushes it to disk and renames it over the target. The target is FileName,
// or, when FileName is a symbolic link (or a chain of them), the file the
// link leads to: the link stays a link. An existing target keeps its
// permission bits. On failure the target is untouched, no temporary file
// remains, and Error holds a message for the user, followed by the system's
// reason where it gave one: 'Unable to create file "/x/y": No such file or
// directory', "Stream write error: No space left on device".
bool WriteFileAtomically(const std::string& FileName, const std::vector<std::uint8_t>& Bytes, std::string& Error);
