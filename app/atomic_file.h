// Writing a whole file so that readers see either the old file or the complete
// new one, never a partial file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes Bytes to a new temporary file in FileName's folder, flushes it to disk
// and renames it over FileName. On failure FileName is untouched, no temporary
// file remains, and Error holds the reason.
bool WriteFileAtomically(const std::string& FileName, const std::vector<std::uint8_t>& Bytes, std::string& Error);
