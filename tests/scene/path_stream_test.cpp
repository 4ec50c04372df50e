// The binary "Path" block: current and older record sizes, and blocks whose
// count does not fit.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/rtl/streams.h"
#include "scene/sx_path_data.h"
#include "scene/sx_path_object.h"
#include "tests/scene/event_counter.h"
#include "tests/scene/path_test_support.h"

namespace {
// The records BuildTriangle makes, six in all: a curve is stored as three Curve records (two
// control points, then the end), and the close record carries the subpath's start (1,2).
const TRecords kTriangle = {Move(1, 2), Line(3.5f, -4), Curve(5, 6), Curve(7, 8), Curve(9, 10), Close(1, 2)};

// Builds kTriangle through the path API, so the writing and round-trip tests can compare against
// the same records.
void BuildTriangle(TsxPathData& Path) {
    Path.MoveTo({1, 2});
    Path.LineTo({3.5f, -4});
    Path.CurveTo({5, 6}, {7, 8}, {9, 10});
    Path.ClosePath();
}

class PathBlock : public ::testing::TestWithParam<TRecordsCase> {};

// The path already holds two records and starts at (50,60). Each row checks that reading replaces
// those records with the expected ones, or leaves none when the block is rejected. It also checks
// that no OnChanged notification fires and that the start point is kept.
TEST_P(PathBlock, ReadsOrRejects) {
    TsxPathData path;
    path.MoveTo({50, 60});
    path.LineTo({70, 80});
    TEventCounter counter;
    path.OnChanged = Method<&TEventCounter::Notify>(&counter);
    TStringStream stream(GetParam().input);
    path.ReadPath(stream);
    EXPECT_EQ(path.PathPoints(), GetParam().expected);
    EXPECT_EQ(counter.Count, 0);
    EXPECT_EQ(path.StartPoint(), (TsxPoint{50, 60}));
}

// With 4-byte kinds a record is 12 bytes. LastRecordCut keeps 4 + 6 x 12 - 1 = 75 bytes, one short
// of the sixth record. NoCount gives 2 bytes where the count needs 4. HugeCount announces
// 0x7FFFFFFF records but holds one.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathBlock,
    ::testing::Values(TRecordsCase{"Current", Block(6, kTriangle), kTriangle},
                      // 4 + 9 x N bytes: the older records, kind in one byte.
                      TRecordsCase{"Older", Block(6, kTriangle, 1), kTriangle},
                      // Longer than needed: the extra bytes are not records.
                      TRecordsCase{
                          "TrailingBytes", Block(2, {Move(1, 1), Line(2, 2)}) + "xyz", {Move(1, 1), Line(2, 2)}},
                      TRecordsCase{"ZeroCount", Block(0, {}), {}},
                      // Rejected: the path is left empty.
                      TRecordsCase{"NegativeCount", Block(-3, kTriangle), {}},
                      TRecordsCase{"CountBeyondBlock", Block(1000000, kTriangle), {}},
                      TRecordsCase{"HugeCount", Block(0x7FFFFFFF, {Move(1, 1)}), {}},
                      TRecordsCase{"LastRecordCut", Block(6, kTriangle).substr(0, 4 + 6 * 12 - 1), {}},
                      TRecordsCase{"NoCount", std::string("\x01\x00", 2), {}},
                      // A record of no known kind rejects the block, in either record size.
                      TRecordsCase{"UnknownKind", Block(2, {Move(1, 1), {TsxPathPointKind(4), {2, 2}}}), {}},
                      TRecordsCase{"NegativeKind", Block(2, {Move(1, 1), {TsxPathPointKind(-1), {2, 2}}}), {}},
                      TRecordsCase{"OlderUnknownKind", Block(2, {{TsxPathPointKind(200), {2, 2}}, Move(1, 1)}, 1), {}}),
    CaseName<TRecordsCase>);

// The written block is a 4-byte little-endian count of 6 and six 12-byte records, 76 bytes, byte
// for byte as Block builds it.
TEST(PathBlock, WritesCountThenTwelveByteRecords) {
    TsxPathData path;
    BuildTriangle(path);
    TMemoryStream stream;
    path.WritePath(stream);
    EXPECT_EQ(stream.DataString(), Block(6, kTriangle));
}

// Through a real component stream, as a path object stores its path.
TEST(PathBlock, TravelsInComponentStreams) {
    // Ownerless objects, released by TOwned.
    TOwned<TsxPathObject> source(new TsxPathObject(nullptr));
    BuildTriangle(*source->Path());
    source->Path()->SetResourceName("shared");

    TMemoryStream text;
    source->SaveToTextStream(text);
    // The text form writes the path as a binary property, opened with a brace.
    EXPECT_NE(text.DataString().find("Path.Path = {"), std::string::npos) << text.DataString();

    TMemoryStream binary;
    source->SaveToBinStream(binary);
    // Rewinds the stream, because loading reads from the current position.
    binary.SetPosition(0);
    TOwned<TsxPathObject> copy(new TsxPathObject(nullptr));
    copy->LoadFromBinStream(binary);
    EXPECT_EQ(copy->Path()->PathPoints(), kTriangle);
    // The resource name travels with the records.
    EXPECT_EQ(copy->Path()->GetResourceName(), "shared");
}

// A path with no records defines no Path property, so only the object line and "end" are written.
TEST(PathBlock, EmptyPathWritesNoProperty) {
    TOwned<TsxPathObject> object(new TsxPathObject(nullptr));
    TMemoryStream text;
    object->SaveToTextStream(text);
    EXPECT_EQ(text.DataString(), "object TsxPathObject\nend\n");
}
}  // namespace
