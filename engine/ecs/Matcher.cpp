/*
 * Normalises component indices into sorted lists, then tests entities against them. Each factory
 * flattens its arguments into one index list and passes it to the private constructor, the one
 * place that sorts, drops duplicates and validates. The equality operator and Indices() in the
 * header, and the range check here, depend on that ascending order. Matching reads the entity
 * alone; component names serve only ToString and the error texts built from it.
 */
#include "engine/ecs/Matcher.h"

#include "engine/ecs/EcsError.h"
#include "engine/ecs/Entity.h"

#include <algorithm>

namespace engine::ecs
{

namespace
{

// std::unique drops only adjacent repeats, so the sort has to come first: {3, 1, 3} becomes {1, 3,
// 3} and then {1, 3}.
std::vector<int> SortedUnique(std::vector<int> indices)
{
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

// A matcher made of matchers describes itself with the names of the first of them.
const std::vector<std::string>* FirstNames(std::initializer_list<Matcher> matchers)
{
    return matchers.size() == 0 ? nullptr : matchers.begin()->ComponentNames();
}

} // namespace

Matcher::Matcher(std::vector<int> allOf, std::vector<int> anyOf, const std::vector<std::string>* names)
    : _allOf(SortedUnique(std::move(allOf))), _anyOf(SortedUnique(std::move(anyOf))), _componentNames(names)
{
    // With both lists empty, Matches would accept every entity, so an empty initializer list is
    // refused here for all four factories.
    if (_allOf.empty() && _anyOf.empty())
    {
        throw EcsError("a matcher needs at least one component index");
    }
    // The lists are ascending, so the front is the smallest index and checking it covers the rest.
    if ((!_allOf.empty() && _allOf.front() < 0) || (!_anyOf.empty() && _anyOf.front() < 0))
    {
        throw EcsError("a matcher's component indices must not be negative");
    }
    _indices = _allOf;
    _indices.insert(_indices.end(), _anyOf.begin(), _anyOf.end());
    _indices = SortedUnique(std::move(_indices));
}

Matcher Matcher::AllOf(std::initializer_list<int> indices)
{
    return Matcher(std::vector<int>(indices), {}, nullptr);
}

Matcher Matcher::AllOf(std::initializer_list<Matcher> matchers)
{
    std::vector<int> indices;
    for (const Matcher& matcher : matchers)
    {
        // Joining flattens everything into one all-of list, so an any-of part would change
        // meaning: "1 or 2" together with 3 would become 1 and 2 and 3.
        if (!matcher._anyOf.empty())
        {
            throw EcsError("AllOf over matchers joins all-of matchers only, but got " + matcher.ToString() +
                           "; list its indices in an AnyOf of their own instead");
        }
        indices.insert(indices.end(), matcher._allOf.begin(), matcher._allOf.end());
    }
    return Matcher(std::move(indices), {}, FirstNames(matchers));
}

Matcher Matcher::AnyOf(std::initializer_list<int> indices)
{
    return Matcher({}, std::vector<int>(indices), nullptr);
}

Matcher Matcher::AnyOf(std::initializer_list<Matcher> matchers)
{
    std::vector<int> indices;
    for (const Matcher& matcher : matchers)
    {
        // A matcher needing both 1 and 2 would turn into "1 or 2" once flattened. A one-index
        // any-of matcher is refused too, since its index is not in the all-of list.
        if (!matcher._anyOf.empty() || matcher._allOf.size() != 1)
        {
            throw EcsError("AnyOf over matchers takes one-component matchers only, but got " +
                           matcher.ToString());
        }
        indices.push_back(matcher._allOf.front());
    }
    return Matcher({}, std::move(indices), FirstNames(matchers));
}

bool Matcher::Matches(const Entity& entity) const
{
    for (int index : _allOf)
    {
        if (!entity.HasComponent(index))
        {
            return false;
        }
    }
    // An empty any-of list sets no condition; without this return, a pure all-of matcher would
    // fall through to false.
    if (_anyOf.empty())
    {
        return true;
    }
    for (int index : _anyOf)
    {
        if (entity.HasComponent(index))
        {
            return true;
        }
    }
    return false;
}

std::string Matcher::ToString() const
{
    auto describe = [this](std::string& text, const char* kind, const std::vector<int>& indices) {
        text.append(kind).append("(");
        for (std::size_t i = 0; i < indices.size(); ++i)
        {
            const int index = indices[i];
            if (i > 0)
            {
                text.append(", ");
            }
            // An index without a name is written as its number, so a null or short name list is
            // fine. The cast below relies on the constructor having refused negative indices.
            const bool named =
                _componentNames != nullptr && index < static_cast<int>(_componentNames->size());
            text.append(named ? (*_componentNames)[static_cast<std::size_t>(index)] : std::to_string(index));
        }
        text.append(")");
    };
    std::string text;
    if (!_allOf.empty())
    {
        describe(text, "AllOf", _allOf);
    }
    if (!_anyOf.empty())
    {
        describe(text, text.empty() ? "AnyOf" : ".AnyOf", _anyOf);
    }
    return text;
}

} // namespace engine::ecs
