/*
 * Copies the pattern to the result in one pass from left to right, swapping placeholders for
 * arguments on the way. Inserted argument text is not scanned again, so braces inside an argument
 * come out unchanged.
 */
#include "engine/core/TextFormat.h"

#include <vector>

namespace engine
{

std::string TextFormat::Format(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    const std::vector<std::string_view> arguments(args);
    std::string result;
    result.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i)
    {
        const char c = pattern[i];
        // Tested before placeholders, so "{{0}}" gives "{0}" whatever the arguments are.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c)
        {
            result += c;
            ++i;
            continue;
        }
        if (c == '{')
        {
            const std::size_t close = pattern.find('}', i);
            if (close != std::string_view::npos && close > i + 1)
            {
                const std::string_view digits = pattern.substr(i + 1, close - i - 1);
                std::size_t index = 0;
                bool numeric = true;
                for (char d : digits)
                {
                    numeric = numeric && d >= '0' && d <= '9';
                    index = index * 10 + static_cast<std::size_t>(d - '0');
                }
                // Jumping to the closing brace skips the whole placeholder. Otherwise, as with
                // "{x}" or "{5}" given two arguments, just the brace is copied and the rest
                // follows as plain text.
                if (numeric && index < arguments.size())
                {
                    result += arguments[index];
                    i = close;
                    continue;
                }
            }
        }
        result += c;
    }
    return result;
}

} // namespace engine
