#include "game/Sources/Generated/Contexts.h"

std::shared_ptr<Contexts> Contexts::_sharedInstance;

Contexts::Contexts() : game(std::make_shared<GameContext>()), input(std::make_shared<InputContext>()) {}

const std::shared_ptr<Contexts>& Contexts::sharedInstance()
{
    if (_sharedInstance == nullptr)
    {
        _sharedInstance = std::make_shared<Contexts>();
    }
    return _sharedInstance;
}

void Contexts::SetSharedInstance(std::shared_ptr<Contexts> instance)
{
    _sharedInstance = std::move(instance);
}

std::vector<std::shared_ptr<engine::ecs::Context>> Contexts::allContexts() const
{
    return {game, input};
}

void Contexts::Reset()
{
    for (const auto& context : allContexts())
    {
        context->Reset();
    }
}
