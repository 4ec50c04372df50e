// Single-precision maximum and minimum with fixed answers for NaN operands.
#pragma once

// A when A > B, else B (so B when the comparison is unordered).
inline float MaxFloat(float A, float B) { return A > B ? A : B; }
// B when A >= B, else A (so A when the comparison is unordered).
inline float MinFloat(float A, float B) { return A >= B ? B : A; }
// Value kept within Low .. High; NaN gives Low.
inline float ClampFloat(float Value, float Low, float High) { return MinFloat(MaxFloat(Value, Low), High); }
