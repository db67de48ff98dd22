#pragma once

#include <stdexcept>
#include <string>

namespace engine
{

// A fault that makes going on with the start harmful or pointless, such as a save file that
// exists but cannot be read: going on would replace the player's data with new data. Start-up
// code throws it with a message that names the file or setting and the reason; the program
// driver ends the run with exit status 2 and that message, like a wrong flag.
class StartupError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
