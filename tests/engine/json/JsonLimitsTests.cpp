#include "engine/json/JsonRecord.h"

#include <chrono>
#include <gtest/gtest.h>

namespace
{

struct Small
{
    int Count = 0;

    static auto JsonMembers() { return std::tuple{engine::JsonMember("Count", &Small::Count)}; }
};

std::string Nested(int depth)
{
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonLimitsTests, TextsNestedPastTheLimitAreRefusedNamingIt)
{
    EXPECT_NO_THROW((void)engine::ParseJson(Nested(engine::MAX_JSON_NESTING)))
        << "the limit itself is allowed";
    try
    {
        (void)engine::ParseJson(Nested(65000));
        FAIL() << "65,000 nested arrays must be refused";
    }
    catch (const engine::JsonError& error)
    {
        EXPECT_NE(std::string(error.what()).find("limit of 512 levels"), std::string::npos) << error.what();
    }
    EXPECT_THROW((void)engine::ParseJson("{\"a\": " + Nested(engine::MAX_JSON_NESTING) + "}"),
                 engine::JsonError)
        << "objects count as levels too";
}

TEST(JsonLimitsTests, BracketsInsideTextsDoNotCountAsNesting)
{
    const std::string brackets(2000, '[');
    const auto parsed = engine::ParseJson(R"({"a": "\")" + brackets + R"(", "b": "\\"})");
    EXPECT_EQ(parsed["a"].get<std::string>(), "\"" + brackets);
    EXPECT_EQ(parsed["b"].get<std::string>(), "\\")
        << "an escaped backslash does not escape the closing quote";
}

TEST(JsonLimitsTests, MismatchOfADeepValueGivesAShortExcerpt)
{
    // A value made in code is not held to the parser's limit; the excerpt of the error message
    // must still cost no more than its own length. Writing out the whole of a value this deep
    // runs out of stack.
    engine::Json deep = engine::Json::array();
    for (int i = 0; i < 1'000'000; ++i)
    {
        engine::Json outer = engine::Json::array();
        outer.push_back(std::move(deep));
        deep = std::move(outer);
    }
    Small record;
    try
    {
        engine::FromJson(deep, record);
        FAIL() << "an array is not a record";
    }
    catch (const engine::JsonError& error)
    {
        const std::string message = error.what();
        EXPECT_NE(message.find("found an array [[[[[[[[[["), std::string::npos) << message;
        EXPECT_LT(message.size(), 120u) << message;
    }
}

TEST(JsonLimitsTests, ExcerptOfASmallValueIsItsWholeText)
{
    Small record;
    try
    {
        engine::FromJson(engine::ParseJson(R"({"Count": {"a": [1, "x"]}})"), record);
        FAIL();
    }
    catch (const engine::JsonError& error)
    {
        EXPECT_NE(std::string(error.what()).find(R"(found an object {"a":[1,"x"]})"), std::string::npos)
            << error.what();
    }
}

TEST(JsonLimitsTests, ObjectsKeepInsertionOrderAndTheFirstPlaceOfARepeatedKey)
{
    // Past the size at which the map starts to index its keys, as well as below it.
    for (const int count : {3, 40})
    {
        engine::Json object = engine::Json::object();
        for (int i = count - 1; i >= 0; --i)
        {
            object["k" + std::to_string(i)] = i;
        }
        object["k" + std::to_string(count - 1)] = -1;
        ASSERT_EQ(object.size(), static_cast<std::size_t>(count));
        int expected = count - 1;
        for (auto it = object.begin(); it != object.end(); ++it, --expected)
        {
            EXPECT_EQ(it.key(), "k" + std::to_string(expected)) << count << " keys";
        }
        EXPECT_EQ(object.begin().value(), -1) << "the value is replaced in place";
        EXPECT_EQ(object.at("k0"), 0);
        EXPECT_TRUE(object.contains("k1"));
        EXPECT_FALSE(object.contains("k" + std::to_string(count)));

        object.erase("k1");
        EXPECT_FALSE(object.contains("k1"));
        EXPECT_EQ(object.at("k0"), 0) << "lookups still find members after an erase";
        EXPECT_EQ(object.size(), static_cast<std::size_t>(count - 1));
        const engine::Json copy = object;
        EXPECT_EQ(copy, object);
        EXPECT_EQ(copy.at("k0"), 0) << "a copy finds its members";
    }
    const auto parsed = engine::ParseJson(R"({"b": 1, "a": 2, "b": 3})");
    EXPECT_EQ(engine::DumpJson(parsed), "{\n  \"b\": 3,\n  \"a\": 2\n}")
        << "the last value, at the first place";
}

TEST(JsonLimitsTests, ReadingAnObjectWithManyKeysIsLinear)
{
    // 400,000 members (about 6 MB): a map that scans every key on insert needs minutes.
    std::string text = "{\"Count\": 7";
    for (int i = 0; i < 400000; ++i)
    {
        text += ", \"key" + std::to_string(i) + "\": 0";
    }
    text += "}";
    const auto start = std::chrono::steady_clock::now();
    Small record;
    engine::FromJson(engine::ParseJson(text), record);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(record.Count, 7);
    EXPECT_LT(seconds, 2.0) << "reading " << text.size() << " bytes took " << seconds << " s";
}

} // namespace

namespace
{

// Found by fuzzing the profile: a number past the range of the JSON numbers made the parser throw an
// exception of its own that went past every loader's handler and ended the program.
TEST(JsonLimitsTests, NumbersPastTheRangeAreRefusedAsNotJson)
{
    for (const char* text : {"1e400", "-1e400", "{\"Stars\": 1e999}", "[0, 2e308]"})
    {
        SCOPED_TRACE(text);
        try
        {
            (void)engine::ParseJson(text);
            FAIL() << "a number past the range must be refused";
        }
        catch (const engine::JsonError& error)
        {
            EXPECT_NE(std::string(error.what()).find("number overflow"), std::string::npos) << error.what();
        }
    }
    EXPECT_NO_THROW((void)engine::ParseJson("[1e30, -1e30]")) << "large numbers within range still read";
}

} // namespace
