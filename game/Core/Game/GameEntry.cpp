#include "game/Core/Game/GameEntry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProjectContext.h"
#include "engine/json/JsonRecord.h"
#include "game/Core/Game/Installers/GameInstaller.h"
#include "game/Core/Game/Installers/GameSettingsInstaller.h"
#include "game/Core/Game/Play/Location/Data/LocationConfig.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Core::Game
{

namespace
{
template <class T> std::shared_ptr<T> LoadConfig(const std::string& relativePath)
{
    const std::string path = std::string(CAFE_SOURCE_ASSETS) + "/" + relativePath;
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        throw std::runtime_error("cannot open the configuration asset " + path);
    }
    std::stringstream text;
    text << file.rdbuf();
    try
    {
        return engine::RecordFromJson<T>(engine::ParseJson(text.str()));
    }
    catch (const engine::JsonError& error)
    {
        throw engine::JsonError(path + ": " + error.what());
    }
}
} // namespace

std::shared_ptr<Installers::GameSettingsInstaller> GameEntry::LoadSettings()
{
    return std::make_shared<Installers::GameSettingsInstaller>(
        LoadConfig<Play::Location::Data::LocationConfig>("config/LocationConfig.json"));
}

void GameEntry::Register(engine::Runtime& runtime,
                         std::shared_ptr<Installers::GameSettingsInstaller> settings)
{
    runtime.Scenes().RegisterScene(START_SCENE,
                                   [settings](engine::Scene&)
                                   {
                                       engine::GameObject& project =
                                           engine::GameObject::Create("ProjectContext");
                                       auto& installer = project.AddComponent<Installers::GameInstaller>();
                                       auto& context = project.AddComponent<engine::di::ProjectContext>();
                                       context.AddInstaller(installer);
                                       context.AddInstaller(settings ? settings : LoadSettings());
                                       // The entry component joins this scene with the scene switching.
                                   });
}

} // namespace Core::Game
