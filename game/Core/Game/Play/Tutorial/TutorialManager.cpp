/*
 * Runs authored tutorials as coroutines. TryShowTutorial checks the scene data and the profile,
 * records the ID, and then starts ShowTutorialAsync or queues the item. For each tagged step the
 * coroutine has Highlight move the object onto the overlay, waits for the tap and has Restore put
 * it back; EndTutorial then hides the overlay and starts the next queued item. _running decides
 * between starting and queueing, and _tutorialObjectParent carries the former parent from
 * Highlight to Restore, a single slot that relies on one tutorial running at a time.
 */
#include "game/Core/Game/Play/Tutorial/TutorialManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/signals/SignalBus.h"
#include "engine/tasks/EventAwaiter.h"
#include "engine/ui/Canvas.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendTutorialSignal.h"
#include "game/Core/Game/Play/Tutorial/TutorialObjectTag.h"
#include "game/Core/Game/Play/Tutorial/TutorialSceneData.h"
#include "game/Core/Game/Play/Tutorial/TutorialTagObjectFinder.h"
#include "game/Core/Profile/ProfileManager.h"
#include "game/Core/Signals/UpdateLevelSystemExecutionStateSignal.h"
#include "game/Core/UI/UIRoot.h"

#include <algorithm>
#include <stdexcept>

