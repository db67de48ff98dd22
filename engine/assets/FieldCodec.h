#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/assets/ReadContext.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::assets
{

// How one kind of authored value is read from JSON: FieldCodec<F>::Read(json, out, context)
// fills out or fails through the context with the file and JSON path. The kinds below cover
// numbers, bools, texts, vectors, asset references, enums with names, references to objects
// and components of the same file, records and lists of these. A new kind is added by
// specialising FieldCodec for it, next to the kind's own type (the UI's colours, sprites and
// audio clips are read in engine/ui).
template <class F> struct FieldCodec;

// Names for the values of an enum, so that authored files write "Radial" rather than 2:
//   template <> struct engine::assets::EnumNames<FillMethod> {
//       static constexpr std::pair<std::string_view, FillMethod> Values[] = {{"Horizontal",
//       FillMethod::Horizontal}, ...};
//   };
// An enum without names is read from its number.
template <class E> struct EnumNames;

// A list of least to most numbers, each read as a float; what describes the expected value
// in the failure.
[[nodiscard]] std::vector<float> ReadNumbers(const nlohmann::json& value, std::size_t least, std::size_t most,
                                             ReadContext& context, const char* what);

// Fails, naming the value's place, unless the value is a finite number above 0: a speed, a
// duration or a time limit of 0 or below would stall what it drives.
void MustBePositive(const float& value, ReadContext& context);

template <class F> void ReadValue(const nlohmann::json& value, F& out, ReadContext& context)
{
    FieldCodec<F>::Read(value, out, context);
}

template <> struct FieldCodec<bool>
{
    static void Read(const nlohmann::json& value, bool& out, ReadContext& context)
    {
        if (!value.is_boolean())
        {
            context.Fail("must be true or false");
        }
        out = value.get<bool>();
    }
};

template <class F>
requires(std::is_arithmetic_v<F> && !std::is_same_v<F, bool>) struct FieldCodec<F>
{
    static void Read(const nlohmann::json& value, F& out, ReadContext& context)
    {
        if (!value.is_number())
        {
            context.Fail("must be a number");
        }
        if constexpr (std::is_integral_v<F>)
        {
            if (!value.is_number_integer())
            {
                context.Fail("must be a whole number");
            }
            // A number that does not fit the field would otherwise wrap around silently.
            const bool fits = value.is_number_unsigned() ? std::in_range<F>(value.get<std::uint64_t>())
                                                         : std::in_range<F>(value.get<std::int64_t>());
            if (!fits)
            {
                context.Fail("must be a whole number from " + std::to_string(std::numeric_limits<F>::min()) +
                             " to " + std::to_string(std::numeric_limits<F>::max()));
            }
        }
        else
        {
            // Converting a number beyond the field's range is undefined; it is refused instead.
            if (!(std::fabs(value.get<double>()) <= static_cast<double>(std::numeric_limits<F>::max())))
            {
                context.Fail("is too large a number");
            }
        }
        out = value.get<F>();
    }
};

template <> struct FieldCodec<std::string>
{
    static void Read(const nlohmann::json& value, std::string& out, ReadContext& context)
    {
        if (!value.is_string())
        {
            context.Fail("must be a text");
        }
        out = value.get<std::string>();
    }
};

template <> struct FieldCodec<Vector2>
{
    static void Read(const nlohmann::json& value, Vector2& out, ReadContext& context);
};
template <> struct FieldCodec<Vector3>
{
    static void Read(const nlohmann::json& value, Vector3& out, ReadContext& context);
};
template <> struct FieldCodec<AssetReference>
{
    static void Read(const nlohmann::json& value, AssetReference& out, ReadContext& context);
};

template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E>
{
    static void Read(const nlohmann::json& value, E& out, ReadContext& context)
    {
        if constexpr (requires { EnumNames<E>::Values; })
        {
            if (value.is_string())
            {
                const auto name = value.get<std::string>();
                std::string known;
                for (const auto& [text, item] : EnumNames<E>::Values)
                {
                    if (text == name)
                    {
                        out = item;
                        return;
                    }
                    known += (known.empty() ? "" : ", ") + std::string(text);
                }
                context.Fail("'" + name + "' is not one of " + known);
            }
        }
        if (!value.is_number_integer())
        {
            context.Fail("must be the name of a " + engine::TypeName<E>() + " value");
        }
        using Number = std::underlying_type_t<E>;
        const bool fits = value.is_number_unsigned() ? std::in_range<Number>(value.get<std::uint64_t>())
                                                     : std::in_range<Number>(value.get<std::int64_t>());
        if constexpr (requires { EnumNames<E>::Values; })
        {
            // A number must be one of the named values, like a name.
            bool named = false;
            for (const auto& entry : EnumNames<E>::Values)
            {
                named = named || (fits && static_cast<Number>(entry.second) == value.get<Number>());
            }
            if (!named)
            {
                context.Fail("is not the number of a " + engine::TypeName<E>() + " value");
            }
        }
        else if (!fits)
        {
            context.Fail("is not the number of a " + engine::TypeName<E>() + " value");
        }
        out = static_cast<E>(value.get<Number>());
    }
};

template <class F> struct FieldCodec<std::vector<F>>
{
    static void Read(const nlohmann::json& value, std::vector<F>& out, ReadContext& context)
    {
        if (!value.is_array())
        {
            context.Fail("must be a list");
        }
        out.clear();
        out.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i)
        {
            auto guard = context.Enter(i);
            F item{};
            FieldCodec<F>::Read(value[i], item, context);
            out.push_back(std::move(item));
        }
    }
};

