#pragma once

#include <string>
#include <utility>

namespace engine::assets
{

// A text file loaded by its catalog address (a product catalog, for instance).
class TextResource
{
public:
    TextResource(std::string name, std::string text) : _name(std::move(name)), _text(std::move(text)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const std::string& Text() const { return _text; }

private:
    std::string _name;
    std::string _text;
};

} // namespace engine::assets
