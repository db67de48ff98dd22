#include "engine/core/RegularFile.h"

#include "support/FileSizeLimit.h"
#include "support/TempDataDir.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

using engine::RegularFile;
namespace fs = std::filesystem;

TEST(RegularFileTests, ReadsAPlainFileAndTellsAMissingOneApart)
{
    cafe::test::TempDataDir dir;
    cafe::test::WriteFile(dir.File("save.json"), "{\"a\": 1}");
    std::string error;
    bool missing = true;
    EXPECT_EQ(RegularFile::Read(dir.File("save.json"), error, RegularFile::MAX_READ_SIZE, &missing),
              "{\"a\": 1}");
    EXPECT_FALSE(missing);

    EXPECT_EQ(RegularFile::Read(dir.File("none.json"), error, RegularFile::MAX_READ_SIZE, &missing),
              std::nullopt);
    EXPECT_TRUE(missing);
    EXPECT_EQ(error, "cannot open the file: No such file or directory");
}

// Whatever is not a plain file is refused at once with what it is, a FIFO without a writer
// included (an open that waited for one would never return), and so is a link to a device that
// never ends. A file past the limit is refused before it is read.
TEST(RegularFileTests, RefusesAnythingButAPlainFileAndFilesPastTheLimit)
{
    cafe::test::TempDataDir dir;
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", dir.File("zero"));
    fs::create_directory(dir.File("folder"));
    cafe::test::WriteFile(dir.File("eleven"), "eleven char");
    // Sparse: one byte past the real limit costs no disk.
    {
        std::ofstream(dir.File("huge"));
    }
    fs::resize_file(dir.File("huge"), RegularFile::MAX_READ_SIZE + 1);

    struct Case
    {
        std::string Name;
        std::size_t Limit;
        std::string Error;
    };
    for (const Case& c :
         {Case{"fifo", RegularFile::MAX_READ_SIZE, "cannot read the file: it is a FIFO, not a regular file"},
          Case{"zero", RegularFile::MAX_READ_SIZE,
               "cannot read the file: it is a character device, not a regular file"},
          Case{"folder", RegularFile::MAX_READ_SIZE, "cannot read the file: Is a directory"},
          Case{"eleven", 10, "cannot read the file: it is larger than the limit of 10 bytes"},
          Case{"huge", RegularFile::MAX_READ_SIZE,
               "cannot read the file: it is larger than the limit of 64 MB"}})
    {
        std::string error;
        bool missing = true;
        // Only whether it was read: a file read in spite of its kind may be endless.
        EXPECT_FALSE(RegularFile::Read(dir.File(c.Name), error, c.Limit, &missing).has_value()) << c.Name;
        EXPECT_EQ(error, c.Error) << c.Name;
        EXPECT_FALSE(missing) << c.Name;
        // A mapping takes files as a read does.
        std::string mapError;
        missing = true;
        EXPECT_FALSE(RegularFile::Map(dir.File(c.Name), mapError, c.Limit, &missing).has_value()) << c.Name;
        EXPECT_EQ(mapError, c.Error) << c.Name;
        EXPECT_FALSE(missing) << c.Name;
    }
    EXPECT_TRUE(fs::is_fifo(dir.File("fifo"))) << "a refused file is left as it is";
}

TEST(RegularFileTests, MapsAPlainFileWhoseBytesAWriteDoesNotReach)
{
    cafe::test::TempDataDir dir;
    cafe::test::WriteFile(dir.File("font.ttf"), "glyphs");
    cafe::test::WriteFile(dir.File("empty"), "");
    std::string error;
    bool missing = true;
    std::optional<engine::MappedFile> mapped = RegularFile::Map(dir.File("font.ttf"), error, 64, &missing);
    ASSERT_TRUE(mapped.has_value()) << error;
    EXPECT_FALSE(missing);
    ASSERT_EQ(mapped->Size(), 6u);
    EXPECT_EQ(std::string(mapped->Data(), mapped->Size()), "glyphs");
    mapped->Data()[0] = 'G';
    EXPECT_EQ(RegularFile::Read(dir.File("font.ttf"), error), "glyphs") << "the mapping is the process's own";
    engine::MappedFile moved = std::move(*mapped);
    EXPECT_EQ(mapped->Data(), nullptr);
    EXPECT_EQ(std::string(moved.Data(), moved.Size()), "Glyphs");

    const std::optional<engine::MappedFile> empty = RegularFile::Map(dir.File("empty"), error);
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->Size(), 0u);
    EXPECT_FALSE(RegularFile::Map(dir.File("none"), error, 64, &missing).has_value());
    EXPECT_TRUE(missing);
}

