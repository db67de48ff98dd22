/*
 * Checks how an ingredient's icon is picked from the level's views table and instantiated under a
 * given root. A test hands Use a small table, which becomes a level config, a data provider and
 * the spawner on top of it. SpawnIngredient returns a task that ends on a later frame, so Finish
 * runs frames before the result or the root's children are read. Failures are expected to travel
 * in the task and to surface when its result is asked for.
 */
#include "game/Core/Game/Play/UI/IngredientViewSpawner.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/Exceptions.h"
#include "engine/ui/Image.h"
#include "game/Core/Game/Play/Configs/LevelDataProvider.h"
#include "game/Core/Profile/ProfileManager.h"
#include "tests/game/Core/Game/Play/ECS/Behaviours/PlayViewsFixture.h"

#include <set>
#include <vector>

namespace
{

using Core::Game::Play::Configs::IngredientType;
using Core::Game::Play::Configs::LevelConfig;
using Core::Game::Play::Configs::LevelDataProvider;
using Core::Game::Play::UI::IngredientViewSpawner;

// Builds a table of one level in which only the ingredient views vary; the guest, order and timer
// entries are fixed filler. It goes through the real field reader, so type names such as "Cup" are
// parsed as they are in an authored table.
LevelConfig Levels(const nlohmann::json& ingredientViews)
{
    const nlohmann::json levels = {
        {"_levelDatas",
         {{{"_viewsData",
            {{"GuestViewTemplates", {"Play/Guests/Guest01"}}, {"IngredientViews", ingredientViews}}},
           {"_guestSpawnRateData", {{"SpawnRateFrom", 3.0}, {"SpawnRateTo", 3.0}}},
           {"_ordersData", {{"Orders", nlohmann::json::array()}}},
           {"_levelTimer", 60.0}}}}};
    LevelConfig config;
    engine::assets::ReadContext context("levels of the test");
    engine::assets::ReadValue(levels, config, context);
    return config;
}

class IngredientViewSpawnerTests : public cafe::test::PlayViewsFixture
{
protected:
    // Must run first in a test: it makes the spawner and the root that the rest relies on. The
    // steps build on each other, config, then provider, then spawner.
    void Use(const nlohmann::json& ingredientViews)
    {
        _levels = Levels(ingredientViews);
        _provider =
            std::make_unique<LevelDataProvider>(_levels, Game.Resolve<Core::Profile::ProfileManager>());
        _spawner = std::make_unique<IngredientViewSpawner>(*_provider);
        _root = &engine::GameObject::Create("Root", Canvas);
    }

    // Runs frames until the task is done (the instantiation completes on a later frame).
    template <class T> void Finish(engine::Task<T>& task)
    {
        // The limit of ten frames turns a task that never ends into a failed assertion instead of
        // an endless loop.
        for (int i = 0; i < 10 && !task.IsDone(); ++i)
        {
            Frame();
        }
        ASSERT_TRUE(task.IsDone());
    }

    [[nodiscard]] std::vector<std::string> Icons() const
    {
        std::vector<std::string> names;
        for (const auto& child : _root->Children())
        {
            names.push_back(child->Name());
        }
        return names;
    }

