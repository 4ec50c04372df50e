#include "platform/rtl/streams.h"

#include <gtest/gtest.h>

#include "platform/rtl/sysutils.h"

#include <unistd.h>

namespace {
TEST(MemoryStream, ReadWriteSeek) {
    TMemoryStream m;
    m.WriteInt32LE(-2);
    m.WriteString("abc");
    EXPECT_EQ(m.Size(), 7);
    m.SetPosition(0);
    EXPECT_EQ(m.ReadInt32LE(), -2);
    EXPECT_EQ(m.ReadByte(), 'a');
    EXPECT_EQ(m.Remaining(), 2);
    char buf[4];
    EXPECT_EQ(m.Read(buf, 4), 2);  // short read reports what it got
    EXPECT_THROW(m.ReadBuffer(buf, 1), EReadError);
    m.Seek(-1, soEnd);
    EXPECT_EQ(m.ReadByte(), 'c');
    m.SetSize(2);
    EXPECT_EQ(m.Position(), 2);
}

TEST(FileStream, CreateWriteReadAndErrors) {
    char path[] = "/tmp/glyphary_streamXXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    {
        TFileStream f(path, fmCreate);
        f.WriteString("hello");
    }
    TMemoryStream m;
    m.LoadFromFile(path);
    EXPECT_EQ(m.DataString(), "hello");
    unlink(path);
    EXPECT_THROW(TFileStream("/nonexistent/dir/x", fmOpenRead), EFOpenError);
    EXPECT_THROW(TFileStream("/nonexistent/dir/x", fmCreate), EFCreateError);
    EXPECT_THROW(TFileStream("/tmp", fmOpenRead), EFOpenError);  // a folder is not a file
}

TEST(Stream, CopyFromWholeSource) {
    TStringStream src("0123456789");
    src.SetPosition(5);
    TMemoryStream dst;
    EXPECT_EQ(dst.CopyFrom(src, 0), 10);  // 0 copies everything from the start
    EXPECT_EQ(dst.DataString(), "0123456789");
}
}  // namespace
