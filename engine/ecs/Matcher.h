#pragma once

#include "engine/ecs/Forward.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace engine::ecs
{

// Selects entities by the component indices they have: all of a set (all-of) or at least one of
// a set (any-of). Matchers are values; a world keeps one group per distinct matcher, so two equal
// matchers share a group.
class Matcher
{
public:
    // All of these component indices.
    [[nodiscard]] static Matcher AllOf(std::initializer_list<int> indices);
    // All of the given all-of matchers together; their indices are joined.
    [[nodiscard]] static Matcher AllOf(std::initializer_list<Matcher> matchers);
    // At least one of these component indices.
    [[nodiscard]] static Matcher AnyOf(std::initializer_list<int> indices);
    // At least one of the given one-component matchers.
    [[nodiscard]] static Matcher AnyOf(std::initializer_list<Matcher> matchers);

    [[nodiscard]] bool Matches(const Entity& entity) const;

    // Every index the matcher looks at, ascending: a change of one of them may change the match.
    [[nodiscard]] const std::vector<int>& Indices() const { return _indices; }
    [[nodiscard]] const std::vector<int>& AllOfIndices() const { return _allOf; }

    // Lets the matcher describe itself by component names; the names must outlive the matcher.
    void SetComponentNames(const std::vector<std::string>* names) { _componentNames = names; }
    [[nodiscard]] const std::vector<std::string>* ComponentNames() const { return _componentNames; }
    [[nodiscard]] std::string ToString() const;

    // Equal matchers select the same entities; the component names play no part.
    [[nodiscard]] bool operator==(const Matcher& other) const
    {
        return _allOf == other._allOf && _anyOf == other._anyOf;
    }

private:
    Matcher(std::vector<int> allOf, std::vector<int> anyOf, const std::vector<std::string>* names);

    std::vector<int> _allOf;
    std::vector<int> _anyOf;
    std::vector<int> _indices;
    const std::vector<std::string>* _componentNames = nullptr;
};

} // namespace engine::ecs
