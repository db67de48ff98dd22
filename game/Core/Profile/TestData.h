#pragma once

#include "game/Core/Profile/PlayerData.h"

namespace Core::Profile
{

// A profile kept in a file of its own, for trying things out without touching the real one.
class TestData final : public PlayerData
{
public:
    [[nodiscard]] std::string SavingsFilePath() const override { return "/testProfile.json"; }
};

} // namespace Core::Profile
