/*
 * Builds the error text for a JSON value that does not fit its record, and the paths that text
 * names. Mismatch joins the path, the expected kind, the found kind and a short excerpt into a
 * JsonError. The paths grow by one step for each member or element as the reader descends.
 */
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
// The replace handler substitutes invalid UTF-8; the default one would throw its own exception in
// place of the JsonError being built.
std::string Compact(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Writes the start of value's compact text into out, stopping soon after out passes limit:
// a value of any size or depth costs no more than the excerpt itself.
void AppendExcerpt(const Json& value, std::string& out, std::size_t limit)
{
    if (value.is_array() || value.is_object())
    {
        // Each level adds its bracket before descending, so with a limit of 40 the recursion
        // enters at most 41 nested containers.
        out += value.is_array() ? '[' : '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it)
        {
            // Returning without the closing bracket is fine, as the caller cuts the text at the
            // limit anyway.
            if (out.size() > limit)
            {
                return;
            }
            if (!first)
            {
                out += ',';
            }
            first = false;
            if (value.is_object())
            {
                out += Compact(Json(it.key())) + ':';
            }
            AppendExcerpt(*it, out, limit);
        }
        out += value.is_array() ? ']' : '}';
    }
    else if (value.is_string())
    {
        const std::string& text = value.get_ref<const std::string&>();
        // Keeping one byte more than the limit leaves a cut string too long, so Mismatch still
        // sees the excess and adds the dots.
        out += Compact(Json(text.size() > limit ? text.substr(0, limit + 1) : text));
    }
    else
    {
        out += Compact(value);
    }
}
} // namespace

void Mismatch(const std::string& path, const char* expected, const Json& found)
{
    // A short excerpt of the value is enough to find it in the file.
    constexpr std::size_t EXCERPT_SIZE = 40;
    std::string excerpt;
    AppendExcerpt(found, excerpt, EXCERPT_SIZE);
    if (excerpt.size() > EXCERPT_SIZE)
    {
        excerpt = excerpt.substr(0, EXCERPT_SIZE) + "...";
    }
    throw JsonError("at " + path + ": expected " + expected + ", found " + KindOf(found) + " " + excerpt);
}

std::string MemberPath(const std::string& path, const char* name) { return path + "." + name; }

// Element 2 of member Items in the root "$" gives "$.Items[2]".
std::string ElementPath(const std::string& path, std::size_t index)
{
    return path + "[" + std::to_string(index) + "]";
}

} // namespace engine::json_detail
