/*
 * Checks that an image keeps its fill amount within 0 to 1.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

TEST(ImageTests, FillAmountStaysBetweenZeroAndOne)
{
    engine::Runtime runtime;
    auto& image = engine::GameObject::Create("Fill").AddComponent<engine::ui::Image>();
    // NaN compares false with both bounds, so a plain clamp would let it through; it must become
    // 0.
    const std::pair<float, float> rows[] = {{0.4f, 0.4f}, {-0.5f, 0.0f}, {1.5f, 1.0f}, {std::nanf(""), 0.0f}};
    for (const auto& [given, kept] : rows)
    {
        image.SetFillAmount(given);
        EXPECT_EQ(image.FillAmount(), kept) << "fill amount " << given;
    }
}

} // namespace
