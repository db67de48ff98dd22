/*
 * Answers from a cache of the tags found by the last scene search, and searches again when the ID
 * is absent or its tag is gone. The cache keeps each TagID as it read at that search, so a later
 * change of the member goes unnoticed until the next one.
 */
#include "game/Core/Game/Play/Tutorial/TutorialTagObjectFinder.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Runtime.h"
#include "game/Core/Game/Play/Tutorial/TutorialObjectTag.h"

namespace Core::Game::Play::Tutorial
{

TutorialObjectTag& TutorialTagObjectFinder::GetObjectWithTag(const std::string& ID)
{
    if (_filled)
    {
        for (const CachedTag& cached : _cache)
        {
            if (cached.TagID == ID)
            {
                // Only the first cached tag with the ID counts; when it is gone the scenes are
                // searched again.
                if (TutorialObjectTag* live = cached.Tag.Get())
                {
                    return *live;
                }
                break;
            }
        }
    }

    _cache.clear();
    _filled = true;
    for (TutorialObjectTag* tag : engine::Runtime::Current().Scenes().FindComponents<TutorialObjectTag>())
    {
        _cache.push_back({tag->TagID, tag});
    }
    for (const CachedTag& cached : _cache)
    {
        if (cached.TagID == ID)
        {
            return *cached.Tag;
        }
    }
    // The new cache stays, but asking again for this ID repeats the search each time.
    throw engine::InvalidOperationError("no active tutorial object is tagged '" + ID + "'");
}

} // namespace Core::Game::Play::Tutorial
