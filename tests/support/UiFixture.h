#pragma once

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/PointerInput.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace support
{

// A component of the test fixtures' templates: it takes references of several kinds and has a
// bindable method that counts its calls.
class Probe : public engine::Component
{
public:
    static void RegisterType(engine::assets::TypeRegistrar<Probe>& type)
    {
        type.Field("Label", &Probe::Label)
            .Field("Button", &Probe::ButtonRef)
            .Field("Icon", &Probe::Icon)
            .Field("Ratio", &Probe::Ratio)
            .Field("Names", &Probe::Names)
            .Method("Count", &Probe::Count);
    }

    void Count() { ++Clicks; }

    engine::ui::Text* Label = nullptr;
    engine::Handle<engine::ui::Button> ButtonRef;
    engine::GameObject* Icon = nullptr;
    float Ratio = 0.0f;
    std::vector<std::string> Names;
    int Clicks = 0;
    bool AwokeWithReferences = false;

protected:
    void Awake() override { AwokeWithReferences = Label != nullptr && ButtonRef; }
};

// A runtime with the UI and the assets installed over the fixtures' catalog (tests/fixtures/ui),
// on a 1920 x 1080 screen.
class UiFixture : public ::testing::Test
{
protected:
    UiFixture()
    {
        engine::assets::AssetCatalog::Use(CAFE_TEST_FIXTURES "/ui");
        engine::Screen::SetSize(1920, 1080);
        engine::PointerInput::ClearQueue();
        engine::ui::InstallUi(Runtime);
        engine::assets::ComponentRegistry::Register<Probe>("Probe");
    }
    ~UiFixture() override
    {
        engine::Screen::SetSize(1920, 1080);
        engine::PointerInput::ClearQueue();
        engine::assets::AssetCatalog::Reset();
    }

    void Frame() { Runtime.Step(1.0f / 60.0f); }

    engine::Runtime Runtime;
};

} // namespace support
