// Saving a whole file so that readers see either the old file or the complete
// new one, never a partial file. For every editor and writer that saves a
// file the user named:
//
//   std::string error;
//   if (!WriteFileAtomically(FileName, Bytes, error))
//       ShowError("The style could not be saved to \"" + FileName + "\": " + error);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes Bytes to a new hidden file with a short name in the target's folder,
// flushes it to disk and renames it over the target. The target is FileName,
// or, when FileName is a symbolic link (or a chain of them), the file the
// link leads to: the link stays a link. An existing target keeps its
// permission bits. On failure the target is untouched, no temporary file
// remains, and Error holds why, as a sentence for the user that follows one
// naming the file, and so does not name it again: the system's reason ("No
// such file or directory.", "No space left on device."), and for a path
// through a file, that part of it ('"/x/notes" is a file, not a folder.').
bool WriteFileAtomically(const std::string& FileName, const std::vector<std::uint8_t>& Bytes, std::string& Error);
