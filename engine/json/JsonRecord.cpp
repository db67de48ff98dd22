#include "engine/json/JsonRecord.h"

namespace engine::json_detail
{

namespace
{
const char* KindOf(const Json& json)
{
    switch (json.type())
    {
    case Json::value_t::null:
        return "null";
    case Json::value_t::object:
        return "an object";
    case Json::value_t::array:
        return "an array";
    case Json::value_t::string:
        return "a string";
    case Json::value_t::boolean:
        return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "an integer";
    case Json::value_t::number_float:
        return "a number with a fraction";
    default:
        return "a value";
    }
}
} // namespace

void Mismatch(const std::string& path, const char* expected, const Json& found)
{
    // A short excerpt of the value is enough to find it in the file.
    std::string excerpt = found.dump();
    if (excerpt.size() > 40)
    {
        excerpt = excerpt.substr(0, 40) + "...";
    }
    throw JsonError("at " + path + ": expected " + expected + ", found " + KindOf(found) + " " + excerpt);
}

std::string MemberPath(const std::string& path, const char* name)
{
    return path + "." + name;
}

std::string ElementPath(const std::string& path, std::size_t index)
{
    return path + "[" + std::to_string(index) + "]";
}

} // namespace engine::json_detail
