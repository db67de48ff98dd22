// The emoji pictures rendered ahead by the build must be the pictures the font renders, pixel
// for pixel, and a file that does not fit (another font, cut short, malformed, not a file) must
// leave the game rendering from the font, saying why when the file is broken.
#include "engine/sdl/EmojiPictureFile.h"

#include "engine/core/Log.h"
#include "engine/sdl/PictureLibrary.h"
#include "engine/sdl/Pixels.h"
#include "support/SurfacePixels.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace
{

using engine::sdl::EmojiPictureFile;
using engine::sdl::PictureLibrary;

// Glyphs that the tests render, write and read back. The first one also serves SetUp as the probe
// for a usable colour font, and the last is a symbol followed by a variation selector, so a
// glyph's key can be more than one code point.
const std::vector<std::string> GLYPHS = {"☕", "🪙", "💎", "🥐", "⚙️"};

// Whether two pictures are the same: size, format, blend mode and every pixel.
testing::AssertionResult SamePicture(const std::string& glyph, SDL_Surface* a, SDL_Surface* b)
{
    // A missing picture is a failure, even when both are missing, so two null results never pass
    // as the same picture.
    if (a == nullptr || b == nullptr)
    {
        return testing::AssertionFailure() << glyph << ": a picture is missing";
    }
    SDL_BlendMode blendA = SDL_BLENDMODE_NONE;
    SDL_BlendMode blendB = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(a, &blendA);
    SDL_GetSurfaceBlendMode(b, &blendB);
    // Size and format are settled before any pixel is compared, so that the count below sets like
    // against like.
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format || blendA != blendB)
    {
        return testing::AssertionFailure() << glyph << ": " << a->w << "x" << a->h << " against " << b->w
                                           << "x" << b->h << ", or another format or blend mode";
    }
    if (const int different = support::DifferentPixels(*a, *b); different != 0)
    {
        return testing::AssertionFailure() << glyph << ": " << different << " pixels differ";
    }
    return testing::AssertionSuccess();
}

class EmojiPictureFileTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both checks are needed: the stamp is what the files are matched against, and the probe
        // glyph shows that the font really renders. The skip leaves SetUp before the folder is
        // named, and the test body does not run.
        _stamp = PictureLibrary::Get().EmojiStamp();
        if (!_stamp || PictureLibrary::Get().Emoji(GLYPHS[0]) == nullptr)
        {
            GTEST_SKIP() << "no colour emoji font on this machine";
        }
        // Process id and test name together keep tests that run in parallel out of each other's
        // folder.
        _folder = std::filesystem::temp_directory_path() /
                  ("emoji_pictures_" + std::to_string(::getpid()) + "_" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override
    {
        // TearDown also runs after a skipped SetUp, when the path is still empty and there is
        // nothing to remove.
        if (!_folder.empty())
        {
            std::filesystem::remove_all(_folder);
        }
    }

    // The glyphs rendered from the font, as the library keeps them.
    static std::vector<std::pair<std::string, SDL_Surface*>> Rendered()
    {
        std::vector<std::pair<std::string, SDL_Surface*>> pictures;
        for (const std::string& glyph : GLYPHS)
        {
            pictures.emplace_back(glyph, PictureLibrary::Get().Emoji(glyph));
        }
        return pictures;
    }

    // Writes the rendered glyphs under the font's real stamp and returns the path, so a test
    // starts from a file that Open accepts. The check is an EXPECT because an ASSERT cannot be
    // used in a function that returns a value.
    std::string Written()
    {
        const std::string path = (_folder / "emoji.pictures").string();
        EXPECT_EQ(EmojiPictureFile::Write(path, *_stamp, Rendered()), "");
        return path;
    }

    // Reads in binary, byte for byte, so that a broken variant differs from the good file only
    // where a test changes it.
    static std::string Bytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Put(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    // Tests dereference this without a check, which holds because SetUp skips them when there is
    // no stamp.
    std::optional<EmojiPictureFile::Stamp> _stamp;
    std::filesystem::path _folder;
};

TEST_F(EmojiPictureFileTests, PicturesReadBackAreTheFontsOwn)
{
    EmojiPictureFile file;
    ASSERT_EQ(file.Open(Written(), *_stamp), std::nullopt);
    // Open gives no problem for a file it merely declines to use, so the count is what proves that
    // the pictures were taken.
    ASSERT_EQ(file.Count(), GLYPHS.size());
    for (const auto& [glyph, rendered] : Rendered())
    {
        SDL_Surface* kept = file.Picture(glyph);
        EXPECT_TRUE(SamePicture(glyph, kept, rendered));
        // A picture from the file belongs to the caller and is freed here, while the rendered one
        // stays with the library and must not be freed.
        SDL_FreeSurface(kept);
    }
    EXPECT_EQ(file.Picture("🍕"), nullptr) << "a glyph the file does not hold";
}

TEST_F(EmojiPictureFileTests, TheBuildsFileHoldsTheFontsPicturesOfTheAssetsEmoji)
{
    EmojiPictureFile file;
    // The stamp is that of the font on this machine. If the build had used another font, Open
    // would still report no problem and the count below would fail instead.
    ASSERT_EQ(file.Open(CAFE_EMOJI_PICTURES, *_stamp), std::nullopt);
    ASSERT_GT(file.Count(), 20u) << "the build renders every emoji the assets name";
    for (const std::string glyph : {"☕", "🪙", "💎", "🏦", "👇"})
    {
        SDL_Surface* kept = file.Picture(glyph);
        EXPECT_TRUE(SamePicture(glyph, kept, PictureLibrary::Get().Emoji(glyph)));
        SDL_FreeSurface(kept);
    }
}

TEST_F(EmojiPictureFileTests, AFileOfAnotherFontOrNoneIsQuietlyNotUsed)
{
    const std::string path = Written();
    EmojiPictureFile file;
    // A copy with one field changed, so the mismatch comes from the font's time alone and the
    // fixture's stamp stays right for the last Open.
    EmojiPictureFile::Stamp changed = *_stamp;
    changed.FontSeconds += 1; // the font was updated after the build
    EXPECT_EQ(file.Open(path, changed), std::nullopt);
    EXPECT_EQ(file.Count(), 0u);
    EXPECT_EQ(file.Picture(GLYPHS[0]), nullptr);
    // A file that does not exist counts as no file rather than a broken one, so no problem is
    // returned.
    EXPECT_EQ(file.Open((_folder / "missing.pictures").string(), *_stamp), std::nullopt);
    EXPECT_EQ(file.Count(), 0u);
}

TEST_F(EmojiPictureFileTests, ABrokenFileIsReportedAndNothingOfItIsUsed)
{
    const std::string path = Written();
    const std::string good = Bytes(path);
    // Where the first picture's offset lies: after the mark, the stamp, the count, the first
    // glyph's length and bytes and its four numbers.
    const std::size_t firstOffset = 8 + 40 + 4 + GLYPHS[0].size() + 16;
    // Each row makes one kind of broken file at the path it is given and names a phrase that the
    // reported problem must contain. The good bytes are captured by reference and must outlive the
    // loop below.
    const struct
    {
        const char* What;
        std::function<void(const std::string&)> Break;
        const char* Says;
    } cases[] = {
        {"cut in its index", [&](const std::string& p) { Put(p, good.substr(0, 60)); }, "cut short"},
        {"cut in its pixels", [&](const std::string& p) { Put(p, good.substr(0, good.size() - 100)); },
         "lies outside the file"},
        {"another kind of file",
         [&](const std::string& p) { Put(p, "not emoji pictures at all, just text"); },
         "not a file of emoji pictures"},
        {"empty", [&](const std::string& p) { Put(p, ""); }, "not a file of emoji pictures"},
        {"an offset far away",
         [&](const std::string& p) {
             // Works on a copy, since other rows cut their files from the same good bytes.
             std::string bad = good;
             // About a million million bytes, far past the end of this small file.
             const std::uint64_t far = std::uint64_t{1} << 40;
             std::memcpy(bad.data() + firstOffset, &far, sizeof far);
             Put(p, bad);
         },
         "lies outside the file"},
        {"a folder", [&](const std::string& p) { std::filesystem::create_directory(p); }, "Is a directory"},
        {"a FIFO", [&](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         "not a regular file"},
    };
    int n = 0;
    for (const auto& c : cases)
    {
        // Every case gets a path of its own, because making a folder or a FIFO fails where an
        // earlier case has left a file.
        const std::string broken = (_folder / ("broken" + std::to_string(n++))).string();
        c.Break(broken);
        EmojiPictureFile file;
        const std::optional<std::string> problem = file.Open(broken, *_stamp);
        // This has to be an ASSERT: the lines below dereference the problem.
        ASSERT_TRUE(problem.has_value()) << c.What;
        EXPECT_NE(problem->find(broken), std::string::npos) << c.What << ": " << *problem;
        EXPECT_NE(problem->find(c.Says), std::string::npos) << c.What << ": " << *problem;
        // After a failure the object must behave as if it held nothing, with no pictures left from
        // the part that was read before the fault.
        EXPECT_EQ(file.Count(), 0u) << c.What;
        EXPECT_EQ(file.Picture(GLYPHS[0]), nullptr) << c.What;
    }
}

TEST_F(EmojiPictureFileTests, TheLibraryTakesPicturesFromTheFileAndRendersPastABrokenOne)
{
    // A file whose doughnut is a small red square, unlike anything the font draws.
    engine::sdl::pixels::SurfacePtr square = engine::sdl::pixels::SolidSurface(4, 4, {255, 0, 0, 255});
    const std::string kept = (_folder / "kept.pictures").string();
    // The stamp is the real one, so the library accepts the file although its picture is not the
    // font's. That is how the test can tell a picture taken from the file from a rendered one.
    ASSERT_EQ(EmojiPictureFile::Write(kept, *_stamp, {{"🍩", square.get()}}), "");
    const std::string broken = (_folder / "broken.pictures").string();
    Put(broken, "CAFEEMJ1 and nothing more");

    // Must exist before the library is given the files, so that a warning from either step is
    // captured.
    engine::LogCapture log;
    PictureLibrary::Get().UseEmojiPictures(kept);
    SDL_Surface* doughnut = PictureLibrary::Get().Emoji("🍩");
    PictureLibrary::Get().UseEmojiPictures(broken);
    // A different glyph from the doughnut, so a picture the library already holds cannot answer
    // for the broken file.
    SDL_Surface* cookie = PictureLibrary::Get().Emoji("🍪");
    // Moves the shared library off this test's files before their folder is removed. Both pictures
    // are read after this call, so the test relies on surfaces handed out earlier staying alive
    // when the file changes.
    PictureLibrary::Get().UseEmojiPictures("");

    ASSERT_NE(doughnut, nullptr);
    EXPECT_TRUE(SamePicture("🍩", doughnut, square.get())) << "the file's picture is used";
    ASSERT_NE(cookie, nullptr);
    // The cookie is as wide as another emoji, not 4 pixels like the square in the earlier file.
    EXPECT_EQ(cookie->w, PictureLibrary::Get().Emoji(GLYPHS[0])->w) << "rendered from the font";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, broken)) << "the broken file is named";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, kept));
}

} // namespace
