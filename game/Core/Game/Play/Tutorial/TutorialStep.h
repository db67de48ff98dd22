#pragma once

#include "engine/assets/TypeRegistrar.h"

#include <optional>
#include <string>

namespace Core::Game::Play::Tutorial
{

// One authored step of a tutorial: the tag of the object to highlight. A step without a tag
// (null in the data) is skipped.
struct TutorialStep
{
    std::optional<std::string> TagID;

    static void RegisterType(engine::assets::TypeRegistrar<TutorialStep>& type)
    {
        type.Field("TagID", &TutorialStep::TagID);
    }
};

} // namespace Core::Game::Play::Tutorial

// An optional text is authored as a text or as null.
template <> struct engine::assets::FieldCodec<std::optional<std::string>>
{
    static void Read(const nlohmann::json& value, std::optional<std::string>& out, ReadContext& context)
    {
        if (value.is_null())
        {
            out.reset();
            return;
        }
        std::string text;
        FieldCodec<std::string>::Read(value, text, context);
        out = std::move(text);
    }
};
