#pragma once

#include <string>
#include <utility>

namespace Core::UI::Ads::Signals
{

// Analytics: a tutorial step was completed (the tutorial ID and the step's 0-based position joined by "_").
class SendTutorialSignal
{
public:
    explicit SendTutorialSignal(std::string stepName) : StepName(std::move(stepName)) {}

    std::string StepName;
};

} // namespace Core::UI::Ads::Signals
