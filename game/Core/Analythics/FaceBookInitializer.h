#pragma once

#include "engine/di/IInitializable.h"
#include "engine/sdk/Forward.h"

#include <memory>

namespace Core::Analythics
{

// Starts the social network SDK when the app starts: initialises it (once), activates the app and
// logs the app event "testEvent" after each successful initialisation.
class FaceBookInitializer final : public engine::di::IInitializable
{
public:
    FaceBookInitializer();
    // Over a given SDK (tests).
    explicit FaceBookInitializer(std::shared_ptr<engine::sdk::social::SocialNetwork> socialNetwork);
    ~FaceBookInitializer() override;
    FaceBookInitializer(const FaceBookInitializer&) = delete;
    FaceBookInitializer& operator=(const FaceBookInitializer&) = delete;

    void Initialize() override;
    // The SDK's initialisation-complete callback, on the main thread.
    void OnComplete();

    [[nodiscard]] engine::sdk::social::SocialNetwork& SocialNetwork() const { return *_socialNetwork; }

private:
    std::shared_ptr<engine::sdk::social::SocialNetwork> _socialNetwork;
};

} // namespace Core::Analythics
