#pragma once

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
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

// A text that is not JSON, or JSON that does not fit the record read from it. The message
// names the JSON path of the offending value.
class JsonError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Two-space indentation, one member per line, no trailing newline.
[[nodiscard]] std::string DumpJson(const Json& value);
// Throws JsonError with the parser's position when text is not JSON.
[[nodiscard]] Json ParseJson(std::string_view text);

} // namespace engine
