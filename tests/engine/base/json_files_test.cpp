// The bounded JSON read, and the look at a path before it is opened.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "tests/common/EngineFixture.h"

using namespace engine;

namespace {

// Tests the checks that come before any real parsing or opening: ReadJson's limits on nesting and
// size, and ReadFileText's look at what kind of thing a path is. Arrays builds input nested to a
// chosen depth, and JsonDepth measures a parsed value on the same scale as the limit. Failures
// come back as a discarded value or a status, with a reason whose exact text is compared.
std::string Arrays(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

TEST(ReadJsonTest, TooDeepOrTooLargeIsRefusedBeforeItIsParsed) {
    struct Case {
        const char* name;
        std::string text;
        JsonLimits limits;
        const char* why;  // "" when it reads
    };
    std::string objects;
    for (int i = 0; i < 100000; ++i) objects += R"({"a":)";
    objects += "1" + std::string(100000, '}');
    // Limits are given as depth, then bytes, and both are inclusive: the 7 bytes of {"a":1} pass
    // at 7 and fail at 6. In the backslash case the text ends after \\, so the brackets behind it
    // count: 1 + 2 = 3 levels, over 2.
    const Case cases[] = {
        {"at the depth limit", Arrays(64), {}, ""},
        {"one level more", Arrays(65), {}, "nests deeper than 64 levels of JSON"},
        {"arrays 100000 deep", Arrays(100000), {}, "nests deeper than 64 levels of JSON"},
        {"objects 100000 deep", objects, {}, "nests deeper than 64 levels of JSON"},
        {"deep and never closed", std::string(65, '{'), {}, "nests deeper than 64 levels of JSON"},
        {"brackets in texts do not count", R"(["[[[{{{", "\"[[["])", {1}, ""},
        {"an escaped backslash ends its text", R"(["\\", [[1]]])", {2}, "nests deeper than 2 levels of JSON"},
        {"not JSON", "[1, 2", {}, "is not readable JSON"},
        {"within the size", R"({"a":1})", {64, 7}, ""},
        {"over the size", R"({"a":1})", {64, 6}, "is 7 bytes, over the limit of 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as a marker, so a successful read must actively empty the reason.
        std::string why = "untouched";
        Json value = ReadJson(c.text, c.limits, &why);
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(value.is_discarded(), *c.why != '\0');
        if (!value.is_discarded()) {
            EXPECT_LE(JsonDepth(value), c.limits.maxDepth);
        }
    }
}

TEST(ReadJsonTest, DepthCountsLevelsAsTheLimitDoes) {
    EXPECT_EQ(JsonDepth(ReadJson("1")), 0);
    EXPECT_EQ(JsonDepth(ReadJson("[]")), 1);
    // The deepest branch decides: the outer object, "b" and "c" make 3, while "a" reaches only 2.
    EXPECT_EQ(JsonDepth(ReadJson(R"({"a":[1],"b":{"c":{}}})")), 3);
    EXPECT_EQ(JsonDepth(ReadJson(Arrays(64))), 64);
}

TEST(FilesTest, OnlyRegularFilesOrNothingAreOpened) {
    const std::filesystem::path dir = test::NewTempDir("fishing-files");
    std::ofstream(dir / "plain") << "hello";
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder");
    std::filesystem::create_symlink(dir / "plain", dir / "to-plain");
    // A link is judged by what it points to, so this one must be refused like the pipe itself.
    std::filesystem::create_symlink(dir / "fifo", dir / "to-fifo");
    struct Case {
        const char* name;
        size_t maxBytes;
        FileText::Status status;
        const char* error;
    };
    // The text "hello" is 5 bytes, so a limit of 5 reads it and 4 does not. A missing file has a
    // status of its own and no error text.
    const Case cases[] = {
        {"plain", 5, FileText::Status::Read, ""},
        {"to-plain", 100, FileText::Status::Read, ""},
        {"plain", 4, FileText::Status::TooLarge, "is 5 bytes, over the limit of 4"},
        {"absent", 100, FileText::Status::Absent, ""},
        {"fifo", 100, FileText::Status::Refused, "is a FIFO"},  // would block if opened
        {"to-fifo", 100, FileText::Status::Refused, "is a FIFO"},
        {"folder", 100, FileText::Status::Refused, "is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Str(c.name, " within ", c.maxBytes));
        FileText read = ReadFileText(dir / c.name, c.maxBytes);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.error, c.error);
        EXPECT_EQ(read.text, read.status == FileText::Status::Read ? "hello" : "");
        bool refused = c.status == FileText::Status::Refused;
        // Gives a reason only for the wrong kind of path; a file that is absent or merely too
        // large yields an empty one.
        EXPECT_EQ(NotARegularFile(dir / c.name), refused ? c.error : "");
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
