/*
 * Checks that the play scene's UI root can be filled from authored fields and that its seats and
 * spawn point read their positions live. The first test finds the component's registered type,
 * reads JSON fields into it through a resolver that maps paths to objects, then moves those
 * objects. The second leaves the fields unset, or destroys a seat's object, to see how absence is
 * reported.
 */
#include "game/Core/Game/GameEntry.h"
#include "game/Core/Game/Play/UI/PlayUIRoot.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReadContext.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

namespace
{

using Core::Game::Play::UI::GuestSeat;
using Core::Game::Play::UI::PlayUIRoot;

class PlayUIRootTests : public ::testing::Test
{
protected:
    // Registration has to come before a test body, because the component type is looked up by name
    // there. The runtime, being a member, is already constructed at this point.
    PlayUIRootTests() { Core::Game::GameEntry::RegisterTypes(); }

    engine::Runtime _runtime;
};

TEST_F(PlayUIRootTests, SeatsAndSpawnPointFollowTheirTransforms)
{
    auto& root = engine::GameObject::Create("PlayUIRoot");
    auto& spawn = engine::GameObject::Create("Spawn", &root.Transform());
    auto& seatObject = engine::GameObject::Create("Seat", &root.Transform());
    spawn.Transform().SetLocalPosition({-100.0f, 20.0f, 0.0f});
    seatObject.Transform().SetLocalPosition({400.0f, 0.0f, 0.0f});

    auto& playRoot = root.AddComponent<PlayUIRoot>();
    const auto* type = engine::assets::ComponentRegistry::Find("PlayUIRoot");
    ASSERT_NE(type, nullptr) << "the views register the Play scene's UI root";
    // Stands in for the scene's hierarchy: the paths in the JSON below are looked up here, and an
    // unknown one resolves to null.
    const std::map<std::string, engine::GameObject*> objects{
        {"PlayUIRoot", &root}, {"PlayUIRoot/Spawn", &spawn}, {"PlayUIRoot/Seat", &seatObject}};
    engine::assets::ReadContext context("Play scene",
                                        [&objects](const std::string& path) -> engine::GameObject* {
                                            const auto it = objects.find(path);
                                            return it == objects.end() ? nullptr : it->second;
                                        });
    // Both seats point at the same transform and differ only in Available, which the first leaves
    // out to show the default.
    engine::assets::ReadFields(
        type->Fields, &playRoot,
        {{"TutorialRoot", "PlayUIRoot"},
         {"_guestSpawnPoint", "PlayUIRoot/Spawn"},
         {"GuestsRoot", "PlayUIRoot"},
         {"GuestsSeats",
          {{{"_transform", "PlayUIRoot/Seat"}}, {{"_transform", "PlayUIRoot/Seat"}, {"Available", false}}}}},
        context);

    // Must hold before the seats are indexed below.
    ASSERT_EQ(playRoot.GuestsSeats.size(), 2u);
    EXPECT_TRUE(playRoot.GuestsSeats[0]->Available) << "a seat starts free unless authored otherwise";
    EXPECT_FALSE(playRoot.GuestsSeats[1]->Available);
    EXPECT_EQ(playRoot.GuestsRoot.Get(), &root.Transform());
    EXPECT_EQ(&playRoot.TutorialRoot(), &root.Transform()) << "the shared UI root's fields are read too";
    EXPECT_EQ(playRoot.GuestSpawnPoint(), (engine::Vector3{-100.0f, 20.0f, 0.0f}));
    EXPECT_EQ(playRoot.GuestsSeats[0]->Position(), (engine::Vector3{400.0f, 0.0f, 0.0f}));

    // The objects move after the fields were read; positions copied at reading time would still
    // give 400 and -100.
    seatObject.Transform().SetLocalPosition({520.0f, 0.0f, 0.0f});
    spawn.Transform().SetLocalPosition({-50.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(playRoot.GuestsSeats[0]->Position().x, 520.0f) << "read at every call";
    EXPECT_FLOAT_EQ(playRoot.GuestSpawnPoint().x, -50.0f);
}

TEST_F(PlayUIRootTests, MissingPlacesNameWhatToAuthor)
{
    auto& root = engine::GameObject::Create("PlayUIRoot");
    auto& playRoot = root.AddComponent<PlayUIRoot>();
    // No spawn point has been authored, so the call throws rather than returning a made-up
    // position such as the origin.
    EXPECT_THROW((void)playRoot.GuestSpawnPoint(), std::logic_error);
    const GuestSeat seat;
    EXPECT_THROW((void)seat.Position(), std::logic_error);
    auto& gone = engine::GameObject::Create("Seat");
    GuestSeat goneSeat(&gone.Transform());
    engine::Object::Destroy(&gone);
    // The step completes the destruction; after it the seat's handle reads as null instead of
    // dangling.
    _runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(goneSeat.Transform(), nullptr) << "a seat holds its transform by handle";
}

} // namespace
