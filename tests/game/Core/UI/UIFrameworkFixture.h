#pragma once

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PointerInput.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/di/Context.h"
#include "engine/di/SceneContext.h"
#include "engine/driver/ObjectFinder.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/Common/SoundManager.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendTutorialSignal.h"
#include "game/Core/Game/GameEntry.h"
#include "game/Core/Game/Play/Tutorial/TutorialManager.h"
#include "game/Core/Game/Play/Tutorial/TutorialSceneData.h"
#include "game/Core/Profile/PlayerData.h"
#include "game/Core/Profile/ProfileManager.h"
#include "game/Core/Signals/ShowPopupSignal.h"
#include "game/Core/Signals/SpawnFlyingConsumableSignal.h"
#include "game/Core/Signals/UpdateLevelSystemExecutionStateSignal.h"
#include "game/Core/UI/Elements/Base/ViewBase.h"
#include "game/Core/UI/UIManager.h"
#include "game/Fixtures/FixtureTypes.h"
#include "support/GameProject.h"
#include "support/PointerTap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace uitest
{

// Records the steps of a view's set-up and life in one shared order.
inline std::vector<std::string>& Steps()
{
    static std::vector<std::string> steps;
    return steps;
}

// The view of the fixture templates: a plain ViewBase that notes its injection and showing.
class FixtureView : public engine::di::Injectable<FixtureView, Core::UI::Elements::Base::ViewBase>
{
public:
    void Inject(Core::UI::Camera::UICamera& /*uiCamera*/) { Steps().push_back("inject"); }
    void Show() override
    {
        Steps().push_back(GameObject().ActiveSelf() ? "show (already active)" : "show");
        ViewBase::Show();
    }
    void Clear() override
    {
        Steps().push_back("clear");
        ViewBase::Clear();
    }
    static void RegisterType(engine::assets::TypeRegistrar<FixtureView>& type) { type.Base<ViewBase>(); }

    // The listeners the three callbacks still held right after the destroy callback ran, summed
    // over the views destroyed since it was last set to 0.
    static inline std::size_t ListenersLeftAtDestroy = 0;

protected:
    void OnDestroy() override
    {
        ViewBase::OnDestroy();
        ListenersLeftAtDestroy += OnShow.Count() + OnClose.Count() + OnButtonPressPlaySound.Count();
    }
};

// Counts what the scene's bus carries.
struct SignalLog
{
    std::vector<std::string> TutorialSteps;
    std::vector<bool> ExecutionStates;
    void OnTutorial(const Core::UI::Ads::Signals::SendTutorialSignal& s)
    {
        TutorialSteps.push_back(s.StepName);
    }
    void OnExecution(const Core::Signals::UpdateLevelSystemExecutionStateSignal& s)
    {
        ExecutionStates.push_back(s.ExecuteSystems);
    }
};

// A runtime with the UI installed over tests/fixtures/uiframework on a 1080 x 1920 screen, a
// project container (signal bus with the signals used here, profile, sound) and, once a scene
// is loaded, that scene's container made the way a scene context makes it.
class UIFrameworkFixture : public ::testing::Test
{
protected:
    UIFrameworkFixture()
    {
        Steps().clear();
        auto device = std::make_unique<engine::HeadlessAudioDevice>();
        Audio = device.get();
        engine::AudioDevice::Install(std::move(device));
        // The project's services read the repository's assets; the scenes and templates come
        // from the fixtures.
        engine::assets::AssetCatalog::Use(CAFE_SOURCE_ASSETS);
        Game.Start();
        engine::assets::AssetCatalog::Use(CAFE_TEST_FIXTURES "/uiframework");
        engine::Screen::SetSize(1080, 1920);
        engine::PointerInput::ClearQueue();
        engine::ui::InstallUi(Runtime);
        Core::Game::GameEntry::RegisterTypes();
        Fixtures::FixtureTypes::Register();
        engine::assets::ComponentRegistry::Register<FixtureView>("FixtureView");
    }

    ~UIFrameworkFixture() override
    {
        engine::AudioDevice::Install(nullptr);
        engine::assets::AssetCatalog::Use(CAFE_SOURCE_ASSETS);
    }

    // Loads the fixture scene at address; its scene context composes the scene under the
    // project's.
    void LoadScene(const std::string& address)
    {
        Runtime.Scenes().LoadScene(address);
        Scene = &engine::di::SceneContext::Get(Runtime.Scenes().ActiveScene()).Container();
        SceneBus = Scene->ResolveShared<engine::signals::SignalBus>();
        SceneBus->Subscribe(&Log, &SignalLog::OnTutorial);
        SceneBus->Subscribe(&Log, &SignalLog::OnExecution);
    }

    // Disposes the scene's services, as the end of the scene does first.
    void EndScene() { Scene->Dispose(); }

    void Frame(float dt = 1.0f / 60.0f) { Game.Runtime().Step(dt); }

    // A pointer tap at the centre of the object, routed to whatever lies on top there.
    void Tap(const engine::GameObject& object)
    {
        cafe::test::TapCentreOf(object, [this] { Frame(); });
    }

    // The first object whose path ends with path, in scene order; inactive ones too on request.
    [[nodiscard]] static engine::GameObject& Find(const std::string& path, bool includeInactive = false)
    {
        engine::GameObject* found = engine::driver::ObjectFinder::FindActive(path);
        if (found == nullptr && includeInactive)
        {
            for (engine::Scene* scene : engine::Runtime::Current().Scenes().LoadedScenes())
            {
                for (engine::GameObject* root : scene->RootObjects())
                {
                    if ((found = FindIn(*root, path)) != nullptr)
                    {
                        return *found;
                    }
                }
            }
        }
        if (found == nullptr)
        {
            throw std::logic_error("no active object at " + path);
        }
        return *found;
    }

    static engine::GameObject* FindIn(engine::GameObject& object, const std::string& path)
    {
        if (engine::driver::ObjectFinder::PathEndsWith(object, path))
        {
            return &object;
        }
        for (const auto& child : object.Children())
        {
            if (engine::GameObject* found = FindIn(*child, path))
            {
                return found;
            }
        }
        return nullptr;
    }

    Core::Game::Play::Tutorial::TutorialManager& Tutorials()
    {
        return Scene->Resolve<Core::Game::Play::Tutorial::TutorialManager>();
    }
    Core::UI::UIManager& UI() { return Scene->Resolve<Core::UI::UIManager>(); }
    Core::Profile::PlayerData& Player()
    {
        return *Game.Resolve<Core::Profile::ProfileManager>().ProfileData();
    }
    // How often the button sound has played.
    int ButtonPresses()
    {
        return static_cast<int>(
            std::count_if(Audio->Records().begin(), Audio->Records().end(), [](const auto& r) {
                return r.What == engine::AudioRecord::Kind::OneShot && r.Clip.ends_with("button_click.wav");
            }));
    }
    engine::di::Container& Project() { return engine::di::ProjectContext::Current()->Container(); }

    // The project-wide composition as the app makes it.
    cafe::test::GameProject Game;
    engine::Runtime& Runtime = Game.Runtime();
    engine::di::Container* Scene = nullptr;
    std::shared_ptr<engine::signals::SignalBus> SceneBus;
    SignalLog Log;
    engine::HeadlessAudioDevice* Audio = nullptr;
};

} // namespace uitest
