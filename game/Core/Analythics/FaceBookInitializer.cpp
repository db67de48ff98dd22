/*
 * Brings the social network SDK to its activated state, directly if it is already initialised and
 * otherwise through Init, whose callback finishes the work.
 */
#include "game/Core/Analythics/FaceBookInitializer.h"

#include "engine/core/Log.h"
#include "engine/sdk/social/SocialNetwork.h"

namespace Core::Analythics
{

FaceBookInitializer::FaceBookInitializer()
    : FaceBookInitializer(std::make_shared<engine::sdk::social::SocialNetwork>())
{
}

FaceBookInitializer::FaceBookInitializer(std::shared_ptr<engine::sdk::social::SocialNetwork> socialNetwork)
    : _socialNetwork(std::move(socialNetwork))
{
}

FaceBookInitializer::~FaceBookInitializer() = default;

void FaceBookInitializer::Initialize()
{
    // This path activates without logging "testEvent", which belongs to OnComplete.
    if (_socialNetwork->IsInitialized())
    {
        _socialNetwork->ActivateApp();
        return;
    }
    _socialNetwork->Init([this]() { OnComplete(); });
}

void FaceBookInitializer::OnComplete()
{
    // Completion does not imply success, so the state is checked again before the SDK is used.
    if (!_socialNetwork->IsInitialized())
    {
        engine::Log::Info("Failed to Initialize the Facebook SDK");
        return;
    }
    _socialNetwork->ActivateApp();
    _socialNetwork->LogAppEvent("testEvent");
}

} // namespace Core::Analythics
