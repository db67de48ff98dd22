#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "game/Core/Game/Play/Tutorial/TutorialManager.h"

#include <string>

namespace Fixtures
{

// Tries one tutorial when it starts, as a screen of the game does when it is set up; for the
// test fixture scenes.
class FixtureTutorialStarter : public engine::Component, public engine::di::Injectable<FixtureTutorialStarter>
{
public:
    void Inject(Core::Game::Play::Tutorial::TutorialManager& tutorialManager);

    static void RegisterType(engine::assets::TypeRegistrar<FixtureTutorialStarter>& type);

protected:
    void Start() override;

private:
    Core::Game::Play::Tutorial::TutorialManager* _tutorialManager = nullptr;
    std::string _tutorialID;
};

} // namespace Fixtures
