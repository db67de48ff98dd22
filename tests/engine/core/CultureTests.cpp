/*
 * Checks how a culture turns numbers into text and how positional placeholders are filled. The
 * current culture is shared state changed through SetCurrent, so the float fixture puts the
 * invariant one back after each case, and the test of an unknown name counts on finding it there.
 * Where the current culture should not matter, Invariant() is asked directly.
 */
#include "engine/core/Culture.h"
#include "engine/core/TextFormat.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace
{

struct FloatCase
{
    float Value;
    const char* Invariant;
    const char* Comma;
    // GoogleTest prints a failing case through this operator, so the report shows the number's
    // text and not the bytes of the struct.
    friend std::ostream& operator<<(std::ostream& out, const FloatCase& c) { return out << c.Invariant; }
};

class CultureFloatTests : public ::testing::TestWithParam<FloatCase>
{
protected:
    void TearDown() override { engine::Culture::SetCurrent("invariant"); }
};

TEST_P(CultureFloatTests, GeneralFormatIsTheShortestRoundTrip)
{
    const auto& c = GetParam();
    EXPECT_EQ(engine::Culture::Invariant().FormatFloat(c.Value), c.Invariant);
    // If the switch failed, the comma check below would only compare against the invariant
    // culture, so the test stops here.
    ASSERT_TRUE(engine::Culture::SetCurrent("de-DE"));
    EXPECT_EQ(engine::Culture::Current().FormatFloat(c.Value), c.Comma);
}

INSTANTIATE_TEST_SUITE_P(Values, CultureFloatTests,
                         ::testing::Values(FloatCase{45.5f, "45.5", "45,5"}, FloatCase{0.3f, "0.3", "0,3"},
                                           FloatCase{1.0f, "1", "1"}, FloatCase{-2.25f, "-2.25", "-2,25"},
                                           FloatCase{0.0f, "0", "0"}, FloatCase{120.0f, "120", "120"},
                                           FloatCase{1e20f, "1E+20", "1E+20"}),
                         [](const ::testing::TestParamInfo<FloatCase>& info) {
                             return "Value" + support::CaseName(info.param.Invariant);
                         });

TEST(CultureTests, F0RoundsHalvesAwayFromZeroAndNeverShowsMinusZero)
{
    const auto& c = engine::Culture::Invariant();
    // Rounding halves to even would give 2 and -2 for the first two rows. -0.4 rounds to a
    // negative zero, whose sign must be dropped.
    const std::pair<float, const char*> rows[] = {{2.5f, "3"},  {-2.5f, "-3"},  {2.49f, "2"}, {-0.4f, "0"},
                                                  {-0.0f, "0"}, {59.99f, "60"}, {0.5f, "1"}};
    for (const auto& [value, text] : rows)
    {
        EXPECT_EQ(c.FormatF0(value), text) << "F0 of " << value;
    }
}

TEST(CultureTests, IntegersHaveNoGroupSeparators)
{
    EXPECT_EQ(engine::Culture::Invariant().FormatInt(1234567), "1234567");
    EXPECT_EQ(engine::Culture::Invariant().FormatInt(-15), "-15");
}

TEST(CultureTests, UnknownCultureKeepsTheCurrentOne)
{
    EXPECT_FALSE(engine::Culture::SetCurrent("xx-XX"));
    EXPECT_EQ(engine::Culture::Current().Name(), "invariant");
}

TEST(TextFormatTests, FillsPositionalPlaceholders)
{
    EXPECT_EQ(engine::TextFormat::Format("PLAY 1-{0}", {"3"}), "PLAY 1-3");
    EXPECT_EQ(engine::TextFormat::Format("[{0}]: {1} {2}s", {"A", "5", "Coin"}), "[A]: 5 Coins");
    // The doubled braces come out as the literal {0}, so "x" is not used; {1} has no argument and
    // stays as written.
    EXPECT_EQ(engine::TextFormat::Format("{{0}} {1}", {"x"}), "{0} {1}")
        << "escaped braces and a missing argument";
}

} // namespace
