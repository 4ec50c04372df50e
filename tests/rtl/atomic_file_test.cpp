// Saving a whole file at once: replacing, links, permission bits, long names
// and failures.
#include "platform/rtl/atomic_file.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::uint8_t> NewBytes{'n', 'e', 'w'};

std::string Content(const std::string& FileName) {
    std::ifstream in(FileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool Save(const std::string& FileName, std::string& Error) { return WriteFileAtomically(FileName, NewBytes, Error); }

// While it lives, no file may grow past Bytes: a write beyond fails (instead
// of the signal ending the process). Both are restored afterwards.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t Bytes) {
        ::getrlimit(RLIMIT_FSIZE, &FOld);
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignore, &FOldAction);
        rlimit limit = FOld;
        limit.rlim_cur = Bytes;
        FSet = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~TFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &FOld);
        ::sigaction(SIGXFSZ, &FOldAction, nullptr);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;
    bool Set() const { return FSet; }

private:
    rlimit FOld{};
    struct sigaction FOldAction {};
    bool FSet = false;
};

TEST(WriteFileAtomically, MakesOrReplacesTheFileAndLeavesNothingElse) {
    TTempDir dir;
    std::string error;
    ASSERT_TRUE(Save(dir.File("made"), error)) << error;
    std::ofstream(dir.File("old")) << "older and longer";
    ASSERT_TRUE(Save(dir.File("old"), error)) << error;
    EXPECT_EQ(Content(dir.File("made")), "new");
    EXPECT_EQ(Content(dir.File("old")), "new");
    EXPECT_EQ(dir.Names().size(), 2u);
}

TEST(WriteFileAtomically, ANameAsLongAsAFileNameMayBeSaves) {
    TTempDir dir;
    for (std::size_t length : {250u, 255u}) {
        const std::string name = dir.File(std::string(length, 'n'));
        std::string error;
        EXPECT_TRUE(Save(name, error)) << length << ": " << error;
        EXPECT_EQ(Content(name), "new") << length;
    }
    EXPECT_EQ(dir.Names().size(), 2u) << "no temporary file is left";
}

TEST(WriteFileAtomically, SavingOverALinkWritesWhereItLeadsAndKeepsTheLink) {
    TTempDir dir;
    fs::create_directory(dir.File("real"));
    struct TCase {
        std::string Link;
        std::string LinksTo;  // as stored in the link
        std::string Written;  // the file that gets the bytes
    };
    const TCase cases[] = {
        {"absolute", dir.File("real/a"), dir.File("real/a")},
        {"relative", "real/b", dir.File("real/b")},
        {"chain", "relative", dir.File("real/b")},
        {"dangling", "real/c", dir.File("real/c")},
    };
    std::ofstream(dir.File("real/a")) << "old";
    std::ofstream(dir.File("real/b")) << "old";
    for (const TCase& c : cases) fs::create_symlink(c.LinksTo, dir.File(c.Link));
    for (const TCase& c : cases) {
        if (fs::exists(c.Written)) std::ofstream(c.Written) << "old";
        std::string error;
        ASSERT_TRUE(Save(dir.File(c.Link), error)) << c.Link << ": " << error;
        EXPECT_TRUE(fs::is_symlink(dir.File(c.Link))) << c.Link;
        EXPECT_EQ(fs::read_symlink(dir.File(c.Link)), c.LinksTo) << c.Link;
        EXPECT_EQ(Content(c.Written), "new") << c.Link;
    }
    std::vector<std::string> real;
    for (const auto& e : fs::directory_iterator(dir.File("real"))) real.push_back(e.path().filename());
    std::sort(real.begin(), real.end());
    EXPECT_EQ(real, (std::vector<std::string>{"a", "b", "c"})) << "no temporary file is left";
}

TEST(WriteFileAtomically, AnExistingFileKeepsItsPermissionBits) {
    TTempDir dir;
    for (mode_t mode : {0600u, 0640u, 0664u, 0755u, 0444u}) {
        const std::string name = dir.File("file");
        std::ofstream(name) << "old";
        ASSERT_EQ(::chmod(name.c_str(), mode), 0);
        std::string error;
        ASSERT_TRUE(Save(name, error)) << error;
        struct stat info;
        ASSERT_EQ(::stat(name.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(Content(name), "new");
        ::chmod(name.c_str(), 0600);
    }
}

TEST(WriteFileAtomically, AWriteThatFailsPartWayIsReportedAndLeavesTheOldFile) {
    TTempDir dir;
    const std::string name = dir.File("file");
    std::ofstream(name) << "old";
    const std::vector<std::uint8_t> bytes(64 * 1024, 'n');
    std::string error;
    bool saved = true;
    {
        TFileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Set());
        saved = WriteFileAtomically(name, bytes, error);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(error, "Stream write error");
    EXPECT_EQ(Content(name), "old");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"file"}) << "no temporary file is left";
}

TEST(WriteFileAtomically, AFileThatCannotBeMadeIsReportedAndLeavesNothing) {
    TTempDir dir;
    fs::create_directory(dir.File("folder"));
    for (const std::string& name : {dir.File("missing/file"), dir.File("folder"), std::string()}) {
        std::string error;
        EXPECT_FALSE(Save(name, error)) << name;
        EXPECT_EQ(error, "Unable to create file \"" + name + "\"");
    }
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"folder"});
    EXPECT_TRUE(fs::is_empty(dir.File("folder")));
}

}  // namespace
