/*
 * Gives tests a ready-made entity type and context: the accessor macros bind three component types
 * to indices, and TestContext hands ContextOf the matching count, names and types.
 */
#pragma once

#include "engine/ecs/ContextOf.h"
#include "engine/ecs/EntityAccessors.h"

#include <string>

// A small world for the framework's tests: three components with typed accessors written by the
// same macros the game's table uses.
namespace ecstest
{

struct PositionComponent : engine::ecs::IComponent
{
    int X = 0;
    int Y = 0;
};

struct LabelComponent : engine::ecs::IComponent
{
    std::string Text;
};

struct SpeedComponent : engine::ecs::IComponent
{
    float Value = 0.0f;
};

// Each index is also the component's place in both lists of TestInfo: LABEL = 1 goes with "Label"
// and LabelComponent. Reordering one means reordering all.
constexpr int POSITION = 0;
constexpr int LABEL = 1;
constexpr int SPEED = 2;

class TestEntity : public engine::ecs::Entity
{
public:
    ECS_ENTITY_ACCESSORS(POSITION, Position, position, PositionComponent, (X, Y))
    ECS_ENTITY_ACCESSORS(LABEL, Label, label, LabelComponent, (Text))
    ECS_ENTITY_ACCESSORS(SPEED, Speed, speed, SpeedComponent, (Value))
};

inline std::shared_ptr<const engine::ecs::ContextInfo> TestInfo()
{
    // Built once, on the first call, and then shared by each TestContext.
    static const auto info = std::make_shared<const engine::ecs::ContextInfo>(engine::ecs::ContextInfo{
        "Test",
        {"Position", "Label", "Speed"},
        {typeid(PositionComponent), typeid(LabelComponent), typeid(SpeedComponent)}});
    return info;
}

class TestContext : public engine::ecs::ContextOf<TestEntity>
{
public:
    // The 3 has to stay equal to the number of component indices above.
    explicit TestContext(int startCreationIndex = 0) : ContextOf(3, startCreationIndex, TestInfo()) {}
};

} // namespace ecstest
