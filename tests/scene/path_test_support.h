// Readable records, near-comparisons and "Path" blocks for the path tests.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "scene/sx_path_data.h"

inline void PrintTo(const TsxPathPoint& Record, std::ostream* Out) {
    static const char* const kinds[] = {"move", "line", "curve", "close"};
    const int kind = Record.Kind;
    *Out << (kind >= 0 && kind < 4 ? kinds[kind] : "kind?") << "(" << Record.Point.X << "," << Record.Point.Y << ")";
}

using TRecords = std::vector<TsxPathPoint>;

// A named table row: an input (path text or "Path" block) and the records it gives.
struct TRecordsCase {
    const char* name;
    std::string input;
    TRecords expected;
};

inline void PrintTo(const TRecordsCase& Case, std::ostream* Out) { *Out << Case.name; }

// Test names from the rows' name fields.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& Info) {
    return Info.param.name;
}

inline TsxPathPoint Move(float X, float Y) { return {sxPathPointMoveTo, {X, Y}}; }
inline TsxPathPoint Line(float X, float Y) { return {sxPathPointLineTo, {X, Y}}; }
inline TsxPathPoint Curve(float X, float Y) { return {sxPathPointCurveTo, {X, Y}}; }
inline TsxPathPoint Close(float X, float Y) { return {sxPathPointClose, {X, Y}}; }

inline TsxRect BoundsOf(const TsxPathData& Path) {
    TsxRect r;
    Path.GetBounds(r);
    return r;
}

// Same kinds, points within Tolerance.
inline void ExpectRecordsNear(const TRecords& Actual, const TRecords& Expected, float Tolerance = 1e-3f) {
    ASSERT_EQ(Actual.size(), Expected.size()) << ::testing::PrintToString(Actual);
    for (size_t i = 0; i < Actual.size(); ++i) {
        EXPECT_EQ(Actual[i].Kind, Expected[i].Kind) << "record " << i;
        EXPECT_NEAR(Actual[i].Point.X, Expected[i].Point.X, Tolerance) << "record " << i;
        EXPECT_NEAR(Actual[i].Point.Y, Expected[i].Point.Y, Tolerance) << "record " << i;
    }
}

inline void AppendInt32(std::string& Bytes, std::int32_t Value) {
    for (int i = 0; i < 4; ++i) Bytes += static_cast<char>((static_cast<std::uint32_t>(Value) >> (8 * i)) & 0xFF);
}

// A block announcing Count records, holding Records with a kind of KindSize bytes.
inline std::string Block(std::int32_t Count, const TRecords& Records, int KindSize = 4) {
    std::string bytes;
    AppendInt32(bytes, Count);
    for (const TsxPathPoint& r : Records) {
        if (KindSize == 1)
            bytes += static_cast<char>(r.Kind);
        else
            AppendInt32(bytes, r.Kind);
        AppendInt32(bytes, std::bit_cast<std::int32_t>(r.Point.X));
        AppendInt32(bytes, std::bit_cast<std::int32_t>(r.Point.Y));
    }
    return bytes;
}
