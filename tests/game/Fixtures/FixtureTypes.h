#pragma once

namespace Fixtures
{

// Makes the fixture components known to scene files, so that the executable can run the test
// fixture scenes (build/cafe --assets tests/fixtures/... --scene ...).
class FixtureTypes
{
public:
    static void Register();
};

} // namespace Fixtures
