#pragma once

#include <optional>
#include <string>

namespace Core::Game::Play::Tutorial
{

// One authored step of a tutorial: the tag of the object to highlight. A step without a tag
// (null in the data) is skipped.
struct TutorialStep
{
    std::optional<std::string> TagID;
};

} // namespace Core::Game::Play::Tutorial
