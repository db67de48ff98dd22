#pragma once

#include "engine/assets/TypeRegistrar.h"

#include <utility>
#include <vector>

namespace Core::UI::Ads
{

// The authored ads settings, read by the ad service, the bank and the level finish popup.
class AdsConfig
{
public:
    AdsConfig() = default;
    AdsConfig(int bankRewardedShows, int bankRewardedDiamondsAmount,
              std::vector<bool> levelFinishInterstitialShowPattern,
              float levelFinishRewardedCoinsMultiplicator)
        : _bankRewardedShows(bankRewardedShows), _bankRewardedDiamondsAmount(bankRewardedDiamondsAmount),
          _levelFinishInterstitialShowPattern(std::move(levelFinishInterstitialShowPattern)),
          _levelFinishRewardedCoinsMultiplicator(levelFinishRewardedCoinsMultiplicator)
    {
    }

    // Rewarded-ad shows the bank offers per app run.
    [[nodiscard]] int BankRewardedShows() const { return _bankRewardedShows; }
    // Diamonds the bank's rewarded-ad row shows.
    [[nodiscard]] int BankRewardedDiamondsAmount() const { return _bankRewardedDiamondsAmount; }
    // Which finished levels an interstitial would follow; nothing reads it yet.
    [[nodiscard]] const std::vector<bool>& LevelFinishInterstitialShowPattern() const
    {
        return _levelFinishInterstitialShowPattern;
    }
    // The coin multiplier the level finish popup offers ("Get x{0} more!").
    [[nodiscard]] float LevelFinishRewardedCoinsMultiplicator() const
    {
        return _levelFinishRewardedCoinsMultiplicator;
    }

    static void RegisterType(engine::assets::TypeRegistrar<AdsConfig>& type)
    {
        type.Field("BankRewardedShows", &AdsConfig::_bankRewardedShows)
            .Field("BankRewardedDiamondsAmount", &AdsConfig::_bankRewardedDiamondsAmount)
            .Field("LevelFinishInterstitialShowPattern", &AdsConfig::_levelFinishInterstitialShowPattern)
            .Field("LevelFinishRewardedCoinsMultiplicator",
                   &AdsConfig::_levelFinishRewardedCoinsMultiplicator);
    }

private:
    int _bankRewardedShows = 0;
    int _bankRewardedDiamondsAmount = 0;
    std::vector<bool> _levelFinishInterstitialShowPattern;
    float _levelFinishRewardedCoinsMultiplicator = 1.0f;
};

} // namespace Core::UI::Ads
