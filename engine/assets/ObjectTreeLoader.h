#pragma once

#include "engine/core/Event.h"
#include "engine/core/Forward.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine::assets
{

// Builds game objects from a scene or template file. The format:
//
//   { "objects": [                          a scene: its roots; a template: exactly one root
//       { "name": "Hud",                    required, no '/'
//         "active": true,                   optional, default true
//         "position": [0, 0, 0],            optional local position (for UI objects: the
//                                           anchored position, see RectTransform)
//         "scale": [1, 1, 1],               optional local scale
//         "components": [                   in order; each names a registered type
//           { "type": "Button", "enabled": true, "Interactable": false, "TargetGraphic": "Hud/Play" } ],
//         "children": [ ... ] } ] }
//
// Every member other than "type" and "enabled" of a component is one of its registered fields.
// A reference to an object or component is the object's path of names from the top of the
// same file ("Hud/Panel/Play"), so references are resolved after every object exists.
// Any fault (unknown type or field, wrong kind of value, missing or ambiguous path) throws
// AssetError with the file and the JSON path, and nothing that was built stays behind.
class ObjectTreeLoader
{
public:
    // Builds the file's objects under parent (nullptr: roots of the active scene) and answers
    // the roots. Call it inside Runtime::BeginConstruction()/EndConstruction() so that the
    // components wake after the whole tree and its references are set.
    static std::vector<GameObject*> Build(const nlohmann::json& document, const std::string& file,
                                          Transform* parent, bool singleRoot);

    // Raised for each root right after its tree is built, before it is placed at a world
    // position (the UI lays the new rectangles out here). The event is the current run's: its
    // listeners end with the runtime, and reaching it while no runtime runs throws.
    static Event<GameObject&>& TreeBuilt();
};

} // namespace engine::assets
