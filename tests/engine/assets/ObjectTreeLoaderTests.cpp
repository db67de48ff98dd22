/*
 * Builds object trees from JSON templates and scenes and checks both outcomes. A good tree has its
 * fields, references and layout in place before any frame. A bad one throws an AssetError that
 * names the file and the JSON path, and it leaves the active scene as it was. The rejection tests
 * catch the error into a string, let pending destruction run, and then look at the scene. The deep
 * nesting tests write an assets folder of their own and reach two separate limits, the parser's
 * and the tree builder's.
 */
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/ObjectTreeLoader.h"
#include "engine/json/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/CaseName.h"
#include "support/UiFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace
{

using engine::assets::AssetLoader;
using engine::assets::AssetReference;

class ObjectTreeLoaderTests : public support::UiFixture
{
};

TEST_F(ObjectTreeLoaderTests, ATemplateIsBuiltWithItsFieldsAndReferencesBeforeItWakes)
{
    // Instantiate is synchronous: the card is complete when it returns, and no Frame() is needed
    // before the checks.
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

// A tree is laid out as it is built, before any frame, in every run of the process: the listener
// that lays it out belongs to the run, and each run installs its own.
TEST(ObjectTreeLayoutTests, EachRunLaysOutTheTreesItBuildsBeforeItsFirstFrame)
{
    // Two runs in one process are needed: a layout listener installed just once per process would
    // serve the first Runtime and leave the second without layout.
    for (int run = 1; run <= 2; ++run)
    {
        SCOPED_TRACE("run " + std::to_string(run));
        // Each run has a fresh Runtime, so the UI is installed and the Probe type registered again
        // before the card is built.
        engine::Runtime runtime;
        engine::assets::AssetCatalog::Use(CAFE_TEST_FIXTURES "/ui");
        engine::Screen::SetSize(1920, 1080);
        engine::ui::InstallUi(runtime);
        engine::assets::ComponentRegistry::Register<support::Probe>("Probe");
        engine::GameObject& card = AssetLoader::Instantiate(AssetReference{"Templates/Card"});
        // The label is reached through the probe's reference, from the text component to its
        // object and on to that object's rectangle.
        const auto* label = card.GetComponent<support::Probe>()
                                ->Label->GameObject()
                                .GetComponent<engine::ui::RectTransform>();
        ASSERT_NE(label, nullptr);
        EXPECT_FLOAT_EQ(label->Size().x, 300.0f) << "the label stretched across its card before any frame";
        engine::assets::AssetCatalog::Reset();
    }
}

// One row of the rejection table: the template to load and the text its error has to contain.
struct BrokenCase
{
    const char* Address;
    // Compared with find, so a row can leave out the folder before the file name and can stop
    // short, as the UnnamedEnum row does after "of a".
    const char* Fragment;
};

// UiFixture already brings in ::testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would add a second Test base.
class BrokenTemplateTests : public support::UiFixture, public ::testing::WithParamInterface<BrokenCase>
{
};

TEST_P(BrokenTemplateTests, IsRejectedWithItsFileAndJsonPathAndLeavesNothing)
{
    const BrokenCase& row = GetParam();
    // Stays empty if nothing is thrown. No row's fragment can be found in an empty string, so a
    // template accepted by mistake fails the test too.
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
    // Carries out pending destruction without running a frame, so the check below does not count
    // objects that are merely waiting to go.
    Runtime.FlushDestroyed();
    EXPECT_TRUE(Runtime.Scenes().ActiveScene().RootObjects().empty())
        << "a rejected template should leave nothing";
}

// The paths count from zero: /objects/0/children/0/components/1/TargetGraphic is the TargetGraphic
// field of the second component on the first child of the first root. The last row has no path,
// because its address leads to no file. Cases are named after Address, and GoogleTest needs unique
// names, so each row needs an address of its own.
INSTANTIATE_TEST_SUITE_P(
    Rows, BrokenTemplateTests,
    ::testing::Values(BrokenCase{"Templates/BrokenReference",
                                 "templates/BrokenReference.json: /objects/0/children/0/components/1/"
                                 "TargetGraphic: no object at path 'Panel/Missing'"},
                      BrokenCase{"Templates/UnknownType",
                                 "UnknownType.json: /objects/0/components/1/type: unknown component type "
                                 "'Sparkles'"},
                      BrokenCase{"Templates/UnknownField",
                                 "UnknownField.json: /objects/0/components/0/Colour: unknown field"},
                      BrokenCase{"Templates/WrongKind",
                                 "WrongKind.json: /objects/0/children/0/components/0/FontSize: must be a "
                                 "number"},
                      BrokenCase{"Templates/OutOfRange",
                                 "OutOfRange.json: /objects/0/components/0/SortingOrder: must be a whole "
                                 "number from -2147483648 to 2147483647"},
                      BrokenCase{"Templates/HugeFloat",
                                 "HugeFloat.json: /objects/0/children/0/components/0/FontSize: is too large "
                                 "a number"},
                      BrokenCase{"Templates/UnnamedEnum",
                                 "UnnamedEnum.json: /objects/0/components/0/FillMethod: is not the number "
                                 "of a"},
                      BrokenCase{"Templates/UnknownMethod",
                                 "UnknownMethod.json: /objects/0/components/1/OnClick/0/method: 'Dance' "
                                 "is not a bindable method of Probe (bindable: Count)"},
                      BrokenCase{"Templates/TwoRoots",
                                 "TwoRoots.json: /objects: a template has exactly one root object"},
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
    // Remembered so that objects of the broken scene left behind in this one would show up as a
    // changed count.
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
    EXPECT_NE(
        message.find("scenes/Broken.json: /objects/1/children/0/components/1/FillRect: no object at path "
                     "'Canvas/Slider/Fill'"),
        std::string::npos)
        << message;
    // Running a frame shows that the rejected load left no scene change or destruction waiting
    // that would strike later.
    Frame();
    EXPECT_EQ(&Runtime.Scenes().ActiveScene(), &demo) << "a rejected scene leaves the loaded one in place";
    EXPECT_EQ(demo.RootObjects().size(), roots);
}

} // namespace

namespace
{

// A scene whose objects nest deeper than any real one, in an assets folder of its own.
class DeepSceneTests : public support::UiFixture
{
protected:
    // GoogleTest builds the fixture anew for each test, so each test gets its own folder. The
    // catalog written here names Deep.json, but the file itself is left for the test to write.
    DeepSceneTests()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "cafe-deep-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in the buffer it is given, so it needs a writable string,
        // which afterwards holds the real folder name.
        if (::mkdtemp(pattern.data()) == nullptr)
        {
            throw std::runtime_error("cannot make a temporary assets folder");
        }
        _folder = pattern;
        std::ofstream(_folder + "/catalog.json") << R"({"Scenes/Deep": "Deep.json"})";
    }
    ~DeepSceneTests() override
    {
        // With an error code, remove_all reports a failed removal instead of throwing, and an
        // exception leaving a destructor would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    // depth objects, each the only child of the one before.
    static std::string NestedObjects(int depth)
    {
        // Each object adds two JSON levels, itself and its children array, and the outer object
        // with its objects array adds two more. A depth of 2 gives {"objects": [{"name": "n",
        // "children": [{"name": "n", "children": []}]}]}, which is 6 levels; 15000 gives 30002.
        std::string text = R"({"objects": [)";
        for (int i = 0; i < depth; ++i)
        {
            text += R"({"name": "n", "children": [)";
        }
        for (int i = 0; i < depth; ++i)
        {
            text += "]}";
        }
        return text + "]}";
    }

    std::string _folder;
};

TEST_F(DeepSceneTests, ASceneNestedFifteenThousandDeepIsRefusedNamingTheLimit)
{
    // Demo has to be loaded before the catalog is switched, since the temporary catalog lists only
    // Scenes/Deep.
    engine::Scene& demo = Runtime.Scenes().LoadScene("Scenes/Demo");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the loader opens it.
    std::ofstream(_folder + "/Deep.json") << NestedObjects(15000);
    engine::assets::AssetCatalog::Use(_folder);
    std::string message;
    try
    {
        (void)Runtime.Scenes().LoadScene("Scenes/Deep");
    }
    catch (const engine::assets::AssetError& e)
    {
        message = e.what();
    }
    EXPECT_NE(message.find("Deep.json: arrays and objects nest deeper than the limit of 512 levels"),
              std::string::npos)
        << message;
    Frame();
    EXPECT_EQ(&Runtime.Scenes().ActiveScene(), &demo) << "the refused scene leaves the loaded one in place";
}

TEST_F(DeepSceneTests, ObjectsNestedTooDeeplyInADocumentMadeInCodeAreRefused)
{
    // The parser's limit does not see a document made in code; the tree builder has its own.
    const nlohmann::json deep = nlohmann::json::parse(NestedObjects(engine::MAX_JSON_NESTING / 2 + 1));
    // Build is called directly here, so the test opens the construction itself. The exception is
    // caught before EndConstruction, so the construction is closed whether or not the build fails.
    Runtime.BeginConstruction();
    std::string message;
    try
    {
        (void)engine::assets::ObjectTreeLoader::Build(deep, "InCode.json", nullptr, false);
    }
    catch (const engine::assets::AssetError& e)
    {
        message = e.what();
    }
    Runtime.EndConstruction();
    EXPECT_NE(message.find("InCode.json: /objects/0/children/0/"), std::string::npos) << message;
    EXPECT_NE(message.find("objects nest deeper than the limit of 256 levels"), std::string::npos) << message;
    Frame();
    EXPECT_TRUE(Runtime.Scenes().ActiveScene().RootObjects().empty()) << "nothing of the refused tree stays";

    // The other side of the boundary: with the limit at 256, one object more was refused above and
    // exactly 256 must pass.
    const nlohmann::json allowed = nlohmann::json::parse(NestedObjects(engine::MAX_JSON_NESTING / 2));
    Runtime.BeginConstruction();
    EXPECT_NO_THROW((void)engine::assets::ObjectTreeLoader::Build(allowed, "InCode.json", nullptr, false));
    Runtime.EndConstruction();
}

} // namespace