    // Members are destroyed in reverse order, so the spawner goes before the provider it was built
    // on, and the provider before the config. Keep this order.
    LevelConfig _levels;
    std::unique_ptr<LevelDataProvider> _provider;
    std::unique_ptr<IngredientViewSpawner> _spawner;
    // Null until Use has run. It does not own the object, and must not be followed once a test has
    // destroyed it.
    engine::GameObject* _root = nullptr;
};

TEST_F(IngredientViewSpawnerTests, TheFirstEntryOfTheTypeIsUsedUnderTheRootInItsLocalSpace)
{
    // Cup stands twice, with different templates. The Espresso entry does not match, the second
    // entry does, and the third would show up as a name other than IconCup.
    Use({{{"Type", "Espresso"}, {"Template", "Play/Icons/Espresso"}},
         {{"Type", "Cup"}, {"Template", "Play/Icons/Cup"}},
         {{"Type", "Cup"}, {"Template", "Play/Icons/Cake"}}});
    // Moves the root off the origin so that local and canvas placement differ: an icon left at the
    // canvas origin would read (-300, -200, 0) below instead of zero.
    _root->Transform().SetLocalPosition({300.0f, 200.0f, 0.0f});
    auto task = _spawner->SpawnIngredient(IngredientType::Cup, &_root->Transform());
    EXPECT_FALSE(task.IsDone()) << "the icon is made on a later frame";
    Finish(task);
    EXPECT_TRUE(task.IsSucceeded());
    ASSERT_EQ(Icons(), std::vector<std::string>{"IconCup"});
    EXPECT_EQ(_root->Children()[0]->Transform().LocalPosition(), engine::Vector3{})
        << "the template's own local placement applies relative to the root";
}

TEST_F(IngredientViewSpawnerTests, TenCallsGiveTenIcons)
{
    Use({{{"Type", "Croissant"}, {"Template", "Play/Icons/Croissant"}}});
    std::vector<engine::Task<engine::GameObject*>> tasks;
    for (int i = 0; i < 10; ++i)
    {
        // All ten calls are made before any frame runs, so the requests overlap; none may replace
        // or swallow another.
        tasks.push_back(_spawner->SpawnIngredient(IngredientType::Croissant, &_root->Transform()));
    }
    for (auto& task : tasks)
    {
        Finish(task);
    }
    EXPECT_EQ(Icons(), std::vector<std::string>(10, "IconCroissant"));
}

TEST_F(IngredientViewSpawnerTests, AnIngredientWithoutIconFailsTheTaskAndMakesNothing)
{
    Use({{{"Type", "Cup"}, {"Template", "Play/Icons/Cup"}}});
    auto task = _spawner->SpawnIngredient(IngredientType::Cake, &_root->Transform());
    Finish(task);
    ASSERT_TRUE(task.IsFailed());
    // Caught by hand rather than with EXPECT_THROW, because the message is checked too: it has to
    // name the ingredient that has no icon.
    try
    {
        task.Result();
        FAIL() << "the failure should reach the awaiting caller";
    }
    catch (const engine::InvalidOperationError& error)
    {
        EXPECT_NE(std::string(error.what()).find("Cake"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(Icons().empty());
}

TEST_F(IngredientViewSpawnerTests, AGoneRootFailsTheTaskInsteadOfPlacingTheIconAtTheScenesTop)
{
    Use({{{"Type", "Cup"}, {"Template", "Play/Icons/Cup"}}});
    // The handle is taken while the root still exists; afterwards there is no valid transform to
    // make it from.
    engine::Handle<engine::Transform> gone(&_root->Transform());
    engine::Object::Destroy(_root);
    // Lets the destruction take effect, so the spawner meets a handle whose target has gone.
    Frame();
    auto task = _spawner->SpawnIngredient(IngredientType::Cup, gone);
    Finish(task);
    EXPECT_TRUE(task.IsFailed());
    EXPECT_THROW(task.Result(), engine::InvalidOperationError);
}

// One icon template per ingredient type, each an image of its own.
TEST_F(IngredientViewSpawnerTests, EveryIngredientHasAnAuthoredIcon)
{
    // The table is derived from the enum's own names, so a new ingredient is covered without an
    // edit here, provided its template is named after it: Cup gives "Play/Icons/Cup".
    nlohmann::json views = nlohmann::json::array();
    for (const auto& [name, type] : engine::assets::EnumNames<IngredientType>::Values)
    {
        views.push_back({{"Type", name}, {"Template", "Play/Icons/" + std::string(name)}});
    }
    Use(views);
    for (const auto& [name, type] : engine::assets::EnumNames<IngredientType>::Values)
    {
        auto task = _spawner->SpawnIngredient(type, &_root->Transform());
        Finish(task);
        EXPECT_TRUE(task.IsSucceeded()) << name;
    }
    // This count and the one of the sprites are written out, so both change when an ingredient
    // type is added.
    ASSERT_EQ(Icons().size(), 8u);
    // A set drops duplicates: two icons sharing one sprite would leave 7 names for 8 icons.
    std::set<std::string> sprites;
    for (const auto& icon : _root->Children())
    {
        const auto* image = icon->GetComponent<engine::ui::Image>();
        ASSERT_NE(image, nullptr) << icon->Name();
        sprites.insert(image->Sprite().Name());
    }
    EXPECT_EQ(sprites.size(), 8u) << "every ingredient looks different";
}

} // namespace
