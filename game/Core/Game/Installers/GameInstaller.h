#pragma once

#include "engine/di/ComponentInstaller.h"

namespace engine::signals
{
class SignalBus;
}

namespace Core::Game::Installers
{

// The project-wide composition root: binds every project service, in a fixed order that is
// also the order of their initialise and dispose steps, and declares the game's signals.
class GameInstaller final : public engine::di::ComponentInstaller
{
public:
    void InstallBindings(engine::di::Container& container) override;

    // Declares the game's 14 signals on a project bus, in their fixed order.
    static void DeclareSignals(engine::signals::SignalBus& signalBus);

private:
    void InstallSignals(engine::di::Container& container);
    void InstallSavings(engine::di::Container& container);
    void InstallSounds(engine::di::Container& container);
    void InstallAds(engine::di::Container& container);
    void InstallAnalytics(engine::di::Container& container);
};

} // namespace Core::Game::Installers
