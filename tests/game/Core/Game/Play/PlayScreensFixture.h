#pragma once

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Culture.h"
#include "engine/core/PointerInput.h"
#include "engine/core/Runtime.h"
#include "engine/di/Context.h"
#include "engine/di/SceneContext.h"
#include "engine/driver/ObjectFinder.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/Common/SoundManager.h"
#include "game/Core/Context/ContextManager.h"
#include "game/Core/Game/GameEntry.h"
#include "game/Core/Game/Play/Configs/LevelDataProvider.h"
#include "game/Core/Game/Play/LevelOrdersManager.h"
#include "game/Core/Game/Play/LevelStateHandler.h"
#include "game/Core/Game/Play/Location/Data/LocationConfig.h"
#include "game/Core/Game/Play/Tutorial/TutorialManager.h"
#include "game/Core/Profile/PlayerData.h"
#include "game/Core/Profile/ProfileManager.h"
#include "game/Core/Signals/ConsumableAmountChangedSignal.h"
#include "game/Core/Signals/DishCompletedSignal.h"
#include "game/Core/Signals/UpdateLevelSystemExecutionStateSignal.h"
#include "game/Core/UI/UIManager.h"
#include "support/GameProject.h"
#include "support/PointerTap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace playtest
{

// The repository's assets with the Play fixtures laid over them (tests/fixtures/play): the real
// view templates, and a Play scene of screens only (no level systems) whose levels the tests
// choose through the saved level index. Made once per test run in a temporary folder, since a
// catalog lists only files inside its own folder.
class PlayAssets
{
public:
    PlayAssets()
    {
        namespace fs = std::filesystem;
        _dir = fs::temp_directory_path() / ("cafe-play-assets-" + std::to_string(::getpid()));
        fs::remove_all(_dir);
        fs::copy(CAFE_SOURCE_ASSETS, _dir, fs::copy_options::recursive);
        const fs::path fixtures = fs::path(CAFE_TEST_FIXTURES) / "play";
        nlohmann::json catalog =
            nlohmann::json::parse(cafe::test::ReadFile((_dir / "catalog.json").string()));
        const nlohmann::json extra =
            nlohmann::json::parse(cafe::test::ReadFile((fixtures / "catalog.json").string()));
        for (const auto& [address, file] : extra.items())
        {
            catalog[address] = "fixtures/" + file.get<std::string>();
        }
        fs::copy(fixtures, _dir / "fixtures", fs::copy_options::recursive);
        std::ofstream(_dir / "catalog.json") << catalog.dump(2);
    }
    ~PlayAssets()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }
    PlayAssets(const PlayAssets&) = delete;
    PlayAssets& operator=(const PlayAssets&) = delete;

    [[nodiscard]] std::string Root() const { return _dir.string(); }

private:
    std::filesystem::path _dir;
};

inline std::string PlayAssetsRoot()
{
    static const PlayAssets assets;
    return assets.Root();
}

// Levels of tests/fixtures/play/config/TestLevels.json, chosen by the saved level index.
enum TestLevel
{
    EIGHT_ORDERS_45_5 = 0,
    TWELVE_ORDERS_90 = 1,
    THREE_ORDERS_60_5 = 2,
    TWO_ORDERS_1_SECOND = 3,
};

// Counts what reaches the project's bus, whichever scene fired it.
struct Recorder
{
    std::vector<std::string> Events;
    void OnExecution(const Core::Signals::UpdateLevelSystemExecutionStateSignal& s)
    {
        Events.push_back(s.ExecuteSystems ? "execute true" : "execute false");
    }
    void OnAmount(const Core::Signals::ConsumableAmountChangedSignal& s)
    {
        Events.push_back("amount " + std::to_string(s.NewAmount));
    }
};

// A runtime with the project's services (by default the test location table, seconds-to-coins
// multiplier 2) over the Play fixtures on a 1920 x 1080 screen. LoadScene(level) sets the saved level index
// and loads the scene of screens; Open<T>() opens a screen through the scene's UI manager and
// runs frames until it is shown.
class PlayScreensFixture : public ::testing::Test
{
protected:
    explicit PlayScreensFixture(std::shared_ptr<Core::Game::Play::Location::Data::LocationConfig> location =
                                    cafe::test::FixtureLocationConfig())
        : Game(std::move(location))
    {
        auto device = std::make_unique<engine::HeadlessAudioDevice>();
        Audio = device.get();
        engine::AudioDevice::Install(std::move(device));
        engine::assets::AssetCatalog::Use(PlayAssetsRoot());
        engine::Culture::SetCurrent("invariant");
        Game.Start();
        engine::Screen::SetSize(1920, 1080);
        engine::PointerInput::ClearQueue();
        engine::ui::InstallUi(Runtime);
        Core::Game::GameEntry::RegisterTypes();
        Game.Bus().Subscribe(&Record, &Recorder::OnExecution);
        Game.Bus().Subscribe(&Record, &Recorder::OnAmount);
    }

