#include "engine/assets/AssetError.h"
#include "engine/assets/AssetLoader.h"
#include "engine/ui/Image.h"
#include "support/UiFixture.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace
{

using engine::assets::AssetLoader;
using engine::assets::AssetReference;

class ObjectTreeLoaderTests : public support::UiFixture
{
};

TEST_F(ObjectTreeLoaderTests, ATemplateIsBuiltWithItsFieldsAndReferencesBeforeItWakes)
{
    engine::GameObject& card = AssetLoader::Instantiate(AssetReference{"Templates/Card"});
    auto* probe = card.GetComponent<support::Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->AwokeWithReferences) << "Awake should see the references of the whole tree";
    ASSERT_NE(probe->Label, nullptr);
    EXPECT_EQ(probe->Label->GetText(), "Latte");
    EXPECT_EQ(probe->ButtonRef.Get(), card.GetComponent<engine::ui::Button>());
    ASSERT_NE(probe->Icon, nullptr);
    EXPECT_FALSE(probe->Icon->ActiveSelf()) << "the authored active flag should hold";
    EXPECT_EQ(probe->Icon->GetComponent<engine::ui::Image>()->Sprite().Name(), "emoji:☕");
    EXPECT_FLOAT_EQ(probe->Ratio, 0.5f);
    EXPECT_EQ(probe->Names, (std::vector<std::string>{"a", "b"}));
}

struct BrokenCase
{
    const char* Address;
    const char* Fragment;
};

class BrokenTemplateTests : public support::UiFixture, public ::testing::WithParamInterface<BrokenCase>
{
};

TEST_P(BrokenTemplateTests, IsRejectedWithItsFileAndJsonPathAndLeavesNothing)
{
    const BrokenCase& row = GetParam();
    std::string message;
    try
    {
        (void)AssetLoader::Instantiate(AssetReference{row.Address});
    }
    catch (const engine::assets::AssetError& e)
    {
        message = e.what();
    }
    EXPECT_NE(message.find(row.Fragment), std::string::npos) << "got: " << message;
    Runtime.FlushDestroyed();
    EXPECT_TRUE(Runtime.Scenes().ActiveScene().RootObjects().empty()) << "a rejected template should leave nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BrokenTemplateTests,
    ::testing::Values(
        BrokenCase{"Templates/BrokenReference", "templates/BrokenReference.json: /objects/0/children/0/components/1/"
                                                "TargetGraphic: no object at path 'Panel/Missing'"},
        BrokenCase{"Templates/UnknownType", "UnknownType.json: /objects/0/components/1/type: unknown component type "
                                            "'Sparkles'"},
        BrokenCase{"Templates/UnknownField", "UnknownField.json: /objects/0/components/0/Colour: unknown field"},
        BrokenCase{"Templates/WrongKind", "WrongKind.json: /objects/0/children/0/components/0/FontSize: must be a "
                                          "number"},
        BrokenCase{"Templates/OutOfRange", "OutOfRange.json: /objects/0/components/0/SortingOrder: must be a whole "
                                           "number from -2147483648 to 2147483647"},
        BrokenCase{"Templates/HugeFloat", "HugeFloat.json: /objects/0/children/0/components/0/FontSize: is too large "
                                          "a number"},
        BrokenCase{"Templates/UnnamedEnum", "UnnamedEnum.json: /objects/0/components/0/FillMethod: is not the number "
                                            "of a"},
        BrokenCase{"Templates/UnknownMethod", "UnknownMethod.json: /objects/0/components/1/OnClick/0/method: 'Dance' "
                                              "is not a bindable method of Probe (bindable: Count)"},
        BrokenCase{"Templates/TwoRoots", "TwoRoots.json: /objects: a template has exactly one root object"},
        BrokenCase{"Templates/Nope", "no asset at address 'Templates/Nope'"}),
    support::ByMember<&BrokenCase::Address>());

} // namespace

namespace
{

class SceneFileTests : public support::UiFixture
{
};

TEST_F(SceneFileTests, ABrokenSceneIsRejectedWithItsFileAndPathAndThePreviousSceneStays)
{
    engine::Scene& demo = Runtime.Scenes().LoadScene("Scenes/Demo");
    const std::size_t roots = demo.RootObjects().size();
    std::string message;
    try
    {
        (void)Runtime.Scenes().LoadScene("Scenes/Broken");
    }
    catch (const engine::assets::AssetError& e)
    {
        message = e.what();
    }
    EXPECT_NE(message.find("scenes/Broken.json: /objects/1/children/0/components/1/FillRect: no object at path "
                           "'Canvas/Slider/Fill'"),
              std::string::npos)
        << message;
    Frame();
    EXPECT_EQ(&Runtime.Scenes().ActiveScene(), &demo) << "a rejected scene leaves the loaded one in place";
    EXPECT_EQ(demo.RootObjects().size(), roots);
}

} // namespace
