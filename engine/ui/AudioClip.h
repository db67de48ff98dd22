#pragma once

#include <string>

namespace engine::ui
{

// A sound an audio source plays: the catalog address it was authored with and the file it
// resolves to. In authored files a clip is written as its catalog address; null is no clip.
struct AudioClip
{
    std::string Address;
    std::string Path;

    [[nodiscard]] bool Empty() const { return Path.empty(); }
    bool operator==(const AudioClip&) const = default;
};

} // namespace engine::ui

#include "engine/ui/UiFieldCodecs.h"
