#include "engine/json/Json.h"

namespace engine
{

void CheckJsonNesting(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (inString)
        {
            if (c == '\\')
            {
                ++i; // the escaped character, which may be a quote
            }
            else if (c == '"')
            {
                inString = false;
            }
        }
        else if (c == '"')
        {
            inString = true;
        }
        else if (c == '[' || c == '{')
        {
            if (++depth > MAX_JSON_NESTING)
            {
                throw JsonError("arrays and objects nest deeper than the limit of " +
                                std::to_string(MAX_JSON_NESTING) + " levels (at byte " +
                                std::to_string(i + 1) + ")");
            }
        }
        else if ((c == ']' || c == '}') && depth > 0)
        {
            --depth;
        }
    }
}

std::string DumpJson(const Json& value) { return value.dump(2); }

Json ParseJson(std::string_view text)
{
    CheckJsonNesting(text);
    try
    {
        return Json::parse(text);
    }
    catch (const Json::exception& error)
    {
        // Not only a syntax error: a number past the range of the numbers ("1e400") is an out_of_range
        // of the parser, and must be refused like any other text that is not a record.
        throw JsonError(error.what());
    }
}

} // namespace engine
