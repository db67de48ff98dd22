#pragma once

#include <string>
#include <utility>

namespace Core::UI::Ads::Signals
{

// The five fields that the three video-ad analytics signals share.
class VideoAdsSignalData
{
public:
    VideoAdsSignalData(std::string adType, std::string placement, std::string result, bool connection,
                       int levelNumber)
        : AdType(std::move(adType)), Placement(std::move(placement)), Result(std::move(result)),
          Connection(connection), LevelNumber(levelNumber)
    {
    }

    std::string AdType;
    std::string Placement;
    std::string Result;
    bool Connection;
    int LevelNumber;
};

} // namespace Core::UI::Ads::Signals
