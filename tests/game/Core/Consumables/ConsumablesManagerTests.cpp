/*
 * Checks that a currency change is either carried out in full or leaves no trace. The
 * parameterised test sets a starting balance in the player's profile, then begins counting file
 * writes and recording signals, applies the change and compares the result, the balance, the
 * writes and the signals. A separate test passes a value outside the enumeration and expects an
 * exception both from reading and from changing.
 */
#include "game/Core/Consumables/ConsumablesManager.h"

#include "engine/core/Exceptions.h"
#include "game/Core/Profile/ProfileManager.h"
#include "game/Core/Signals/ConsumableAmountChangedSignal.h"
#include "support/FileWriteCounter.h"
#include "support/GameProject.h"
#include "support/SignalRecorder.h"

#include <gtest/gtest.h>
#include <limits>

namespace
{

using Core::Consumables::ConsumablesManager;
using Core::Consumables::ConsumableType;
using Core::Signals::ConsumableAmountChangedSignal;

class ConsumablesManagerTests : public ::testing::Test
{
protected:
    void SetUp() override { _project.Start(); }

    [[nodiscard]] ConsumablesManager& Consumables() { return _project.Resolve<ConsumablesManager>(); }
    [[nodiscard]] Core::Profile::PlayerData& Profile()
    {
        return *_project.Resolve<Core::Profile::ProfileManager>().ProfileData();
    }

    cafe::test::GameProject _project;
};

struct ChangeCase
{
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits or underscores.
    const char* Name;
    ConsumableType Type;
    int Balance;
    int Change;
    bool Applied;
    // For a refused change this equals Balance.
    int After;
};

class ConsumableChangeTests : public ConsumablesManagerTests, public ::testing::WithParamInterface<ChangeCase>
{
};

// Every accepted change stores the new balance once, writes the profile once and fires the
// signal once with the new balance; a refused one does none of these.
TEST_P(ConsumableChangeTests, AppliesOrRefusesTheChange)
{
    const ChangeCase& c = GetParam();
    if (c.Type == ConsumableType::Coin)
    {
        Profile().SetStars(c.Balance);
    }
    else
    {
        Profile().SetDiamonds(c.Balance);
    }
    // Counting and recording start after the balance has been set, so that the set-up itself can't
    // be taken for an effect of the change.
    cafe::test::FileWriteCounter writes(_project.Data().Path(), "playerProfile.json");
    cafe::test::SignalRecorder<ConsumableAmountChangedSignal> changes(_project.Bus());

    EXPECT_EQ(Consumables().TryApplyConsumableChange(c.Type, c.Change), c.Applied);
    EXPECT_EQ(Consumables().GetConsumableAmount(c.Type), c.After);
    EXPECT_EQ(writes.Take(), c.Applied ? 1 : 0) << "an applied change writes the profile exactly once";
    // This one stops the test on failure, because element 0 is read next.
    ASSERT_EQ(changes.Fired().size(), c.Applied ? 1u : 0u);
    if (c.Applied)
    {
        EXPECT_EQ(changes.Fired()[0].ConsumableType, c.Type);
        EXPECT_EQ(changes.Fired()[0].NewAmount, c.After);
    }
}

constexpr int MAX = std::numeric_limits<int>::max();

// The cases sit on both sides of the two limits. With 25 coins, -25 leaves 0 and is applied, while
// -26 would leave -1 and is refused. From MAX - 5, adding 5 gives exactly MAX, while adding 6
// would not fit in an int, so the balance stays at MAX - 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsumableChangeTests,
    ::testing::Values(
        ChangeCase{"SpendToExactlyZero", ConsumableType::Coin, 25, -25, true, 0},
        ChangeCase{"SpendOnePastTheBalance", ConsumableType::Coin, 25, -26, false, 25},
        ChangeCase{"ZeroChange", ConsumableType::Diamond, 4, 0, false, 4},
        ChangeCase{"CreditDiamonds", ConsumableType::Diamond, 4, 10, true, 14},
        ChangeCase{"CreditUpToTheLargestBalance", ConsumableType::Coin, MAX - 5, 5, true, MAX},
        ChangeCase{"CreditPastTheLargestBalance", ConsumableType::Coin, MAX - 5, 6, false, MAX - 5},
        ChangeCase{"LargestCreditOnALargeBalance", ConsumableType::Diamond, MAX, MAX, false, MAX}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ConsumablesManagerTests, CurrencyOutsideTheEnumerationIsOutOfRange)
{
    const auto bogus = static_cast<ConsumableType>(7);
    try
    {
        (void)Consumables().GetConsumableAmount(bogus);
        FAIL() << "an unknown currency should be out of range";
    }
    catch (const engine::ArgumentOutOfRangeError& error)
    {
        EXPECT_EQ(error.ParameterName(), "consumableType");
        EXPECT_NE(std::string(error.what()).find("7"), std::string::npos) << "the message carries the value";
    }
    EXPECT_THROW(Consumables().TryApplyConsumableChange(bogus, 3), engine::ArgumentOutOfRangeError);
}

} // namespace
