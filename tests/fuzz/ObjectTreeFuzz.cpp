// Authored object trees with every component type the game registers: built as a template (one
// root) and as a scene (any number of roots), or refused with a message naming the file, with
// nothing left behind.
#include "AssetFuzz.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/ObjectTreeLoader.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiSystem.h"
#include "game/Core/Game/GameEntry.h"

namespace
{
// Builds the runtime on the first input and hands the same one to each later input, so the UI and
// the component types are installed once per process. The object is held by a plain static pointer
// and not deleted, so no runtime destructor runs at exit.
engine::Runtime& TheRuntime()
{
    static engine::Runtime* runtime = [] {
        auto* made = new engine::Runtime();
        engine::ui::InstallUi(*made);
        Core::Game::GameEntry::RegisterTypes();
        return made;
    }();
    return *runtime;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t count)
{
    if (count > fuzz::MAX_INPUT_BYTES)
    {
        return -1;
    }
    engine::Runtime& runtime = TheRuntime();
    fuzz::Quiet quiet;
    const std::string file = fuzz::UseInputAsAssets(fuzz::Text(bytes, count), {"Fuzz/Tree"});
    std::vector<engine::GameObject*> built;
    try
    {
        // The pointer is added only when Instantiate returns; after a refusal the list stays empty
        // and the scene pass below still runs on the same input.
        built.push_back(
            &engine::assets::AssetLoader::Instantiate(engine::assets::AssetReference{"Fuzz/Tree"}));
    }
    catch (const engine::assets::AssetError& error)
    {
        fuzz::CheckNamesFile(error, file);
    }
    try
    {
        const auto& json = engine::assets::AssetCatalog::Current().LoadJson("Fuzz/Tree");
        // Begin and End must pair on both paths, because the runtime is shared between inputs: a
        // refused tree that left construction open would carry over into the next one. The inner
        // handler closes it and rethrows, and the outer one checks the message.
        runtime.BeginConstruction();
        try
        {
            const auto roots = engine::assets::ObjectTreeLoader::Build(json, file, nullptr, false);
            built.insert(built.end(), roots.begin(), roots.end());
        }
        catch (...)
        {
            runtime.EndConstruction();
            throw;
        }
        runtime.EndConstruction();
    }
    catch (const engine::assets::AssetError& error)
    {
        fuzz::CheckNamesFile(error, file);
    }
    for (engine::GameObject* object : built)
    {
        engine::Object::Destroy(object);
    }
    // One frame of 1/60 s runs after the Destroy calls, while this input's catalog is still in
    // place. Only then is the catalog reset for the next input.
    runtime.Step(1.0f / 60.0f);
    engine::assets::AssetCatalog::Reset();
    return 0;
}
