#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace Core::Game::Play::Tutorial
{

class TutorialObjectTag;

// Finds the tagged object a tutorial step highlights. It searches the loaded scenes only when
// its cache holds no live tag with the wanted ID, so a tutorial's later steps usually reuse the
// cache its first step filled.
class TutorialTagObjectFinder : public engine::Component
{
public:
    // The tag whose TagID equals ID. Throws engine::InvalidOperationError when no tag of an
    // active object matches.
    [[nodiscard]] TutorialObjectTag& GetObjectWithTag(const std::string& ID);

private:
    struct CachedTag
    {
        std::string TagID;
        engine::Handle<TutorialObjectTag> Tag;
    };

    std::vector<CachedTag> _cache;
    bool _filled = false;
};

} // namespace Core::Game::Play::Tutorial
