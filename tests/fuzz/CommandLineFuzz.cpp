// The command line, one argument a line: parsed, or refused with a message naming the flag.
#include "FuzzSupport.h"

#include "engine/driver/CommandLine.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t count)
{
    if (count > fuzz::MAX_INPUT_BYTES)
    {
        return -1;
    }
    std::vector<std::string> arguments;
    std::string current;
    for (const char c : fuzz::Text(bytes, count))
    {
        if (c == '\n')
        {
            // Empty lines count as arguments: "a\n\nb" gives "a", "" and "b".
            arguments.push_back(current);
            current.clear();
        }
        else
        {
            current += c;
        }
    }
    // Adds a last line that has no newline; after "a\n" there is nothing left to add.
    if (!current.empty())
    {
        arguments.push_back(current);
    }
    const auto result = engine::driver::CommandLine::Parse(arguments);
    if (!result.Error.empty())
    {
        // Stays false when there are no arguments, so an error for an empty command line is a
        // finding too. Only the first 40 characters of an argument are looked for, which lets a
        // message shorten a long one.
        bool named = false;
        for (const std::string& argument : arguments)
        {
            // An empty argument is named as ''.
            named = named ||
                    result.Error.find(argument.empty() ? "''" : argument.substr(0, 40)) != std::string::npos;
        }
        if (!named)
        {
            fuzz::Finding("a command-line error that names none of the arguments: " + result.Error);
        }
    }
    return 0;
}
