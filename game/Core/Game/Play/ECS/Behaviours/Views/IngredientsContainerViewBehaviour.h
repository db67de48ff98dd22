#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Handle.h"
#include "engine/di/Injectable.h"
#include "engine/reactive/ClickStream.h"
#include "engine/reactive/Subscription.h"
#include "engine/ui/Forward.h"
#include "game/Common/SoundManager.h"
#include "game/Core/Game/Play/Configs/OrderDataItem.h"
#include "game/Core/Game/Play/ECS/Behaviours/Common/EntityViewBehaviour.h"
#include "game/Sources/Generated/Game/GameContext.h"

#include <memory>
#include <vector>

namespace Core::Game::Play::ECS::Behaviours::Views
{

// An ingredient container of the Play scene: it collects the ingredients of one dish in the
// order they arrive and shows their icons. A tap offers its content for serving; a quick double
// tap (clicks less than the quiet time apart) empties it. The content is the live list of the
// entity's PlayECSIngredientContainerView, which the systems change in place; the view follows it
// by watching its count once per frame.
class IngredientsContainerViewBehaviour : public Common::EntityViewBehaviour,
                                          public engine::di::Injectable<IngredientsContainerViewBehaviour>
{
public:
    // Clicks closer together than this form one group; a group of two or more empties the content.
    static constexpr float DOUBLE_TAP_QUIET_SECONDS = 0.2f;

    // Run by the Play scene's context before the view wakes: keeps the sound manager and makes
    // the entity.
    void Inject(::Common::SoundManager& soundManager, GameContext& context);
    // Creates the entity with a new empty content list and starts the count watch, which sees
    // the empty content at once.
    void Initialize(GameContext& context) override;

    // The dump shows the content, in the order the ingredients arrived.
    void Describe(nlohmann::ordered_json& state) const override;

    static void RegisterType(engine::assets::TypeRegistrar<IngredientsContainerViewBehaviour>& type);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    using IngredientList = Configs::OrderDataItem::IngredientList;

    [[nodiscard]] const std::shared_ptr<IngredientList>& _ingredients() const;
    void WatchCount();
    void OnIngredientsChanged();
    void SpawnIngredient(Configs::IngredientType ingredient);
    void OnCollect();
    void OnPointerClicked(const engine::ui::PointerEventData& click);
    void OnReset();

    engine::Handle<engine::ui::Button> _collectButton;
    engine::Handle<engine::Transform> _ingrevientsViewRoot;
    ::Common::SoundManager* _soundManager = nullptr;

    bool _watching = false;
    std::size_t _lastSeenCount = 0;
    // The icon requests made for the present content. A request's list is shared with the task
    // that makes its icon; emptying it withdraws the request (SpawnIngredientViewSystem).
    std::vector<std::shared_ptr<IngredientList>> _iconRequests;
    engine::ClickStream _clicks{DOUBLE_TAP_QUIET_SECONDS};
    engine::Subscription _clickGroups;
};

} // namespace Core::Game::Play::ECS::Behaviours::Views
