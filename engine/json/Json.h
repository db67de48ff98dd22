#pragma once

#include "engine/json/IndexedOrderedMap.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// The JSON value of saved and authored records. Objects keep their members in insertion
// order and numbers with a fraction are single-precision floats, so a dump writes members in
// declaration order and every float in its shortest form that reads back to the same float,
// always with a decimal point (1.0, 0.3, 0.25).
using Json = nlohmann::basic_json<IndexedOrderedMap, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

// A text that is not JSON, or JSON that does not fit the record read from it. The message
// names the JSON path of the offending value.
class JsonError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// How deeply arrays and objects may nest in a JSON text that is read, saves and authored files
// alike. Copying, comparing, writing and reading a value into records go down one call per
// level, so a text nested tens of thousands deep would overflow the stack; no real file comes
// near this limit (a scene nests a few dozen levels).
inline constexpr int MAX_JSON_NESTING = 512;

// Throws JsonError, naming the limit and where the text passes it, when arrays and objects in
// text nest deeper than MAX_JSON_NESTING. Texts that are not JSON are left to the parser.
void CheckJsonNesting(std::string_view text);

// Two-space indentation, one member per line, no trailing newline.
[[nodiscard]] std::string DumpJson(const Json& value);
// Throws JsonError with the parser's position when text is not JSON, or nests too deeply.
[[nodiscard]] Json ParseJson(std::string_view text);

} // namespace engine
