#pragma once

#include "engine/di/Injectable.h"
#include "engine/signals/SignalBus.h"
#include "game/Core/Context/IContext.h"
#include "game/Core/Game/Play/Configs/LevelDataProvider.h"
#include "game/Core/Game/Play/Location/LocationDataManager.h"
#include "game/Core/UI/UIManager.h"

#include <string>

// The injected services are complete types here: ContextManager::Load<PlayContext>() makes the
// context, and with it the injection method's resolution, wherever a switch to Play starts.

namespace Core::Game::Play::Installers
{

// The scene context of the Play scene, where one level is played. ContextManager makes a new
// one for every visit, injects it from the Play scene's container and awaits its set-up: the
// scene's producers get their saved data, the play HUD and the level intro popup open, and the
// level's start is announced.
class PlayContext final : public Context::IContext, public engine::di::Injectable<PlayContext>
{
public:
    // The Play scene's address in the asset catalog.
    static constexpr const char* SCENE = "Scenes/Play";

    PlayContext() = default;
    PlayContext(const PlayContext&) = delete;
    PlayContext& operator=(const PlayContext&) = delete;

    void Inject(engine::signals::SignalBus& signalBus, Core::UI::UIManager& uiManager,
                Location::LocationDataManager& locationDataManager,
                Configs::LevelDataProvider& levelDataProvider);

    [[nodiscard]] std::string Scene() const override { return SCENE; }
    // Fails, and with it the scene switch, at the first step that fails; LevelStartSignal is
    // then not fired.
    engine::Task<> Setup() override;

private:
    // Gives every active producer view the unlocked producer with its ID and switches off the
    // views that have none.
    void ApplyIngredientProducerDatas();

    engine::signals::SignalBus* _signalBus = nullptr;
    Core::UI::UIManager* _uiManager = nullptr;
    Location::LocationDataManager* _locationDataManager = nullptr;
    Configs::LevelDataProvider* _levelDataProvider = nullptr;
};

} // namespace Core::Game::Play::Installers
