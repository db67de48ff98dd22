#pragma once

#include "engine/assets/TypeRegistrar.h"

#include <string>

namespace Core::UI::Ads::Providers::AdMob
{

// The ad provider's settings, authored in its own asset: the two ad unit identifiers and the
// keyword of every ad request.
class AdsProviderAdMobSettings
{
public:
    std::string InterstitialUnitId;
    std::string RewardedUnitId;
    std::string RequestKeyword;

    // The asset's catalog address.
    static constexpr const char* ADDRESS = "Config/AdsProviderAdMob";

    // Reads the authored settings. Throws engine::assets::AssetError naming the file and field.
    [[nodiscard]] static AdsProviderAdMobSettings Load();

    static void RegisterType(engine::assets::TypeRegistrar<AdsProviderAdMobSettings>& type)
    {
        type.Field("InterstitialUnitId", &AdsProviderAdMobSettings::InterstitialUnitId)
            .Field("RewardedUnitId", &AdsProviderAdMobSettings::RewardedUnitId)
            .Field("RequestKeyword", &AdsProviderAdMobSettings::RequestKeyword);
    }
};

} // namespace Core::UI::Ads::Providers::AdMob
