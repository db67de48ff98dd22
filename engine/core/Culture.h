#pragma once

#include <string>
#include <vector>

namespace engine
{

// How numbers become text. Every number-to-text conversion of the runtime and the game goes
// through the current culture; the default is the invariant one ('.' as decimal separator).
// A comma-decimal culture can be selected (the --culture flag) to show that nothing depends
// on the separator by accident.
class Culture final
{
public:
    [[nodiscard]] static const Culture& Current();
    [[nodiscard]] static const Culture& Invariant();
    // Selects a culture by name; answers false (and keeps the current one) for an unknown name.
    static bool SetCurrent(const std::string& name);
    [[nodiscard]] static std::vector<std::string> KnownNames();

    [[nodiscard]] const std::string& Name() const { return _name; }

    // The default integer format: digits with a leading '-', no group separators.
    [[nodiscard]] std::string FormatInt(long long value) const;
    // The general float format: the shortest text that reads back to the same float.
    [[nodiscard]] std::string FormatFloat(float value) const;
    // "F0": rounded to a whole number, halves away from zero, never "-0".
    [[nodiscard]] std::string FormatF0(float value) const;

private:
    Culture(std::string name, char decimalSeparator)
        : _name(std::move(name)), _decimalSeparator(decimalSeparator)
    {
    }

    std::string _name;
    char _decimalSeparator;
};

} // namespace engine
