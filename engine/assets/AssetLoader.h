#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/assets/TextResource.h"
#include "engine/core/Forward.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <nlohmann/json.hpp>

#include <string>

namespace engine::assets
{

using InstantiationHandle = AsyncOperation<GameObject>;
using SceneLoadHandle = AsyncOperation<Scene>;
using TextResourceHandle = AsyncOperation<TextResource>;

// A configuration asset: its parsed JSON and the file it came from (for error messages).
// The game maps the JSON to its own record types.
struct ConfigAsset
{
    nlohmann::json Json;
    std::string File;
};

// Loading by address: templates, scenes, configuration assets and text resources, all from
// the current AssetCatalog.
//
// Instantiation and scene loading are asynchronous: they complete in FramePhase::Tasks of the
// next frame (never inside the call), and the template file is read then. A template is built
// inside Runtime::BeginConstruction()/EndConstruction(), so its components wake after the whole
// tree and its references are set, and before the handle's callbacks run. An instantiation
// whose parent has been destroyed, or (without a parent) whose scene has been replaced, by the
// time it completes builds nothing and ends Canceled.
class AssetLoader
{
public:
    // Under parent (nullptr: a root of the active scene), in the parent's local space: the
    // template root keeps its authored local position and scale.
    static InstantiationHandle InstantiateAsync(const std::string& address, Transform* parent = nullptr);
    static InstantiationHandle InstantiateAsync(const AssetReference& reference, Transform* parent = nullptr);
    // Under parent, with the root placed at a world position. Rotations are not supported by
    // this 2D runtime; only the identity is meaningful.
    static InstantiationHandle InstantiateAsync(const std::string& address, Vector3 position,
                                                Quaternion rotation, Transform* parent);
    static InstantiationHandle InstantiateAsync(const AssetReference& reference, Vector3 position,
                                                Quaternion rotation, Transform* parent);

    // The same at once, for code that needs the object in the same call (a burst of particles).
    // Throws AssetError.
    static GameObject& Instantiate(const AssetReference& reference, Transform* parent = nullptr);
    static GameObject& Instantiate(const AssetReference& reference, Vector3 position, Quaternion rotation,
                                   Transform* parent);

    // Loads the scene at address in single mode in the Tasks step of the next frame.
    static SceneLoadHandle LoadSceneAsync(const std::string& address);

    // The loader SceneManager uses for authored scenes (set by InstallAssets).
    static bool BuildScene(const std::string& address, Scene& into);

    [[nodiscard]] static ConfigAsset LoadConfig(const std::string& address);
    // A text resource, loaded by its name in the catalog.
    [[nodiscard]] static std::string LoadTextResource(const std::string& name);
    // The same, asynchronously: the file is read in the Tasks step of the next frame, and the
    // handle then succeeds with the text or fails with the reason (an unknown name, a file that
    // cannot be read). The text belongs to the handle: it lives as long as a copy of the handle
    // does, so keep one while using Result().
    static TextResourceHandle LoadTextResourceAsync(const std::string& name);

    // Pending operations still waiting for their frame (tests and tools).
    [[nodiscard]] static std::size_t PendingCount();
};

// Hooks assets into the runtime: authored scenes load through the catalog, and pending
// operations complete in FramePhase::Tasks. Instantiation also installs the latter by itself.
void InstallAssets(Runtime& runtime);

} // namespace engine::assets
