/*
 * Loads templates, scenes, configurations and text through the current catalog, either within the
 * call or on a later frame. A deferred request puts a job in the current runtime's queue and
 * returns a handle that shares its state with the job. A hook in the AssetCompletions step runs
 * jobs from earlier frames, and each checks that its handle is still pending before it does any
 * work. Deferred and immediate instantiation share one build path, so they differ only in timing,
 * cancellation and how failures are reported.
 */
#include "engine/assets/AssetLoader.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ObjectTreeLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"

#include <optional>

namespace engine::assets
{

namespace
{
// The handle's type is hidden inside the two functions, so operations with different results can
// wait in one queue.
struct Job
{
    // The frame the job was queued in, not the one it is due in.
    std::int64_t Frame;
    std::function<void()> Run;
    // Ends the job's operation when its runtime ends first (AsyncOperation::Abandon).
    std::function<void()> Abandon;
};

// The operations of the current runtime waiting for a later frame: a local of the runtime, so
// a new runtime starts with an empty queue. The operations still waiting when the runtime ends
// never complete: they are abandoned, so that none stays held by its own callbacks.
struct Queue
{
    Queue() = default;
    // The hook and the scene event hold a reference to this very object, so it must not be copied.
    Queue(const Queue&) = delete;
    Queue& operator=(const Queue&) = delete;
    ~Queue()
    {
        for (const auto& job : Jobs)
        {
            job.Abandon();
        }
    }