namespace Core::Game::Play::Tutorial
{

namespace
{

// Lives in a running tutorial's frame. When the tutorial is cancelled at a wait (its button was
// destroyed), the frame goes without reaching the tutorial's end, and the mark lets the next
// tutorial start at once instead of waiting for an end that never comes.
class RunningMark
{
public:
    RunningMark(const std::shared_ptr<TutorialManager*>& manager, bool& running)
        : _manager(manager), _running(&running)
    {
        *_running = true;
    }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;
    ~RunningMark()
    {
        // The flag is a member of the manager, so it may be written only while the manager lives;
        // the expired handle shows that without touching it.
        if (_running != nullptr && !_manager.expired())
        {
            *_running = false;
        }
    }
    // The tutorial reached its end, which clears the flag itself.
    void Release() { _running = nullptr; }

private:
    std::weak_ptr<TutorialManager*> _manager;
    // Points at the manager's _running, and is null once Release has left the clearing to
    // EndTutorial.
    bool* _running;
};

} // namespace

TutorialManager::TutorialManager(Profile::ProfileManager& profileManager,
                                 Tutorial::TutorialSceneData& tutorialSceneData,
                                 engine::signals::SignalBus& signalBus, Core::UI::UIRoot& uiRoot,
                                 TutorialTagObjectFinder& objectTagFinder)
    : _profileManager(profileManager), _tutorialSceneData(tutorialSceneData), _signalBus(signalBus),
      _uiRoot(uiRoot), _objectTagFinder(objectTagFinder)
{
}

void TutorialManager::Initialize() { _uiRoot.TutorialRoot().GameObject().SetActive(false); }

bool TutorialManager::TryShowTutorial(const std::string& ID) { return TryShowTutorial(ID, {}); }

bool TutorialManager::TryShowTutorial(const std::string& ID, StepReady stepReady)
{
    const auto& items = _tutorialSceneData.TutorialItems;
    const auto item =
        std::find_if(items.begin(), items.end(), [&](const TutorialItem& i) { return i.ID == ID; });
    Profile::PlayerData& profile = *_profileManager.ProfileData();
    // The level must match exactly: an item with LevelIndex 3 is refused at saved index 2 and also
    // at 4. The end test stands first because the next test dereferences item.
    if (item == items.end() || item->LevelIndex != profile.LevelIndex() || profile.IsTutorialShown(ID))
    {
        return false;
    }
    // Recorded before the choice between starting and queueing, so a repeated request is refused
    // even while the first one still sits in the queue.
    profile.SaveShownTutorial(ID);
    if (_running)
    {
        _queued.emplace_back(*item, std::move(stepReady));
        return true;
    }
    ShowTutorialAsync(*item, std::move(stepReady)).Forget();
    return true;
}

// Both parameters are taken by value so that the coroutine's frame owns them across its waits,
// whatever happens to the scene data or the queue entry they came from.
engine::Task<> TutorialManager::ShowTutorialAsync(TutorialItem tutorialItem, StepReady stepReady)
{
    RunningMark running(_self, _running);
    _uiRoot.TutorialRoot().GameObject().SetActive(true);
    // Kept in the frame so that, after a wait, the manager's life can be checked without reading
    // one of its members.
    const std::weak_ptr<TutorialManager*> alive = _self;
    const std::size_t steps = tutorialItem.TutorialSteps.size();
    for (std::size_t i = 0; i < steps; ++i)
    {
        const TutorialStep& tutorialStep = tutorialItem.TutorialSteps[i];
        if (!tutorialStep.TagID)
        {
            continue;
        }
        while (stepReady && !stepReady(i, steps))
        {
            co_await engine::NextFrame();
            if (alive.expired())
            {
                co_return; // the scene ended while the step waited
            }
        }
        // New for each step, so its flags tell Restore about this step's changes alone.
        HighlightedStep step;
        try
        {
            Highlight(*tutorialStep.TagID, step);
        }
        catch (const std::exception& error)
        {
            engine::Log::Error("tutorial '" + tutorialItem.ID + "' stops at step " + std::to_string(i) +
                               ": " + error.what());
            // Highlight may have thrown halfway; Restore undoes just the part that step records.
            // The break then still leads to EndTutorial, so the queue moves on.
            Restore(step);
            break;
        }
        // The wait listens after the button's own listeners: one tap runs the button's action,
        // then the rest of this step, inside the same click dispatch.
        engine::ui::Button& button = *step.Tag->Button;
        co_await engine::NextRaise(button.OnClick, button);
        Restore(step);
        if (!step.Tag)
        {
            // The tagged object went while its button stayed: the step cannot be completed,
            // and the tutorial ends as it does at a missing tag.
            engine::Log::Error("tutorial '" + tutorialItem.ID + "' stops at step " + std::to_string(i) +
                               ": the object tagged '" + *tutorialStep.TagID +
                               "' was destroyed during the step");
            break;
        }
        // The suffix is the zero-based place in the authored list, skipped steps included: if step
        // 0 of UnlockCake has no tag, the first report is UnlockCake_1.
        _signalBus.TryFire(
            Core::UI::Ads::Signals::SendTutorialSignal(tutorialItem.ID + "_" + std::to_string(i)));
    }
    // Must come before EndTutorial, which may start the next tutorial and so set the flag again;
    // this frame's mark would otherwise clear it on leaving.
    running.Release();
    EndTutorial();
}

// Keeps step true at every point that can throw: the old sorting is stored before it is switched
// off, and each moved flag is set once its move is done. A missing tag leaves step empty; a
// missing parent leaves only the sorting to put back.
void TutorialManager::Highlight(const std::string& tagID, HighlightedStep& step)
{
    TutorialObjectTag& tag = _objectTagFinder.GetObjectWithTag(tagID);
    if (!tag.Button)
    {
        throw std::runtime_error("the object tagged '" + tagID + "' (" + tag.GameObject().Path() +
                                 ") has no Button");
    }
    step.Tag = &tag;
    engine::GameObject& object = tag.GameObject();
    step.Object = &object;
    step.Bubble = tag.TutorialBubble;
    _tutorialObjectParent = object.Parent();

    if (auto* canvas = object.GetComponent<engine::ui::Canvas>())
    {
        step.Canvas = canvas;
        step.RememberedSorting = canvas->OverrideSorting();
        step.SortingChanged = true;
        canvas->SetOverrideSorting(false);
    }
    if (!_tutorialObjectParent)
    {
        throw std::runtime_error("the object tagged '" + tagID + "' (" + object.Path() + ") has no parent");
    }
    // The object keeps the size it had under its former parent.
    step.Scale = _tutorialObjectParent->Transform().LocalScale();

    engine::Transform& overlay = _uiRoot.TutorialRoot();
    object.Transform().SetParent(&overlay, true);
    object.Transform().SetLocalScale(step.Scale);
    step.ObjectMoved = true;
    if (engine::GameObject* bubble = step.Bubble.Get())
    {
        bubble->Transform().SetParent(&overlay, true);
        bubble->SetActive(true);
        step.BubbleMoved = true;
    }
}

// The sorting goes back first because it needs no parent. The moves need the remembered parent and
// are left out when it is gone. Each handle is checked, since the tap's own action may have
// destroyed what it points to.
void TutorialManager::Restore(const HighlightedStep& step)
{
    if (step.SortingChanged && step.Canvas)
    {
        step.Canvas->SetOverrideSorting(step.RememberedSorting);
    }
    engine::GameObject* parent = _tutorialObjectParent.Get();
    if (parent == nullptr)
    {
        return;
    }
    if (engine::GameObject* object = step.Object.Get(); step.ObjectMoved && object != nullptr)
    {
        object->Transform().SetParent(&parent->Transform(), true);
        object->Transform().SetLocalScale(step.Scale);
    }
    if (engine::GameObject* bubble = step.Bubble.Get(); step.BubbleMoved && bubble != nullptr)
    {
        bubble->Transform().SetParent(&parent->Transform(), true);
        bubble->SetActive(false);
    }
}

void TutorialManager::EndTutorial()
{
    _uiRoot.TutorialRoot().GameObject().SetActive(false);
    // Cleared before the signal goes out, so that a listener asking for a tutorial can start it
    // instead of queueing it.
    _running = false;
    _signalBus.TryFire(Signals::UpdateLevelSystemExecutionStateSignal(true));
    // A listener of the signal may have started a tutorial in the meantime; the queue then waits
    // for the end of that one.
    if (!_running && !_queued.empty())
    {
        // Moved out first, because pop_front destroys the entry.
        auto [next, stepReady] = std::move(_queued.front());
        _queued.pop_front();
        ShowTutorialAsync(std::move(next), std::move(stepReady)).Forget();
    }
}

} // namespace Core::Game::Play::Tutorial
