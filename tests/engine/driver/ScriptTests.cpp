/*
 * Checks the script parser and the command line parser, both of which report problems through an
 * Error string that is empty on success. Valid input is compared field by field. Faulty input is
 * kept in tables that pair it with a piece of text the error must contain, so a new case needs one
 * more row.
 */
#include "engine/driver/CommandLine.h"
#include "engine/driver/Script.h"

#include <gtest/gtest.h>

namespace
{

using engine::driver::ScriptStep;

TEST(ScriptTests, ParsesEveryStepAndSkipsComments)
{
    const auto result =
        engine::driver::Script::Parse("# warm up\nframes 3\nwait 2.5\ntap HomeHUD/PlayButton\n"
                                      "click 960 540 # centre\npause\nresume\n\n"
                                      "screenshot out.png\ndump out.json\nquit\n",
                                      "s.txt");
    ASSERT_EQ(result.Error, "");
    // Ten lines have content, but the opening comment is not a step, and neither is the blank
    // line.
    ASSERT_EQ(result.Steps.size(), 9u);
    EXPECT_EQ(result.Steps[0].Count, 3);
    EXPECT_FLOAT_EQ(result.Steps[1].Seconds, 2.5f);
    EXPECT_EQ(result.Steps[2].Argument, "HomeHUD/PlayButton");
    EXPECT_EQ(result.Steps[3].What, ScriptStep::Kind::Click);
    EXPECT_FLOAT_EQ(result.Steps[3].Y, 540.0f);
    EXPECT_EQ(result.Steps[3].LineNumber, 5);
    EXPECT_EQ(result.Steps[8].What, ScriptStep::Kind::Quit);
}

TEST(ScriptTests, BadLinesAreNamedWithFileAndLine)
{
    // The third row has its fault on the second line, which shows that the number follows the line
    // and not just the start of the text. "nan" has a row of its own because common number parsers
    // accept it as a float.
    const std::pair<const char*, const char*> rows[] = {
        {"frames\n", "s.txt:1: 'frames'"},
        {"frames -1\n", "s.txt:1: 'frames -1'"},
        {"frames 2\nwait soon\n", "s.txt:2: 'wait soon'"},
        {"tap A B\n", "s.txt:1: 'tap A B'"},
        {"click 10\n", "s.txt:1: 'click 10'"},
        {"click nan 5\n", "s.txt:1: 'click nan 5'"},
        {"quit now\n", "s.txt:1: 'quit now'"},
        {"jump 3\n", "s.txt:1: 'jump 3': unknown step"},
    };
    for (const auto& [text, expected] : rows)
    {
        const auto result = engine::driver::Script::Parse(text, "s.txt");
        EXPECT_NE(result.Error.find(expected), std::string::npos) << text << " gave: " << result.Error;
    }
}

TEST(CommandLineTests, ParsesFlagsAndNamesTheBadOnes)
{
    auto ok =
        engine::driver::CommandLine::Parse({"--headless", "--dt", "0.02", "--seed", "9", "--culture", "de-DE",
                                            "--scene", "Demo", "--data-dir", "d", "--size", "1024x768"});
    ASSERT_EQ(ok.Error, "");
    EXPECT_EQ(ok.Parsed.Size, (std::pair{1024, 768}));
    EXPECT_TRUE(ok.Parsed.Headless);
    EXPECT_FLOAT_EQ(ok.Parsed.Dt, 0.02f);
    EXPECT_EQ(ok.Parsed.Seed, 9u);
    EXPECT_EQ(ok.Parsed.Scene, "Demo");

    // A flag without its value and a flag with an unusable value give different messages, as the
    // two rows for "--size" and "--size 1024" show. The later size rows cover a zero, a negative,
    // a third part, an excessive width and an absent width.
    const std::pair<std::vector<std::string>, const char*> rows[] = {
        {{"--bogus"}, "--bogus"},
        {{"--dt", "0"}, "--dt"},
        {{"--dt"}, "--dt needs"},
        {{"--seed", "-3"}, "--seed"},
        {{"--culture", "xx"}, "unknown culture 'xx'"},
        {{"--size"}, "--size needs a size in pixels"},
        {{"--size", "1024"}, "--size: '1024' is not a size"},
        {{"--size", "0x768"}, "'0x768'"},
        {{"--size", "1024x-768"}, "'1024x-768'"},
        {{"--size", "1024x768x2"}, "'1024x768x2'"},
        {{"--size", "99999x768"}, "'99999x768'"},
        {{"--size", "x768"}, "'x768'"},
    };
    for (const auto& [args, expected] : rows)
    {
        const auto result = engine::driver::CommandLine::Parse(args);
        // Searches for a part of the message, so the wording around it may change without breaking
        // a row.
        EXPECT_NE(result.Error.find(expected), std::string::npos) << result.Error;
    }
}

} // namespace