// A record or list shared by identity: null is no object, anything else a new object read
// from the value.
template <class F> struct FieldCodec<std::shared_ptr<F>>
{
    static void Read(const nlohmann::json& value, std::shared_ptr<F>& out, ReadContext& context)
    {
        if (value.is_null())
        {
            out.reset();
            return;
        }
        auto made = std::make_shared<F>();
        FieldCodec<F>::Read(value, *made, context);
        out = std::move(made);
    }
};

// An optional value: null is none, anything else the value read by its own kind.
template <class F> struct FieldCodec<std::optional<F>>
{
    static void Read(const nlohmann::json& value, std::optional<F>& out, ReadContext& context)
    {
        if (value.is_null())
        {
            out.reset();
            return;
        }
        F made{};
        FieldCodec<F>::Read(value, made, context);
        out = std::move(made);
    }
};

namespace detail
{
// The object a reference names: null is no object, a text is a path of the same file.
inline GameObject* ReferencedObject(const nlohmann::json& value, ReadContext& context)
{
    if (value.is_null())
    {
        return nullptr;
    }
    if (!value.is_string())
    {
        context.Fail("must be the path of an object of this file, or null");
    }
    return &context.ObjectAt(value.get<std::string>());
}

template <class C> C* ReferencedComponent(const nlohmann::json& value, ReadContext& context)
{
    GameObject* object = ReferencedObject(value, context);
    if (object == nullptr)
    {
        return nullptr;
    }
    if constexpr (std::is_same_v<C, GameObject>)
    {
        return object;
    }
    else if constexpr (std::is_same_v<C, Transform>)
    {
        return &object->Transform();
    }
    else
    {
        C* component = object->GetComponent<C>();
        if (component == nullptr)
        {
            context.Fail("the object '" + value.get<std::string>() + "' has no " + engine::TypeName<C>() +
                         " component");
        }
        return component;
    }
}

template <class C>
concept Referable =
    std::is_same_v<C, GameObject> || std::is_same_v<C, Transform> || std::derived_from<C, Component>;
} // namespace detail

// References to an object, its transform or one of its components, by the object's path in
// the same file ("Hud/Panel/PlayButton"); the component is the first of the field's type.
template <class C>
requires detail::Referable<C>
struct FieldCodec<C*>
{
    static void Read(const nlohmann::json& value, C*& out, ReadContext& context)
    {
        out = detail::ReferencedComponent<C>(value, context);
    }
};

template <class C>
requires detail::Referable<C>
struct FieldCodec<Handle<C>>
{
    static void Read(const nlohmann::json& value, Handle<C>& out, ReadContext& context)
    {
        out = Handle<C>(detail::ReferencedComponent<C>(value, context));
    }
};

} // namespace engine::assets