TEST(RegularFileTests, AnAppendAfterATornLastLineStartsOnALineOfItsOwn)
{
    cafe::test::TempDataDir dir;
    const std::string file = dir.File("events.jsonl");
    EXPECT_EQ(RegularFile::Append(file, "{\"a\":1}\n"), "") << "a missing file is made";
    EXPECT_EQ(RegularFile::Append(file, "{\"b\":2}\n"), "");
    EXPECT_EQ(cafe::test::ReadFile(file), "{\"a\":1}\n{\"b\":2}\n")
        << "whole lines follow each other as they are";

    cafe::test::WriteFile(file, "{\"a\":1}\n{\"name\":\"playtime_min\",\"paramete");
    EXPECT_EQ(RegularFile::Append(file, "{\"b\":2}\n"), "");
    EXPECT_EQ(cafe::test::ReadFile(file), "{\"a\":1}\n{\"name\":\"playtime_min\",\"paramete\n{\"b\":2}\n");
}

// The append is refused, naming the file, and nothing is written where the link or the FIFO
// leads: a link could send the lines out of the folder, and a FIFO, read or not, is no record.
TEST(RegularFileTests, AnAppendNeverGoesThroughALinkOrIntoAFifo)
{
    cafe::test::TempDataDir dir;
    const std::string outside = dir.File("outside.jsonl");
    cafe::test::WriteFile(outside, "theirs\n");
    fs::create_symlink(outside, dir.File("linked.jsonl"));
    fs::create_symlink(dir.File("nowhere.jsonl"), dir.File("dangling.jsonl"));
    ASSERT_EQ(::mkfifo(dir.File("fifo.jsonl").c_str(), 0644), 0);

    for (const std::string name : {"linked.jsonl", "dangling.jsonl"})
    {
        const std::string failure = RegularFile::Append(dir.File(name), "ours\n");
        EXPECT_NE(failure.find(dir.File(name)), std::string::npos) << failure;
        EXPECT_NE(failure.find("symbolic link"), std::string::npos) << failure;
    }
    EXPECT_EQ(cafe::test::ReadFile(outside), "theirs\n");
    EXPECT_FALSE(fs::exists(dir.File("nowhere.jsonl"))) << "a dangling link must not make its target";

    std::string failure = RegularFile::Append(dir.File("fifo.jsonl"), "ours\n");
    EXPECT_NE(failure.find("it is a FIFO, not a regular file"), std::string::npos)
        << "no reader: " << failure;
    // With a reader the open succeeds; what it leads to is refused all the same.
    const int reader = ::open(dir.File("fifo.jsonl").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    failure = RegularFile::Append(dir.File("fifo.jsonl"), "ours\n");
    char got = 0;
    EXPECT_EQ(::read(reader, &got, 1), 0) << "nothing was written into the FIFO";
    ::close(reader);
    EXPECT_NE(failure.find("it is a FIFO, not a regular file"), std::string::npos)
        << "with a reader: " << failure;
}

// The disk fills in the middle of the text: the bytes that went in are taken out again, so the
// caller, which keeps the text, can append it whole later without repeating any of it.
TEST(RegularFileTests, AnAppendCutShortLeavesTheFileAsItWas)
{
    cafe::test::TempDataDir dir;
    const std::string file = dir.File("events.jsonl");
    cafe::test::WriteFile(file, "first\ntorn");
    std::string failure;
    {
        const cafe::test::FileSizeLimit full(14);
        failure = RegularFile::Append(file, "second\nthird\n");
    }
    EXPECT_NE(failure.find(file), std::string::npos) << failure;
    EXPECT_NE(failure.find(std::strerror(EFBIG)), std::string::npos) << failure;
    EXPECT_EQ(cafe::test::ReadFile(file), "first\ntorn") << "the part that fitted must be taken out";

    EXPECT_EQ(RegularFile::Append(file, "second\nthird\n"), "");
    EXPECT_EQ(cafe::test::ReadFile(file), "first\ntorn\nsecond\nthird\n");
}

} // namespace
