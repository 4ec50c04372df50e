// Moves and fills of runs of 32-bit pixels.
#pragma once

#include <cstdint>

// Copies Count values; Source and Dest may overlap. Nothing for Count <= 0.
void MoveLongwords(const std::uint32_t* Source, std::uint32_t* Dest, int Count);
// Stores Value into Count consecutive values. Nothing for Count <= 0.
void FillLongword(std::uint32_t* Dest, int Count, std::uint32_t Value);
// Fills columns X1 to X2 - 1 of rows Y1 to Y2 - 1 of a Width x Height buffer
// whose rows are Width values apart. The rectangle is clipped to the buffer,
// so nothing outside it is ever written.
void FillLongwordRect(std::uint32_t* Dest, int Width, int Height, int X1, int Y1, int X2, int Y2,
                      std::uint32_t Value);