    std::vector<Job> Jobs;
    // Counts scenes built; a job compares it with the value it captured to learn whether its scene
    // was replaced.
    unsigned long SceneGeneration = 0;
    bool Installed = false;
};

// A job queued in frame 7 stays put if the hook runs in frame 7 (7 < 7 is false) and runs in frame
// 8.
void RunDue(Queue& queue)
{
    const std::int64_t frame = Runtime::Current().Clock().FrameCount();
    std::vector<Job> due;
    std::vector<Job> later;
    for (auto& job : queue.Jobs)
    {
        (job.Frame < frame ? due : later).push_back(std::move(job));
    }
    // The waiting jobs go back before any due job runs, because a running job or its callbacks may
    // queue more, which would otherwise change the list during the loop.
    queue.Jobs = std::move(later);
    for (auto& job : due)
    {
        job.Run();
    }
}

Queue& EnsureQueue()
{
    Runtime& runtime = Runtime::Current();
    Queue& queue = runtime.Local<Queue>();
    if (!queue.Installed)
    {
        queue.Installed = true;
        // The runtime's hooks and scene events end before its locals, so both may hold the queue.
        runtime.AddHook(TasksStep::AssetCompletions, [&queue]() { RunDue(queue); });
        runtime.Scenes().SceneBuilt.Add([&queue](Scene&) { ++queue.SceneGeneration; });
    }
    return queue;
}

// The job holds copies of the handle, so the operation still completes if the caller drops its
// own; only Release() withdraws it.
template <class T> void Enqueue(const AsyncOperation<T>& handle, std::function<void()> run)
{
    Queue& queue = EnsureQueue();
    queue.Jobs.push_back(
        {Runtime::Current().Clock().FrameCount(), std::move(run), [handle]() { handle.Abandon(); }});
}

GameObject& BuildTemplate(const std::string& address, Transform* parent, std::optional<Vector3> position)
{
    if (address.empty())
    {
        throw AssetError("cannot instantiate an empty template reference");
    }
    const AssetCatalog& catalog = AssetCatalog::Current();
    // Read before construction opens, so an unknown address or broken file throws with nothing to
    // close.
    const nlohmann::json& document = catalog.LoadJson(address);
    Runtime& runtime = Runtime::Current();
    runtime.BeginConstruction();
    GameObject* root = nullptr;
    try
    {
        root = ObjectTreeLoader::Build(document, catalog.Resolve(address), parent, true).front();
        if (position)
        {
            // Set while construction is still open, so components wake with the root already in
            // place.
            root->Transform().SetPosition(*position);
        }
    }
    catch (...)
    {
        // Construction must be closed on failure too, before the error travels on to the caller.
        runtime.EndConstruction();
        throw;
    }
    runtime.EndConstruction();
    return *root;
}

InstantiationHandle StartInstantiation(const std::string& address, Transform* parent,
                                       std::optional<Vector3> position)
{
    InstantiationHandle handle = InstantiationHandle::Start();
    Queue& queue = EnsureQueue();
    // Kept apart from the handle below, which is empty both when no parent was given and when the
    // parent has since gone.
    const bool hasParent = parent != nullptr;
    Handle<GameObject> parentObject(hasParent ? &parent->GameObject() : nullptr);
    const unsigned long generation = queue.SceneGeneration;
    // A pointer, because capturing the reference by value would copy the queue.
    Queue* owner = &queue;
    Enqueue(handle, [=]() {
        if (handle.IsDone())
        {
            return; // released while it waited
        }
        // A parent whose destruction has only been requested counts as gone.
        if (hasParent && (!parentObject || parentObject->IsDestroyRequested()))
        {
            handle.Fail("the parent of '" + address + "' was destroyed before the instantiation completed",
                        OperationStatus::Canceled);
            return;
        }
        // Captured at 3 and now 4, say, means another scene was built meanwhile. With a parent,
        // only the parent's survival matters.
        if (!hasParent && owner->SceneGeneration != generation)
        {
            handle.Fail("the scene of '" + address + "' ended before the instantiation completed",
                        OperationStatus::Canceled);
            return;
        }
        GameObject* made = nullptr;
        try
        {
            made = &BuildTemplate(address, hasParent ? &parentObject->Transform() : nullptr, position);
        }
        catch (const std::exception& e)
        {
            Log::Error(std::string("instantiation failed: ") + e.what());
            handle.Fail(e.what());
            return;
        }
        // Construction has closed by now, so the callbacks meet a finished object.
        handle.Complete(made);
    });
    return handle;
}
} // namespace

InstantiationHandle AssetLoader::InstantiateAsync(const std::string& address, Transform* parent)
{
    return StartInstantiation(address, parent, std::nullopt);
}

InstantiationHandle AssetLoader::InstantiateAsync(const AssetReference& reference, Transform* parent)
{
    return StartInstantiation(reference.Address, parent, std::nullopt);
}

InstantiationHandle AssetLoader::InstantiateAsync(const std::string& address, Vector3 position,
                                                  Quaternion /*rotation*/, Transform* parent)
{
    return StartInstantiation(address, parent, position);
}

InstantiationHandle AssetLoader::InstantiateAsync(const AssetReference& reference, Vector3 position,
                                                  Quaternion rotation, Transform* parent)
{
    return InstantiateAsync(reference.Address, position, rotation, parent);
}

// Builds within the call, so failures reach the caller as exceptions instead of through a handle.
GameObject& AssetLoader::Instantiate(const AssetReference& reference, Transform* parent)
{
    return BuildTemplate(reference.Address, parent, std::nullopt);
}

GameObject& AssetLoader::Instantiate(const AssetReference& reference, Vector3 position,
                                     Quaternion /*rotation*/, Transform* parent)
{
    return BuildTemplate(reference.Address, parent, position);
}

SceneLoadHandle AssetLoader::LoadSceneAsync(const std::string& address)
{
    SceneLoadHandle handle = SceneLoadHandle::Start();
    Enqueue(handle, [=]() {
        if (handle.IsDone())
        {
            return;
        }
        Scene* loaded = nullptr;
        try
        {
            // If SceneBuilt fires in here, parentless instantiations queued earlier but not yet
            // run end Canceled, even those due in this same pass.
            loaded = &Runtime::Current().Scenes().LoadScene(address);
        }
        catch (const std::exception& e)
        {
            Log::Error(std::string("scene load failed: ") + e.what());
            handle.Fail(e.what());
            return;
        }
        handle.Complete(loaded);
    });
    return handle;
}

// False means the catalog lacks the address; a file that is listed but broken throws instead.
bool AssetLoader::BuildScene(const std::string& address, Scene& /*into*/)
{
    const AssetCatalog& catalog = AssetCatalog::Current();
    if (!catalog.Contains(address))
    {
        return false;
    }
    // SceneManager has made the new scene active and opened construction around this call.
    ObjectTreeLoader::Build(catalog.LoadJson(address), catalog.Resolve(address), nullptr, false);
    return true;
}

ConfigAsset AssetLoader::LoadConfig(const std::string& address)
{
    const AssetCatalog& catalog = AssetCatalog::Current();
    // The JSON is copied out of the catalog's cache, so changes to the result do not affect later
    // loads.
    return {catalog.LoadJson(address), catalog.Resolve(address)};
}

std::string AssetLoader::LoadTextResource(const std::string& name)
{
    return AssetCatalog::Current().LoadText(name);
}

TextResourceHandle AssetLoader::LoadTextResourceAsync(const std::string& name)
{
    TextResourceHandle handle = TextResourceHandle::Start();
    Enqueue(handle, [=]() {
        if (handle.IsDone())
        {
            return; // released while it waited
        }
        std::shared_ptr<TextResource> loaded;
        try
        {
            // The catalog is looked up when the job runs, so a catalog made current in the
            // meantime is the one used.
            loaded = std::make_shared<TextResource>(name, AssetCatalog::Current().LoadText(name));
        }
        catch (const std::exception& e)
        {
            Log::Error(std::string("text resource load failed: ") + e.what());
            handle.Fail(e.what());
            return;
        }
        handle.Complete(std::move(loaded));
    });
    return handle;
}

// Looks for the queue without creating it, so asking installs nothing. Jobs already taken out to
// run are not counted.
std::size_t AssetLoader::PendingCount()
{
    if (!Runtime::HasCurrent())
    {
        return 0;
    }
    const Queue* queue = Runtime::Current().FindLocal<Queue>();
    return queue == nullptr ? 0 : queue->Jobs.size();
}

// The runtime passed must be the current one, since the queue is installed in Runtime::Current().
void InstallAssets(Runtime& runtime)
{
    runtime.Scenes().SetLoader(
        [](const std::string& address, Scene& into) { return AssetLoader::BuildScene(address, into); });
    EnsureQueue();
}

} // namespace engine::assets
