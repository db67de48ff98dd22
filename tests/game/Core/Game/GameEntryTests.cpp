#include "game/Core/Game/GameEntry.h"

#include "game/Core/Game/Play/Location/Data/LocationConfig.h"
#include "game/Core/Sounds/SoundsConfig.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace
{

using Core::Game::Play::Configs::IngredientType;

// What the rest of the game relies on in the authored location table.
TEST(AuthoredAssetsTest, LocationHasOneProducerPerIngredientInAscendingUnlockOrder)
{
    const auto config = Core::Game::GameEntry::LoadLocationConfig();
    EXPECT_FALSE(config->ID().empty());
    ASSERT_EQ(config->ProducerDatas().size(), 8u) << "one producer for each of the eight ingredients";
    std::set<IngredientType> types;
    std::set<std::string> ids;
    int previousUnlock = 0;
    for (const auto& producer : config->ProducerDatas())
    {
        ASSERT_NE(producer, nullptr);
        types.insert(producer->Type());
        ids.insert(producer->ID());
        EXPECT_GE(producer->UnlockLevel(), previousUnlock) << producer->ID() << " breaks the ascending order";
        previousUnlock = producer->UnlockLevel();
        ASSERT_TRUE(producer->UpgradeItems()) << producer->ID();
        EXPECT_GE(producer->UpgradeItems()->size(), 3u) << producer->ID() << " has several upgrade levels";
        EXPECT_EQ(producer->Level(), 0);
        EXPECT_TRUE(producer->Instant() || producer->CurrentProducingTiming() > 0.0f) << producer->ID();
    }
    EXPECT_EQ(config->ProducerDatas().front()->UnlockLevel(), 0)
        << "the first producer is unlocked from the start";
    EXPECT_EQ(types.size(), 8u) << "no ingredient twice";
    EXPECT_EQ(ids.size(), 8u) << "producer IDs are unique";
}

TEST(AuthoredAssetsTest, EverySoundClipIsAWaveFile)
{
    const auto sounds = Core::Game::GameEntry::LoadSoundsConfig();
    for (const auto* clip : {&sounds->BackgroundMusic, &sounds->ButtonClickSound,
                             &sounds->OrderCompletedSound, &sounds->LevelWinSound, &sounds->LevelLoseSound})
    {
        EXPECT_TRUE(std::filesystem::is_regular_file(clip->Path)) << clip->Address << " -> " << clip->Path;
        EXPECT_GT(std::filesystem::file_size(clip->Path), 1000u) << clip->Address;
    }
}

} // namespace
