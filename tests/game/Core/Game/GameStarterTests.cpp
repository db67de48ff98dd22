/*
 * Starts the game through its own entry registration with fixture settings, loads the start scene
 * and runs one frame. Everything checked afterwards is the result of that frame: the injected
 * entry component, the frame rate and the profile file written to disk.
 */
#include "game/Core/Game/GameStarter.h"

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProjectContext.h"
#include "game/Core/Game/GameEntry.h"
#include "game/Core/Game/Installers/GameSettingsInstaller.h"
#include "support/GameProject.h"

#include <gtest/gtest.h>

namespace
{

TEST(GameStarterTests, FirstSceneComposesTheProjectAndTheStarterSetsSixtyFramesPerSecond)
{
    cafe::test::TempDataDir data;
    engine::Runtime runtime;
    // The target frame rate is static and outlives the runtime. Starting at -1 proves that the
    // later 60 comes from the starter, and the same value is put back at the end for the tests
    // that follow.
    engine::Application::SetTargetFrameRate(-1);
    Core::Game::GameEntry::Register(runtime, cafe::test::GameSettings(cafe::test::FixtureLocationConfig()));
    runtime.Scenes().LoadScene(Core::Game::GameEntry::START_SCENE);
    runtime.Step(1.0f / 60.0f);

    auto* starter = runtime.Scenes().FindComponent<Core::Game::GameStarter>();
    ASSERT_NE(starter, nullptr);
    auto* project = engine::di::ProjectContext::Current();
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(starter->ContextManager(), &project->Container().Resolve<Core::Context::ContextManager>())
        << "the entry component is injected with the project's ContextManager";
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_EQ(cafe::test::ReadFile(data.File("playerProfile.json")),
              cafe::test::ReadFile(cafe::test::Fixture("saves/newProfile.json")));
    engine::Application::SetTargetFrameRate(-1);
}

} // namespace
