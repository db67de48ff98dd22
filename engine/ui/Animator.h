#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

#include <string>
#include <utility>
#include <vector>

namespace engine::ui
{

enum class AnimationKind
{
    Still,    // nothing moves
    ScalePop, // the scale swells by Amount and settles back over Duration
    Pulse,    // a ScalePop that repeats
    Bob,      // the object rises and falls by Amount (canvas units) once per Duration, repeating
};

// One named state of an animator.
struct AnimatorState
{
    std::string Name;
    AnimationKind Kind = AnimationKind::Still;
    float Duration = 0.3f;
    float Amount = 0.2f;

    static void RegisterType(assets::TypeRegistrar<AnimatorState>& type);
};

// Plays named states on its own object, in game time. A state works on top of what game code
// does with the transform: a pop scales from the scale at the moment it starts and puts it
// back at the end; a bob adds and removes its own vertical offset, so a walk along x goes on.
class Animator final : public Component
{
public:
    static void RegisterType(assets::TypeRegistrar<Animator>& type);

    // Starts the named state from its beginning; an unknown name logs a warning.
    void Play(const std::string& stateName);
    [[nodiscard]] const std::string& CurrentState() const { return _current; }
    [[nodiscard]] bool HasState(const std::string& stateName) const;
    [[nodiscard]] const std::vector<AnimatorState>& States() const { return _states; }

    void Describe(nlohmann::ordered_json& state) const override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Settle();
    const AnimatorState* Find(const std::string& name) const;

    std::vector<AnimatorState> _states;
    std::string _defaultState;
    std::string _current;
    float _time = 0.0f;
    Vector3 _baseScale = Vector3::One();
    float _appliedBob = 0.0f;
    bool _scaling = false;
};

} // namespace engine::ui

template <> struct engine::assets::EnumNames<engine::ui::AnimationKind>
{
    static constexpr std::pair<std::string_view, engine::ui::AnimationKind> Values[] = {
        {"Still", engine::ui::AnimationKind::Still},
        {"ScalePop", engine::ui::AnimationKind::ScalePop},
        {"Pulse", engine::ui::AnimationKind::Pulse},
        {"Bob", engine::ui::AnimationKind::Bob},
    };
};
