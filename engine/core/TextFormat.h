#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine
{

// Fills "{0}"-style placeholders with positional arguments ("PLAY 1-{0}"). "{{" and "}}" stand
// for literal braces. A placeholder without an argument is left as it is.
class TextFormat
{
public:
    [[nodiscard]] static std::string Format(std::string_view pattern,
                                            std::initializer_list<std::string_view> args);
};

} // namespace engine
