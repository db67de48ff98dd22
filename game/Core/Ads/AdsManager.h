#pragma once

#include "engine/di/Forward.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/signals/Forward.h"
#include "game/Core/Signals/ISignalListener.h"

#include <functional>
#include <string>

namespace Core::UI::Ads
{

class AdsConfig;
class IAdsProvider;

// The project-wide ad service: starts the ad provider with the app and disposes it at the end,
// counts the rewarded shows the bank may still offer in this run and keeps the interstitial
// bookkeeping the Home scene runs after a level. No ad is shown by the game yet.
class AdsManager final : public engine::di::IInitializable,
                         public engine::di::IDisposable,
                         public Core::Signals::ISignalListener
{
public:
    using Dependencies = engine::di::Deps<IAdsProvider&, Ads::AdsConfig&, engine::signals::SignalBus&>;

    AdsManager(IAdsProvider& adsProvider, Ads::AdsConfig& adsConfig, engine::signals::SignalBus& signalBus);
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    void Initialize() override;
    void Dispose() override;
    void SignalsSubscribe() override;
    void SignalsUnsubscribe() override;

    // Rewarded shows remain for the bank in this app run.
    [[nodiscard]] bool BankRewardedShowAvailable() const { return _bankRewardedShowsAvailable > 0; }
    // The Home scene's step after a level: when a level has finished since the last call, clears
    // that mark and advances the interstitial pattern index. Shows nothing; runs no callback.
    void TryShowLevelFinishInterstitial(std::function<void()> onSuccess = {},
                                        std::function<void()> onFailure = {});
    // Uses up one of the bank's rewarded shows, whatever the outcome, and asks the provider to show
    // the rewarded ad.
    void ShowRewarded(const std::string& placement, std::function<void()> onSuccess,
                      std::function<void()> onFailure, int levelNumber);

    [[nodiscard]] IAdsProvider& AdsProvider() const { return _adsProvider; }
    [[nodiscard]] Ads::AdsConfig& AdsConfig() const { return _adsConfig; }
    [[nodiscard]] engine::signals::SignalBus& SignalBus() const { return _signalBus; }
    // The bookkeeping, for tests.
    [[nodiscard]] int BankRewardedShowsAvailable() const { return _bankRewardedShowsAvailable; }
    [[nodiscard]] int LevelFinishInterstitialPatternIndex() const
    {
        return _levelFinishInterstitialPatternIndex;
    }
    [[nodiscard]] bool LevelFinished() const { return _levelFinished; }

private:
    void OnLevelFinished();
    void ShowInterstitial(std::function<void()> onSuccess, std::function<void()> onFailure);
    // Would say whether the interstitial follows this level; always false, nothing reads it.
    [[nodiscard]] bool ShowLevelFinishInterstitial() const { return false; }

    IAdsProvider& _adsProvider;
    Ads::AdsConfig& _adsConfig;
    engine::signals::SignalBus& _signalBus;
    int _bankRewardedShowsAvailable = 0;
    int _levelFinishInterstitialPatternIndex = 0;
    bool _levelFinished = false;
};

} // namespace Core::UI::Ads
