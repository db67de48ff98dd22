#pragma once

#include <string>
#include <utility>

namespace Core::UI::Ads::Signals
{

// Analytics: a producer was upgraded; its ID and its new level.
class SendProducerUpgradedSignal
{
public:
    SendProducerUpgradedSignal(std::string id, int upgradeLevel)
        : Id(std::move(id)), UpgradeLevel(upgradeLevel)
    {
    }

    std::string Id;
    int UpgradeLevel;
};

} // namespace Core::UI::Ads::Signals
