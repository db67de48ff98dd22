#pragma once

#include <stdexcept>
#include <string>

namespace engine
{

// A call whose argument lies outside the values the callee accepts. The message names the
// parameter and the value, so the log shows which call was wrong.
class ArgumentOutOfRangeError : public std::out_of_range
{
public:
    ArgumentOutOfRangeError(const std::string& parameterName, const std::string& actualValue)
        : std::out_of_range("Specified argument was out of the range of valid values. (Parameter '" +
                            parameterName + "') Actual value was " + actualValue + "."),
          _parameterName(parameterName)
    {
    }

    [[nodiscard]] const std::string& ParameterName() const { return _parameterName; }

private:
    std::string _parameterName;
};

// A call that is not valid in the object's current state, such as asking for an element that
// no entry of a list matches.
class InvalidOperationError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

} // namespace engine
