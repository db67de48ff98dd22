/*
 * Checks that a file is replaced as a whole or not at all, and that broken files are moved aside
 * without loss. Write puts the text in a temporary file and renames it over the target; it returns
 * an empty string on success and otherwise a message naming the file. MoveAside returns the new
 * name, or an empty string with the reason in its second argument. The fault tests arm one failing
 * step, save over a known file and then see which contents are left.
 */
#include "engine/core/AtomicFile.h"

#include "support/CaseName.h"
#include "support/TempDataDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{

using engine::AtomicFile;
using Step = engine::AtomicFile::Step;

class AtomicFileTests : public ::testing::Test
{
protected:
    // The armed step is static state shared by the whole process, so it is cleared here too, in
    // case a fatal assertion ends a test before it does so itself.
    void TearDown() override { AtomicFile::FailStepForTesting(Step::None); }

    cafe::test::TempDataDir _dir;
};

TEST_F(AtomicFileTests, WritesNewFileAndReplacesOldOneWithoutLeftovers)
{
    const std::string path = _dir.File("save.json");
    EXPECT_EQ(AtomicFile::Write(path, "first"), "") << "a write into a fresh directory should succeed";
    EXPECT_EQ(cafe::test::ReadFile(path), "first");
    EXPECT_EQ(AtomicFile::Write(path, "second, longer"), "");
    EXPECT_EQ(cafe::test::ReadFile(path), "second, longer") << "the file should hold exactly the new text";
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPath(path)))
        << "no temporary file should remain";
}

// A save that fails at any step before the rename leaves the old contents whole and removes the
// temporary file; a failure of the directory sync comes after the new contents are in place.
class AtomicFileFaultTests : public AtomicFileTests, public ::testing::WithParamInterface<Step>
{
};

TEST_P(AtomicFileFaultTests, FailedStepLeavesOldOrNewFileNeverEmpty)
{
    const std::string path = _dir.File("save.json");
    ASSERT_EQ(AtomicFile::Write(path, "old contents"), "");
    // Armed only after the first save, which has to succeed so that there are old contents to
    // keep.
    AtomicFile::FailStepForTesting(GetParam());
    const std::string error = AtomicFile::Write(path, "new contents");
    AtomicFile::FailStepForTesting(Step::None);

    EXPECT_NE(error, "") << "a failed step must be reported";
    EXPECT_NE(error.find(path), std::string::npos) << "the error should name the file: " << error;
    const std::string now = cafe::test::ReadFile(path);
    // The directory sync is the one step here that comes after the rename, so it alone reports an
    // error with the new contents already in place.
    if (GetParam() == Step::DirectorySync)
    {
        EXPECT_EQ(now, "new contents") << "the rename happened before the directory sync failed";
    }
    else
    {
        EXPECT_EQ(now, "old contents") << "the old file must stay untouched";
    }
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPath(path)))
        << "the temporary file must be removed";
}

// Step::None is left out: it means that no step fails, and the test demands an error.
INSTANTIATE_TEST_SUITE_P(EverySteps, AtomicFileFaultTests,
                         ::testing::Values(Step::Write, Step::Sync, Step::Rename, Step::DirectorySync),
                         support::StepName());

TEST_F(AtomicFileTests, MissingDirectoryIsReportedAndCreatesNothing)
{
    const std::string path = _dir.File("no/such/dir/save.json");
    const std::string error = AtomicFile::Write(path, "text");
    EXPECT_NE(error.find(path), std::string::npos) << "the error should name the file: " << error;
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(AtomicFileTests, MoveAsideKeepsEveryBrokenFile)
{
    const std::string path = _dir.File("profile.json");
    cafe::test::WriteFile(path, "broken one");
    std::string error;
    // The first free name is taken: profile.json.broken, then profile.json.broken.1 once the
    // former exists.
    EXPECT_EQ(AtomicFile::MoveAside(path, error), path + ".broken");
    cafe::test::WriteFile(path, "broken two");
    EXPECT_EQ(AtomicFile::MoveAside(path, error), path + ".broken.1")
        << "an older broken file must not be overwritten";
    EXPECT_EQ(cafe::test::ReadFile(path + ".broken"), "broken one");
    EXPECT_EQ(cafe::test::ReadFile(path + ".broken.1"), "broken two");
    EXPECT_FALSE(std::filesystem::exists(path));

    // A file that is not there cannot be moved: the answer is empty and the error names the file.
    EXPECT_EQ(AtomicFile::MoveAside(_dir.File("missing.json"), error), "");
    EXPECT_NE(error.find("missing.json"), std::string::npos) << error;
}

TEST_F(AtomicFileTests, MoveAsideThatCannotNameTheBrokenFileAnswersEmpty)
{
    // The longest name a directory entry may have: "<name>.broken" is too long to exist.
    const std::string path = _dir.File(std::string(250, 'p'));
    // Common file systems allow 255 bytes in a name. The 250 characters fit, so this file can be
    // made, but ".broken" brings them to 257.
    cafe::test::WriteFile(path, "broken");
    std::string error;
    // Starts as something other than empty, so the check below cannot pass unless MoveAside really
    // returned an empty string.
    std::string aside = "not called";
    EXPECT_NO_THROW(aside = AtomicFile::MoveAside(path, error))
        << "a failed move is answered, not thrown, since it runs while a failure is handled";
    EXPECT_EQ(aside, "");
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(cafe::test::ReadFile(path), "broken") << "the file stays where it was";
}

// Whatever has the temporary file's name before a save, a link out of the folder (dangling or
// not) or a FIFO, goes first: the save writes nothing where a link leads and ends as a plain
// file, never as a link.
TEST_F(AtomicFileTests, WhatHasTheTemporaryNameIsReplacedNeverWrittenThrough)
{
    namespace fs = std::filesystem;
    // Nothing is ever created under this name, which makes it the target of the dangling link; the
    // file with "-kept" added does exist and serves the ordinary link.
    const std::string outside = _dir.File("outside");
    cafe::test::WriteFile(outside + "-kept", "theirs");
    for (const std::string& kind : {std::string("dangling link"), std::string("link"), std::string("fifo")})
    {
        SCOPED_TRACE(kind);
        const std::string path = _dir.File("save.json");
        const std::string temporary = AtomicFile::TemporaryPath(path);
        if (kind == "dangling link")
        {
            // Opening this link to create a file would make the file where it points, which is
            // what the check on outside would notice.
            fs::create_symlink(outside, temporary);
        }
        else if (kind == "link")
        {
            fs::create_symlink(outside + "-kept", temporary);
        }
        else
        {
            // Opening a FIFO for writing normally blocks until a reader comes, so a save that
            // merely opened the name could hang here.
            ASSERT_EQ(::mkfifo(temporary.c_str(), 0644), 0);
        }
        EXPECT_EQ(AtomicFile::Write(path, "ours"), "");
        // symlink_status looks at the entry itself. Plain status would follow a link and report
        // its target as a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << "the save must not become a link";
        EXPECT_EQ(cafe::test::ReadFile(path), "ours");
        // Here too the entry itself is asked about: exists on the path alone would answer false
        // for a dangling link that is still there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
        EXPECT_FALSE(fs::exists(outside)) << "nothing is made where a dangling link leads";
        EXPECT_EQ(cafe::test::ReadFile(outside + "-kept"), "theirs");
        // The next kind starts without a save, so its contents cannot be left over from this
        // round.
        fs::remove(path);
    }
}

} // namespace
