#pragma once

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReadContext.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/Common/SoundManager.h"
#include "game/Core/Game/GameEntry.h"
#include "game/Sources/Generated/Game/GameContext.h"
#include "support/GameProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace cafe::test
{

// The entity views as the Play scene holds them: the game's authored view objects, placed under
// a screen canvas and injected from a scene container (the project's sound manager and a world
// of their own) before they wake, as the Play scene's context does. The world is declared first
// so that it outlives the runtime's objects, as the run's worlds outlive the scenes.
class PlayViewsFixture : public ::testing::Test
{
protected:
    PlayViewsFixture()
    {
        auto device = std::make_unique<engine::HeadlessAudioDevice>();
        Audio = device.get();
        engine::AudioDevice::Install(std::move(device));
        engine::assets::AssetCatalog::Use(CAFE_SOURCE_ASSETS);
        Game.Start();
        engine::Screen::SetSize(1920, 1080);
        engine::ui::InstallUi(Game.Runtime());
        Core::Game::GameEntry::RegisterTypes();
        Scene.BindInstance(Game.Resolve<Common::SoundManager>());
        Scene.BindInstance(World);

        auto& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::ui::RectTransform>();
        canvas.AddComponent<engine::ui::Canvas>();
        canvas.AddComponent<engine::ui::CanvasScaler>();
        canvas.AddComponent<engine::ui::GraphicRaycaster>();
        Canvas = &canvas.Transform();
    }
    ~PlayViewsFixture() override { engine::AudioDevice::Install(nullptr); }

    // Builds the authored object at address under the canvas, injects it before it wakes and
    // answers its root component T. Authored values of the root's T can be changed first, as
    // another copy of the object in a scene file would author them: {"_prepareTime": 2}.
    template <class T>
    T& Place(const std::string& address, const nlohmann::json& authored = nlohmann::json::object(),
             engine::Transform* parent = nullptr)
    {
        Game.Runtime().BeginConstruction();
        engine::GameObject& object = engine::assets::AssetLoader::Instantiate(
            engine::assets::AssetReference{address}, parent ? parent : Canvas);
        if (!authored.empty())
        {
            Author(object, engine::TypeName<T>(), authored);
        }
        Scene.InjectGameObject(object);
        Game.Runtime().EndConstruction();
        T* view = object.GetComponent<T>();
        if (view == nullptr)
        {
            throw std::logic_error(address + " has no " + engine::TypeName<T>() + " on its root");
        }
        return *view;
    }

    // Reads authored fields into the first component of the registered type name on object.
    static void Author(engine::GameObject& object, std::string typeName, const nlohmann::json& fields)
    {
        if (const auto colon = typeName.rfind("::"); colon != std::string::npos)
        {
            typeName = typeName.substr(colon + 2);
        }
        const engine::assets::ComponentType* type = engine::assets::ComponentRegistry::Find(typeName);
        if (type == nullptr)
        {
            throw std::logic_error("no component type " + typeName + " is registered");
        }
        for (const auto& component : object.Components())
        {
            if (void* typed = type->Cast(*component))
            {
                engine::assets::ReadContext context("test authoring");
                engine::assets::ReadFields(type->Fields, typed, fields, context);
                return;
            }
        }
        throw std::logic_error(object.Path() + " has no " + typeName);
    }

    void Frame(float dt = 1.0f / 60.0f) { Game.Runtime().Step(dt); }

    // The object at path below root ("ProduceButton", "PrepareBar/Fill").
    static engine::GameObject& Child(const engine::GameObject& root, const std::string& path)
    {
        const engine::GameObject* at = &root;
        std::size_t start = 0;
        while (start <= path.size())
        {
            const std::size_t end = std::min(path.find('/', start), path.size());
            const std::string name = path.substr(start, end - start);
            const engine::GameObject* next = nullptr;
            for (const auto& child : at->Children())
            {
                if (child->Name() == name)
                {
                    next = child.get();
                    break;
                }
            }
            if (next == nullptr)
            {
                throw std::logic_error("'" + root.Path() + "' has no child '" + path + "'");
            }
            at = next;
            start = end + 1;
        }
        return const_cast<engine::GameObject&>(*at);
    }

    std::shared_ptr<GameContext> World = std::make_shared<GameContext>();
    GameProject Game;
    engine::di::Container Scene;
    engine::HeadlessAudioDevice* Audio = nullptr;
    engine::Transform* Canvas = nullptr;
};

} // namespace cafe::test
