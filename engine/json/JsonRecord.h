#pragma once

#include "engine/json/Json.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace engine
{

// Record <-> JSON without reflection. A record names its saved members once, in declaration
// order, with a private static function and lets JsonAccess call it:
//
//     friend struct engine::JsonAccess;
//     static auto JsonMembers()
//     {
//         return std::tuple{engine::JsonMember("SoundsVolume", &PlayerData::_soundsVolume), ...};
//     }
//
// Writing emits exactly those members in that order. Reading fills a record that was made by
// its constructor without arguments: a member missing from the text keeps its constructor
// value and a key the record does not know is ignored. Members may be bool, integers,
// enumerations (saved as integers), float, std::string, other records, std::vector of any of
// these, and std::optional or std::shared_ptr of any of these (null when empty).
//
// A member named with JsonMemberOmittedWhenEmpty is written only while it holds something (a
// list that is not empty): a file written while it is empty has exactly the bytes it would have
// without the member, and reading such a file leaves the member empty.
template <class Owner, class T> struct JsonMemberRef
{
    const char* Name;
    T Owner::*Pointer;
    bool OmittedWhenEmpty = false;
};

template <class Owner, class T>
constexpr JsonMemberRef<Owner, T> JsonMember(const char* name, T Owner::*pointer)
{
    return {name, pointer};
}

template <class Owner, class T>
constexpr JsonMemberRef<Owner, T> JsonMemberOmittedWhenEmpty(const char* name, T Owner::*pointer)
{
    static_assert(
        requires(const T& value) { value.empty(); }, "only a member that can be empty can be omitted");
    return {name, pointer, true};
}

struct JsonAccess
{
    template <class T> static auto Members() { return T::JsonMembers(); }
    template <class T> static constexpr bool IsRecord = requires { T::JsonMembers(); };
};

template <class T> inline constexpr bool IsJsonRecord = JsonAccess::IsRecord<T>;

namespace json_detail
{
template <class T> struct IsVector : std::false_type
{
};
template <class T> struct IsVector<std::vector<T>> : std::true_type
{
};
template <class T> struct IsOptional : std::false_type
{
};
template <class T> struct IsOptional<std::optional<T>> : std::true_type
{
};
template <class T> struct IsSharedPtr : std::false_type
{
};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type
{
};

[[noreturn]] void Mismatch(const std::string& path, const char* expected, const Json& found);
std::string MemberPath(const std::string& path, const char* name);
std::string ElementPath(const std::string& path, std::size_t index);
} // namespace json_detail

template <class T> Json ToJson(const T& value);

template <class T> Json ToJson(const T& value)
{
    using namespace json_detail;
    if constexpr (std::is_same_v<T, bool>)
    {
        return Json(value);
    }
    else if constexpr (std::is_enum_v<T>)
    {
        return Json(static_cast<std::int64_t>(value));
    }
    else if constexpr (std::is_integral_v<T>)
    {
        return Json(static_cast<std::int64_t>(value));
    }
    else if constexpr (std::is_floating_point_v<T>)
    {
        return Json(static_cast<float>(value));
    }
    else if constexpr (std::is_same_v<T, std::string>)
    {
        return Json(value);
    }
    else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value)
    {
        return value ? ToJson(*value) : Json(nullptr);
    }
    else if constexpr (IsVector<T>::value)
    {
        Json array = Json::array();
        for (const auto& element : value)
        {
            array.push_back(ToJson(element));
        }
        return array;
    }
    else
    {
        static_assert(IsJsonRecord<T>,
                      "a saved member must be a value, a list or a record with JsonMembers()");
        Json object = Json::object();
        auto writeOne = [&](const auto& member) {
            const auto& field = value.*(member.Pointer);
            if constexpr (requires { field.empty(); })
            {
                if (member.OmittedWhenEmpty && field.empty())
                {
                    return;
                }
            }
            object[member.Name] = ToJson(field);
        };
        std::apply([&](const auto&... member) { (writeOne(member), ...); }, JsonAccess::Members<T>());
        return object;
    }
}

// Reads json into value, which holds its default on entry. Throws JsonError naming path.
template <class T> void FromJson(const Json& json, T& value, const std::string& path = "$");

template <class T> void FromJson(const Json& json, T& value, const std::string& path)
{
    using namespace json_detail;
    if constexpr (std::is_same_v<T, bool>)
    {
        if (!json.is_boolean())
        {
            Mismatch(path, "true or false", json);
        }
        value = json.get<bool>();
    }
    else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
    {
        using Stored = std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>;
        using Number = typename Stored::type;
        if (!json.is_number_integer())
        {
            Mismatch(path, "an integer", json);
        }
        // Unsigned values beyond the signed range cannot fit any of our members.
        if (json.is_number_unsigned() &&
            json.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<Number>::max()))
        {
            Mismatch(path, "an integer in range", json);
        }
        const auto number = json.get<std::int64_t>();
        if (number < std::int64_t(std::numeric_limits<Number>::min()) ||
            number > std::int64_t(std::numeric_limits<Number>::max()))
        {
            Mismatch(path, "an integer in range", json);
        }
        value = static_cast<T>(number);
    }
    else if constexpr (std::is_floating_point_v<T>)
    {
        if (!json.is_number())
        {
            Mismatch(path, "a number", json);
        }
        value = static_cast<T>(json.get<float>());
    }
    else if constexpr (std::is_same_v<T, std::string>)
    {
        if (!json.is_string())
        {
            Mismatch(path, "a string", json);
        }
        value = json.get<std::string>();
    }
    else if constexpr (IsOptional<T>::value)
    {
        if (json.is_null())
        {
            value.reset();
            return;
        }
        typename T::value_type inner{};
        FromJson(json, inner, path);
        value = std::move(inner);
    }
    else if constexpr (IsSharedPtr<T>::value)
    {
        if (json.is_null())
        {
            value.reset();
            return;
        }
        auto inner = std::make_shared<typename T::element_type>();
        FromJson(json, *inner, path);
        value = std::move(inner);
    }
    else if constexpr (IsVector<T>::value)
    {
        if (!json.is_array())
        {
            Mismatch(path, "an array", json);
        }
        T result;
        result.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i)
        {
            typename T::value_type element{};
            FromJson(json[i], element, ElementPath(path, i));
            result.push_back(std::move(element));
        }
        value = std::move(result);
    }
    else
    {
        static_assert(IsJsonRecord<T>,
                      "a saved member must be a value, a list or a record with JsonMembers()");
        if (!json.is_object())
        {
            Mismatch(path, "an object", json);
        }
        std::apply(
            [&](const auto&... member) {
                auto readOne = [&](const auto& m) {
                    if (auto found = json.find(m.Name); found != json.end())
                    {
                        FromJson(*found, value.*(m.Pointer), MemberPath(path, m.Name));
                    }
                };
                (readOne(member), ...);
            },
            JsonAccess::Members<T>());
    }
}

// A new record of type T made by its constructor without arguments and filled from json.
template <class T> std::shared_ptr<T> RecordFromJson(const Json& json)
{
    auto record = std::make_shared<T>();
    FromJson(json, *record);
    return record;
}

} // namespace engine
