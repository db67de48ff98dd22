#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/di/ComponentInstaller.h"
#include "engine/signals/Forward.h"
#include "game/Core/Sounds/AudioSourcesData.h"

namespace Core::Game::Installers
{

// The project-wide composition root: binds every project service, in a fixed order that is
// also the order of their initialise and dispose steps, and declares the game's signals.
class GameInstaller final : public engine::di::ComponentInstaller
{
public:
    GameInstaller() = default;
    explicit GameInstaller(Sounds::AudioSourcesData audioSourcesData) : _audioSourcesData(audioSourcesData) {}

    static void RegisterType(engine::assets::TypeRegistrar<GameInstaller>& type)
    {
        type.Field("_audioSourcesData", &GameInstaller::_audioSourcesData);
    }

    void InstallBindings(engine::di::Container& container) override;

    // Declares the game's 14 signals on a project bus, in their fixed order.
    static void DeclareSignals(engine::signals::SignalBus& signalBus);

private:
    void InstallSignals(engine::di::Container& container);
    void InstallSavings(engine::di::Container& container);
    void InstallSounds(engine::di::Container& container);
    void InstallAds(engine::di::Container& container);
    void InstallAnalytics(engine::di::Container& container);

    // The music source and the sounds source, children of the project context's object.
    Sounds::AudioSourcesData _audioSourcesData;
};

} // namespace Core::Game::Installers
