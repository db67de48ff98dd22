/*
 * Fires one transaction at a time through the project's signal bus and checks the log line it
 * leaves behind. SetUp fixes the balances before each case, so the outcome depends only on the
 * case's signed amount. The cases expect Info for an amount that goes through and Warning for one
 * that is refused.
 */
#include "game/Core/Transactions/TransactionManager.h"

#include "engine/core/Log.h"
#include "game/Core/Consumables/ConsumablesManager.h"
#include "game/Core/Profile/ProfileManager.h"
#include "game/Core/Signals/TransactionSignal.h"
#include "support/GameProject.h"

#include <gtest/gtest.h>
#include <limits>

namespace
{

using Core::Consumables::ConsumableType;
using Core::Signals::TransactionSignal;
using Core::Transactions::Transaction;

struct LogCase
{
    // Becomes the test's name suffix, so it must be unique among the cases and free of spaces and
    // punctuation.
    const char* Name;
    ConsumableType Type;
    int Amount;
    engine::LogLevel Level;
    const char* Line;
};

class TransactionManagerTests : public ::testing::TestWithParam<LogCase>
{
protected:
    void SetUp() override
    {
        _project.Start();
        auto& profile = *_project.Resolve<Core::Profile::ProfileManager>().ProfileData();
        // The Coin cases lean on this 100: -25 fits within it, while -101 asks for one more than
        // it holds.
        profile.SetStars(100);
        // At the top of int, even the Overflow case's credit of 1 has no room.
        profile.SetDiamonds(std::numeric_limits<int>::max());
    }

    cafe::test::GameProject _project;
};

TEST_P(TransactionManagerTests, LogsTheOutcomeOfEveryTransaction)
{
    // Created after SetUp, so lines logged while the project starts stay out of the count.
    engine::LogCapture log;
    _project.Bus().TryFire(TransactionSignal(Transaction(GetParam().Type, GetParam().Amount)));
    // Must stop the test on failure, since the checks below index entry 0.
    ASSERT_EQ(log.Entries().size(), 1u) << "one line per transaction";
    EXPECT_EQ(log.Entries()[0].Level, GetParam().Level);
    EXPECT_EQ(log.Entries()[0].Message, GetParam().Line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransactionManagerTests,
    ::testing::Values(LogCase{"Spend", ConsumableType::Coin, -25, engine::LogLevel::Info,
                              "[TransactionManager]: Transaction of -25 Coins"},
                      LogCase{"Credit", ConsumableType::Coin, 40, engine::LogLevel::Info,
                              "[TransactionManager]: Transaction of 40 Coins"},
                      LogCase{"ZeroOfALevel", ConsumableType::Coin, 0, engine::LogLevel::Warning,
                              "[TransactionManager]: Unable to make transaction of 0 Coins"},
                      LogCase{"SpendBeyondBalance", ConsumableType::Coin, -101, engine::LogLevel::Warning,
                              "[TransactionManager]: Unable to make transaction of -101 Coins"},
                      LogCase{"Overflow", ConsumableType::Diamond, 1, engine::LogLevel::Warning,
                              "[TransactionManager]: Unable to make transaction of 1 Diamonds"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
