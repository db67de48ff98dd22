/*
 * Checks matchers by themselves, with no group involved: which entities they match, which
 * combinations they refuse and how they describe themselves. Matching runs as a table of matchers
 * crossed with four entities, one for each combination of Position and Speed.
 */
#include "engine/ecs/EcsError.h"
#include "engine/ecs/Matcher.h"
#include "tests/engine/ecs/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using engine::ecs::Matcher;
using namespace ecstest;

// Expected runs in step with the entity list of the test, so an entity added there needs a value
// in each row.
struct MatchRow
{
    const char* Name;
    Matcher Subject;
    // Whether it matches an entity with: nothing, Position, Speed, Position and Speed.
    std::vector<bool> Expected;
};

TEST(MatcherTests, AllOfAndAnyOfOverIndicesAndMatchers)
{
    const Matcher position = Matcher::AllOf({POSITION});
    const Matcher speed = Matcher::AllOf({SPEED});
    const std::vector<MatchRow> rows{
        {"AllOf indices", Matcher::AllOf({POSITION, SPEED}), {false, false, false, true}},
        {"AnyOf indices", Matcher::AnyOf({POSITION, SPEED}), {false, true, true, true}},
        {"AllOf matchers", Matcher::AllOf({position, speed}), {false, false, false, true}},
        {"AnyOf matchers", Matcher::AnyOf({position, speed}), {false, true, true, true}},
        {"one index", position, {false, true, false, true}},
    };
    TestContext context;
    TestEntity& none = context.CreateEntity();
    TestEntity& onlyPosition = context.CreateEntity();
    onlyPosition.AddPosition(0, 0);
    TestEntity& onlySpeed = context.CreateEntity();
    onlySpeed.AddSpeed(0.0f);
    TestEntity& both = context.CreateEntity();
    both.AddPosition(0, 0);
    both.AddSpeed(0.0f);
    const std::vector<TestEntity*> entities{&none, &onlyPosition, &onlySpeed, &both};
    for (const MatchRow& row : rows)
    {
        for (std::size_t i = 0; i < entities.size(); ++i)
        {
            EXPECT_EQ(row.Subject.Matches(*entities[i]), row.Expected[i]) << row.Name << ", entity " << i;
        }
    }
}

TEST(MatcherTests, MatchersThatCannotBeJoinedCorrectlyAreRefused)
{
    const Matcher anyOf = Matcher::AnyOf({POSITION, SPEED});
    const Matcher twoIndices = Matcher::AllOf({POSITION, SPEED});
    // Merging the indices would change the meaning: "Position or Speed" inside an AllOf would
    // become "Position and Speed". A matcher of one index means the same either way, which is why
    // those can be joined in the table above.
    EXPECT_THROW((void)Matcher::AllOf({anyOf}), engine::ecs::EcsError);
    EXPECT_THROW((void)Matcher::AnyOf({twoIndices}), engine::ecs::EcsError);
    // The type is spelled out because empty braces alone would not say whether indices or matchers
    // are meant.
    EXPECT_THROW((void)Matcher::AllOf(std::initializer_list<int>{}), engine::ecs::EcsError);
    EXPECT_THROW((void)Matcher::AnyOf({-1}), engine::ecs::EcsError);
}

TEST(MatcherTests, DescribesItselfByComponentNamesWhenGivenThem)
{
    Matcher matcher = Matcher::AnyOf({SPEED, POSITION});
    // Speed was given first, but the description lists the indices in ascending order.
    EXPECT_EQ(matcher.ToString(), "AnyOf(0, 2)");
    matcher.SetComponentNames(&TestInfo()->ComponentNames);
    EXPECT_EQ(matcher.ToString(), "AnyOf(Position, Speed)");
    Matcher label = Matcher::AllOf({LABEL});
    label.SetComponentNames(&TestInfo()->ComponentNames);
    EXPECT_EQ(Matcher::AllOf({label, Matcher::AllOf({SPEED})}).ToString(), "AllOf(Label, Speed)")
        << "a matcher made of matchers takes the names of the first";
}

} // namespace