    ~PlayScreensFixture() override
    {
        Game.Bus().Unsubscribe(&Record, &Recorder::OnExecution);
        Game.Bus().Unsubscribe(&Record, &Recorder::OnAmount);
        engine::Culture::SetCurrent("invariant");
        engine::AudioDevice::Install(nullptr);
        engine::assets::AssetCatalog::Use(CAFE_SOURCE_ASSETS);
    }

    void LoadScene(int levelIndex)
    {
        Player().SetLevelIndex(levelIndex);
        Runtime.Scenes().LoadScene("Scenes/PlayScreens");
        Scene = &engine::di::SceneContext::Get(Runtime.Scenes().ActiveScene()).Container();
        SceneBus = Scene->ResolveShared<engine::signals::SignalBus>();
    }

    // Opens a screen of presenter type T as a scene context does, and waits until it is shown.
    template <class T> std::shared_ptr<T> Open()
    {
        std::shared_ptr<T> presenter = Scene->Instantiate<T>();
        auto handle = UI().CreateUIView(presenter);
        for (int i = 0; i < 10 && !handle.IsDone(); ++i)
        {
            Frame();
        }
        EXPECT_TRUE(handle.Succeeded()) << "the screen's template should be instantiated: " << handle.Error();
        return presenter;
    }

    void Frame(float dt = 1.0f / 60.0f) { Game.Runtime().Step(dt); }
    void Frames(int n, float dt = 1.0f / 60.0f)
    {
        for (int i = 0; i < n; ++i)
        {
            Frame(dt);
        }
    }
    // Runs frames until at least seconds of game time have passed.
    void Wait(float seconds, float dt = 1.0f / 60.0f)
    {
        for (float t = 0.0f; t < seconds; t += dt)
        {
            Frame(dt);
        }
    }

    // A pointer tap at the centre of the object, routed to whatever lies on top there.
    void Tap(const engine::GameObject& object)
    {
        cafe::test::TapCentreOf(object, [this] { Frame(); });
    }

public:
    // Every active object whose path ends with path, in scene order.
    [[nodiscard]] static std::vector<engine::GameObject*> FindAll(const std::string& path)
    {
        std::vector<engine::GameObject*> found;
        for (engine::Scene* scene : engine::Runtime::Current().Scenes().LoadedScenes())
        {
            for (engine::GameObject* root : scene->RootObjects())
            {
                Collect(*root, path, found);
            }
        }
        return found;
    }
    [[nodiscard]] static engine::GameObject& Find(const std::string& path)
    {
        const auto found = FindAll(path);
        if (found.empty())
        {
            throw std::logic_error("no active object at " + path);
        }
        return *found.front();
    }

protected:
    [[nodiscard]] static std::string TextOf(const std::string& path)
    {
        auto* text = Find(path).GetComponent<engine::ui::Text>();
        if (text == nullptr)
        {
            throw std::logic_error(path + " has no Text");
        }
        return text->GetText();
    }

    Core::UI::UIManager& UI() { return Scene->Resolve<Core::UI::UIManager>(); }
    Core::Game::Play::LevelStateHandler& LevelState()
    {
        return Scene->Resolve<Core::Game::Play::LevelStateHandler>();
    }
    Core::Game::Play::LevelOrdersManager& Orders()
    {
        return Scene->Resolve<Core::Game::Play::LevelOrdersManager>();
    }
    Core::Profile::PlayerData& Player()
    {
        return *Game.Resolve<Core::Profile::ProfileManager>().ProfileData();
    }
    [[nodiscard]] int Plays(const std::string& clipEnd) const
    {
        int count = 0;
        for (const auto& record : Audio->Records())
        {
            count +=
                record.What == engine::AudioRecord::Kind::OneShot && record.Clip.ends_with(clipEnd) ? 1 : 0;
        }
        return count;
    }

    cafe::test::GameProject Game;
    engine::Runtime& Runtime = Game.Runtime();
    engine::di::Container* Scene = nullptr;
    std::shared_ptr<engine::signals::SignalBus> SceneBus;
    engine::HeadlessAudioDevice* Audio = nullptr;
    Recorder Record;

private:
    static void Collect(engine::GameObject& object, const std::string& path,
                        std::vector<engine::GameObject*>& into)
    {
        if (!object.ActiveInHierarchy() || object.IsDestroyRequested())
        {
            return;
        }
        if (engine::driver::ObjectFinder::PathEndsWith(object, path))
        {
            into.push_back(&object);
        }
        for (const auto& child : object.Children())
        {
            Collect(*child, path, into);
        }
    }
};

} // namespace playtest
