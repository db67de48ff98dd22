#include "game/Core/Game/Play/ECS/Behaviours/Views/IngredientsContainerViewBehaviour.h"

#include "engine/ui/Button.h"
#include "game/Common/SoundManager.h"
#include "game/Core/Game/Play/Configs/IngredientTypeNames.h"

#include <vector>

namespace Core::Game::Play::ECS::Behaviours::Views
{

void IngredientsContainerViewBehaviour::Inject(::Common::SoundManager& soundManager, GameContext& context)
{
    _soundManager = &soundManager;
    Initialize(context);
}

void IngredientsContainerViewBehaviour::Initialize(GameContext& context)
{
    EntityViewBehaviour::Initialize(context);
    Entity()->AddPlayECSIngredientContainerView(this, std::make_shared<IngredientList>());
    // The watch sees the empty content at once: the icon root is emptied and the container
    // logic hears that this container is empty, before the level starts.
    _watching = true;
    _lastSeenCount = _ingredients()->size();
    OnIngredientsChanged();
}

const std::shared_ptr<IngredientsContainerViewBehaviour::IngredientList>&
IngredientsContainerViewBehaviour::_ingredients() const
{
    return Entity()->playECSIngredientContainerView().Ingredients;
}

void IngredientsContainerViewBehaviour::Awake()
{
    if (!WokeInjected(_soundManager != nullptr))
    {
        return;
    }
    _collectButton->OnClick.AddListener([this] {
        OnCollect();
        _soundManager->PlayButtonPressSound();
    });
    _collectButton->PointerClicked.Add(this, &IngredientsContainerViewBehaviour::OnPointerClicked);
    _clickGroups = _clicks.Subscribe([this](int clickCount) {
        if (clickCount > 1)
        {
            OnReset();
        }
    });
}

void IngredientsContainerViewBehaviour::Update() { WatchCount(); }

void IngredientsContainerViewBehaviour::OnDestroy()
{
    _watching = false;
    _clickGroups.Dispose();
    if (engine::ui::Button* button = _collectButton.Get())
    {
        button->PointerClicked.Remove(this, &IngredientsContainerViewBehaviour::OnPointerClicked);
    }
    EntityViewBehaviour::OnDestroy();
}

void IngredientsContainerViewBehaviour::WatchCount()
{
    // Only the count is compared: a change that keeps the count from one check to the next is
    // not seen.
    if (!_watching)
    {
        return;
    }
    const std::size_t count = _ingredients()->size();
    if (count != _lastSeenCount)
    {
        _lastSeenCount = count;
        OnIngredientsChanged();
    }
}

void IngredientsContainerViewBehaviour::OnIngredientsChanged()
{
    const auto& ingredients = *_ingredients();
    if (!ingredients.empty())
    {
        SpawnIngredient(ingredients.back());
        return;
    }
    // Icons still loading stand for ingredients that are gone: their requests are withdrawn, so
    // that an icon arriving after this point is not shown.
    for (const auto& request : _iconRequests)
    {
        request->clear();
    }
    _iconRequests.clear();
    if (engine::Transform* root = _ingrevientsViewRoot.Get())
    {
        std::vector<engine::GameObject*> icons;
        for (std::size_t i = 0; i < root->ChildCount(); ++i)
        {
            icons.push_back(&root->GetChild(i).GameObject());
        }
        for (engine::GameObject* icon : icons)
        {
            engine::Object::Destroy(icon);
        }
    }
    GameEntity& entity = *Entity();
    entity.AddPlayECSClearedContainer(&entity.playECSIngredientContainerView());
}

void IngredientsContainerViewBehaviour::SpawnIngredient(Configs::IngredientType ingredient)
{
    auto request = std::make_shared<IngredientList>(IngredientList{ingredient});
    _iconRequests.push_back(request);
    Entity()->AddPlayECSSpawnIngredientViews(std::move(request), _ingrevientsViewRoot);
}

void IngredientsContainerViewBehaviour::OnCollect()
{
    // The serve request lives until the systems' next cleanup step and the world holds one per
    // entity: a second tap before then (two fingers in one frame) is ignored.
    GameEntity& entity = *Entity();
    if (_ingredients()->empty() || entity.hasPlayECSDishesAssembledDish())
    {
        return;
    }
    auto dish = std::make_shared<Configs::OrderDataItem>();
    dish->Ingredients = _ingredients();
    dish->RewardAmount = 0;
    entity.AddPlayECSDishesAssembledDish(std::move(dish));
}

void IngredientsContainerViewBehaviour::OnPointerClicked(const engine::ui::PointerEventData& /*click*/)
{
    _clicks.Click();
}

void IngredientsContainerViewBehaviour::OnReset()
{
    // The reset runs after the frame's systems, which may have stored an ingredient since the
    // watch last looked: the watch first catches up with that change, then sees the emptying at
    // once. Otherwise a store and a reset in one frame would leave the count where the watch
    // last saw it, and the container logic would never hear that the container was emptied.
    WatchCount();
    _ingredients()->clear();
    WatchCount();
}

void IngredientsContainerViewBehaviour::Describe(nlohmann::ordered_json& state) const
{
    auto content = nlohmann::ordered_json::array();
    if (Entity() != nullptr)
    {
        for (const Configs::IngredientType ingredient : *_ingredients())
        {
            content.push_back(Configs::ToString(ingredient));
        }
    }
    state["content"] = std::move(content);
}

void IngredientsContainerViewBehaviour::RegisterType(
    engine::assets::TypeRegistrar<IngredientsContainerViewBehaviour>& type)
{
    type.Field("_collectButton", &IngredientsContainerViewBehaviour::_collectButton)
        .Field("_ingrevientsViewRoot", &IngredientsContainerViewBehaviour::_ingrevientsViewRoot);
}

} // namespace Core::Game::Play::ECS::Behaviours::Views
