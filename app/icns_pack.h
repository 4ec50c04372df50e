// The run-length packing of the colour planes of .icns colour elements.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Packs a plane as one stream of groups: a control byte c below 128 followed by
// c + 1 literal bytes, or a control byte c of 128 or more followed by one byte
// standing for c - 125 copies of it. A literal group stops one byte short of the
// next stretch of four equal bytes, and that byte goes out as a group of its own.
// The result is never longer than twice the input.
std::vector<std::uint8_t> PackIconChannel(std::span<const std::uint8_t> Src);
