/*
 * Checks how records that list their members in JsonMembers travel to JSON text and back. Writing
 * goes from ToJson to DumpJson; reading goes from ParseJson to FromJson, which fills a record that
 * already exists, so its defaults matter. Outer combines an optional, an enum, a list and shared
 * pointers, with Inner as the nested record. A value that doesn't fit its member ends in a
 * JsonError whose message holds the path to it.
 */
#include "engine/json/JsonRecord.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace
{

// The gap between 0 and 5 shows that the number is written, not the position: Blue comes out as 5,
// where its position would give 1.
enum class Colour
{
    Red = 0,
    Blue = 5,
};

struct Inner
{
    float Speed = 0.0f;
    int Count = 0;

    // Pairs each JSON key with the field it fills; the order of the tuple is the order of the keys
    // in the text.
    static auto JsonMembers()
    {
        return std::tuple{engine::JsonMember("Speed", &Inner::Speed),
                          engine::JsonMember("Count", &Inner::Count)};
    }
};

class Outer
{
public:
    std::optional<std::string> Name;
    bool Flag = true;
    Colour Tint = Colour::Blue;
    std::vector<Inner> Items;
    // Starts as an empty list and is written as [], whereas the null Child below is written as
    // null.
    std::shared_ptr<std::vector<std::string>> Tags = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<Inner> Child;
    // No text read in these tests holds this key by hand, so 42 surviving a read shows that
    // defaults are kept.
    int KeptDefault = 42;

private:
    // JsonMembers is private here, so the JSON code can reach it only through this friend.
    friend struct engine::JsonAccess;
    static auto JsonMembers()
    {
        // Declared out of field order on purpose: the written order is this one.
        return std::tuple{engine::JsonMember("Name", &Outer::Name),
                          engine::JsonMember("Flag", &Outer::Flag),
                          engine::JsonMember("Tint", &Outer::Tint),
                          engine::JsonMember("Items", &Outer::Items),
                          engine::JsonMember("Tags", &Outer::Tags),
                          engine::JsonMember("Child", &Outer::Child),
                          engine::JsonMember("KeptDefault", &Outer::KeptDefault)};
    }
};

TEST(JsonRecordTests, WritesMembersInOrderWithShortestFloatsAndNulls)
{
    Outer outer;
    // 0.3f and 0.1f have no exact binary form: widened to double, 0.3f would print as
    // 0.30000001192092896. The expected text wants 0.3, and 1.0 keeps its decimal so that it still
    // reads as a float.
    outer.Items = {{1.0f, 2}, {0.3f, -1}, {0.25f, 0}, {45.5f, 7}, {0.1f, 0}};
    const std::string text = engine::DumpJson(engine::ToJson(outer));
    EXPECT_EQ(text, R"({
  "Name": null,
  "Flag": true,
  "Tint": 5,
  "Items": [
    {
      "Speed": 1.0,
      "Count": 2
    },
    {
      "Speed": 0.3,
      "Count": -1
    },
    {
      "Speed": 0.25,
      "Count": 0
    },
    {
      "Speed": 45.5,
      "Count": 7
    },
    {
      "Speed": 0.1,
      "Count": 0
    }
  ],
  "Tags": [],
  "Child": null,
  "KeptDefault": 42
})") << "members in declaration order, two-space indent, floats in shortest form, no trailing newline";
}

TEST(JsonRecordTests, ReadingKeepsDefaultsForMissingKeysAndIgnoresUnknownOnes)
{
    // Flag and KeptDefault are left out, Unknown and Extra match no member, and Tags is an
    // explicit null, which is not the same as a missing key.
    const auto json = engine::ParseJson(R"({"Name": "Café", "Unknown": [1, 2], "Tint": 0,
        "Items": [{"Speed": 2, "Count": 3, "Extra": true}], "Child": {"Count": 9}, "Tags": null})");
    Outer outer;
    engine::FromJson(json, outer);
    EXPECT_EQ(outer.Name, "Café");
    EXPECT_TRUE(outer.Flag) << "a missing key keeps the constructor's value";
    EXPECT_EQ(outer.Tint, Colour::Red);
    ASSERT_EQ(outer.Items.size(), 1u);
    EXPECT_FLOAT_EQ(outer.Items[0].Speed, 2.0f) << "an integer reads into a float";
    EXPECT_EQ(outer.Items[0].Count, 3);
    // Child began as null, so reading an object into it has to create the Inner first.
    ASSERT_NE(outer.Child, nullptr);
    EXPECT_EQ(outer.Child->Count, 9);
    EXPECT_EQ(outer.Tags, nullptr) << "an explicit null leaves a list absent";
    EXPECT_EQ(outer.KeptDefault, 42);
}

TEST(JsonRecordTests, RoundTripGivesTheSameText)
{
    Outer outer;
    outer.Name = "x";
    outer.Tags->push_back("a");
    outer.Child = std::make_shared<Inner>(Inner{0.7f, 1});
    const std::string first = engine::DumpJson(engine::ToJson(outer));
    Outer read;
    engine::FromJson(engine::ParseJson(first), read);
    // Outer has no equality operator, so the two records are compared through their texts.
    EXPECT_EQ(engine::DumpJson(engine::ToJson(read)), first);
}

struct BadCase
{
    // Valid JSON whose values don't fit Outer, so the failure comes from FromJson and not from the
    // parser.
    const char* Text;
    const char* Path;
};

class JsonRecordErrorTests : public ::testing::TestWithParam<BadCase>
{
};

TEST_P(JsonRecordErrorTests, MismatchNamesTheJsonPath)
{
    Outer outer;
    try
    {
        engine::FromJson(engine::ParseJson(GetParam().Text), outer);
        FAIL() << "reading " << GetParam().Text << " should fail";
    }
    catch (const engine::JsonError& error)
    {
        // A substring search: the path may stand anywhere in the message, and the rest of the
        // wording is free to change.
        EXPECT_NE(std::string(error.what()).find(GetParam().Path), std::string::npos)
            << "the message should name " << GetParam().Path << ": " << error.what();
    }
}

// Indices in paths count from zero: in the third case the empty first item passes on its defaults
// and the error names Items[1], where 3000000000 is above the int maximum of 2147483647.
INSTANTIATE_TEST_SUITE_P(Cases, JsonRecordErrorTests,
                         ::testing::Values(BadCase{R"({"Flag": 1})", "$.Flag"},
                                           BadCase{R"({"Items": [{"Count": 1.5}]})", "$.Items[0].Count"},
                                           BadCase{R"({"Items": [{}, {"Count": 3000000000}]})",
                                                   "$.Items[1].Count"},
                                           BadCase{R"({"Tags": [1]})", "$.Tags[0]"},
                                           BadCase{R"({"Child": []})", "$.Child"}, BadCase{R"([])", "$"}),
                         [](const ::testing::TestParamInfo<BadCase>& info) {
                             // Test names may hold only letters, digits and underscores, and a
                             // lone "$" has none of these, so the top-level case gets a fixed
                             // name.
                             return std::string_view(info.param.Path) == "$"
                                        ? std::string("AtTheTop")
                                        : "At" + support::CaseName(info.param.Path);
                         });

TEST(JsonRecordTests, TextThatIsNotJsonFailsWithJsonError)
{
    EXPECT_THROW((void)engine::ParseJson("{ \"a\": "), engine::JsonError);
}

} // namespace
