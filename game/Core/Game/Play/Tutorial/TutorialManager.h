#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/di/Container.h"
#include "engine/di/IInitializable.h"
#include "engine/signals/SignalBus.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Canvas.h"
#include "game/Core/Game/Play/Tutorial/TutorialItem.h"
#include "game/Core/Game/Play/Tutorial/TutorialSceneData.h"
#include "game/Core/Game/Play/Tutorial/TutorialTagObjectFinder.h"
#include "game/Core/Profile/ProfileManager.h"
#include "game/Core/UI/UIRoot.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Core::Game::Play::Tutorial
{

class TutorialObjectTag;

// The scene's one-time tutorials. A tutorial is due at one saved level index, is recorded in
// the profile as soon as it starts and never shows again. Each step moves a tagged object and
// its hint bubble onto the overlay (the UI root's TutorialRoot), waits for a tap on the tagged
// button, puts both back and reports the step; the end of every tutorial fires
// UpdateLevelSystemExecutionStateSignal(true).
//
// Tutorials of one scene run one at a time: a tutorial that becomes due while another runs
// waits until that one has ended. A step whose tag names no active object ends its tutorial as
// if it had finished, after putting back what the step had moved; so does a tagged object that
// is destroyed while its step waits for the tap (its button living on another object).
class TutorialManager final : public engine::di::IInitializable
{
public:
    static inline const std::string FIRST_GAME_OPEN = "FirstGameOpen";
    static inline const std::string ASSEMBLING_COFFEE_INTRO = "AssemblingCoffeeIntro";
    static inline const std::string UNLOCK_PLANT_MILK = "UnlockMilkPlant";
    static inline const std::string UNLOCK_CARAMEL_SYRUP = "UnlockCaramelSyrup";
    static inline const std::string UNLOCK_VANILLA_SYRUP = "UnlockVanillaSyrup";
    static inline const std::string UNLOCK_CROISSANT = "UnlockCroissant";
    static inline const std::string UNLOCK_CAKE = "UnlockCake";
    static inline const std::string LOCATION_UPGRADE_PLAY = "LocationUpgrade_Play";
    static inline const std::string LOCATION_UPGRADE_HOME_HOMEHUD = "LocationUpgrade_Home_HomeHUD";
    static inline const std::string LOCATION_UPGRADE_HOME_UPGRADEPOPUP = "LocationUpgrade_Home_UpgradePopup";

    using Dependencies =
        engine::di::Deps<Profile::ProfileManager&, Tutorial::TutorialSceneData&, engine::signals::SignalBus&,
                         Core::UI::UIRoot&, TutorialTagObjectFinder&>;
    TutorialManager(Profile::ProfileManager& profileManager, Tutorial::TutorialSceneData& tutorialSceneData,
                    engine::signals::SignalBus& signalBus, Core::UI::UIRoot& uiRoot,
                    TutorialTagObjectFinder& objectTagFinder);
    TutorialManager(const TutorialManager&) = delete;
    TutorialManager& operator=(const TutorialManager&) = delete;

    // The scene's initialise step: hides the overlay.
    void Initialize() override;

    // Starts the tutorial with this ID when the scene's data has it for the saved level index
    // and the profile does not list it yet; answers whether it started (or, when another
    // tutorial is running, was queued to start after it).
    bool TryShowTutorial(const std::string& ID);
    // Whether the step at this index (of so many) can have its effect now: a step that serves a
    // guest needs a guest waiting.
    using StepReady = std::function<bool(std::size_t step, std::size_t steps)>;
    // The same for a tutorial with steps that can act only once the scene has come to a given
    // state: before each step, the tutorial waits under the overlay (which keeps every other tap
    // away) until stepReady answers true, asked at once and then once per frame.
    bool TryShowTutorial(const std::string& ID, StepReady stepReady);

    [[nodiscard]] Profile::ProfileManager& ProfileManager() const { return _profileManager; }
    [[nodiscard]] Tutorial::TutorialSceneData& TutorialSceneData() const { return _tutorialSceneData; }
    [[nodiscard]] Core::UI::UIRoot& UIRoot() const { return _uiRoot; }
    [[nodiscard]] TutorialTagObjectFinder& ObjectTagFinder() const { return _objectTagFinder; }

private:
    // What one step has moved, so that it can be put back after the tap or after a failure.
    struct HighlightedStep
    {
        // Held through handles: any of them may be destroyed while the step waits for its tap.
        engine::Handle<TutorialObjectTag> Tag;
        engine::Handle<engine::GameObject> Object;
        engine::Handle<engine::GameObject> Bubble;
        engine::Handle<engine::ui::Canvas> Canvas;
        bool RememberedSorting = false;
        bool SortingChanged = false;
        engine::Vector3 Scale;
        bool ObjectMoved = false;
        bool BubbleMoved = false;
    };

    engine::Task<> ShowTutorialAsync(TutorialItem tutorialItem, StepReady stepReady);
    // Steps 2 to 7 of a step: find the tag and move it and its bubble onto the overlay.
    void Highlight(const std::string& tagID, HighlightedStep& step);
    // Steps 9 to 11: put back whatever Highlight moved.
    void Restore(const HighlightedStep& step);
    // Hides the overlay, fires the end signal and starts the next queued tutorial.
    void EndTutorial();

    Profile::ProfileManager& _profileManager;
    Tutorial::TutorialSceneData& _tutorialSceneData;
    engine::signals::SignalBus& _signalBus;
    Core::UI::UIRoot& _uiRoot;
    TutorialTagObjectFinder& _objectTagFinder;
    // The former parent of the object highlighted last.
    engine::Handle<engine::GameObject> _tutorialObjectParent;

    bool _running = false;
    std::deque<std::pair<TutorialItem, StepReady>> _queued;
    // Read by a tutorial whose wait is cancelled after the manager may have gone with its scene.
    std::shared_ptr<TutorialManager*> _self = std::make_shared<TutorialManager*>(this);
};

} // namespace Core::Game::Play::Tutorial
