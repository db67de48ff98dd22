#include "engine/assets/AssetCatalog.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The tests read the repository's assets wherever the test binary runs from.
    engine::assets::AssetCatalog::SetProgramRoot(CAFE_SOURCE_ASSETS);
    return RUN_ALL_TESTS();
}
