#include "engine/sdk/social/SocialNetwork.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "support/TempDataDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{

using engine::sdk::social::SocialNetwork;

// App events go one line each into the data folder's file, never through a link in its place:
// the event is then refused with an error naming the file, and what the link leads to is kept.
TEST(SocialNetworkTests, AppEventsAreAppendedButNeverThroughALink)
{
    cafe::test::TempDataDir data;
    engine::Runtime runtime;
    SocialNetwork network;
    const std::string file = network.EventsFilePath();
    network.LogAppEvent("first");
    network.LogAppEvent("second");
    EXPECT_EQ(cafe::test::ReadFile(file), "{\"event\":\"first\"}\n{\"event\":\"second\"}\n");

    std::filesystem::remove(file);
    const std::string outside = data.File("outside.txt");
    cafe::test::WriteFile(outside, "not ours\n");
    std::filesystem::create_symlink(outside, file);
    engine::LogCapture log;
    network.LogAppEvent("third");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, file)) << "the error names the file";
    EXPECT_EQ(cafe::test::ReadFile(outside), "not ours\n");
}

} // namespace
