/*
 * Checks how tagged objects are looked up and when a remembered result is used again. A lookup
 * first tries the tag it found before, and searches the active objects only if there is none or it
 * has been destroyed. The tests tell the two paths apart by adding a second object with the same
 * tag or by making an object inactive.
 */
#include "engine/core/Exceptions.h"
#include "game/Core/Game/Play/Tutorial/TutorialObjectTag.h"
#include "game/Core/Game/Play/Tutorial/TutorialTagObjectFinder.h"
#include "game/Core/UI/UIFrameworkFixture.h"

#include <gtest/gtest.h>

namespace
{

using Core::Game::Play::Tutorial::TutorialObjectTag;
using Core::Game::Play::Tutorial::TutorialTagObjectFinder;

class TutorialTagObjectFinderTests : public uitest::UIFrameworkFixture
{
protected:
    TutorialTagObjectFinderTests() { LoadScene("Scenes/TutorialFixture"); }

    TutorialTagObjectFinder& Finder() { return Scene->Resolve<TutorialTagObjectFinder>(); }
    TutorialObjectTag& NewTag(const std::string& id)
    {
        // The new object is created outside the scene's Counter, so it can share a tag with a
        // scene button and still be told apart.
        auto& tag = engine::GameObject::Create("Extra" + id).AddComponent<TutorialObjectTag>();
        tag.TagID = id;
        return tag;
    }
};

TEST_F(TutorialTagObjectFinderTests, ALiveCachedTagIsReusedWithoutSearchingAgain)
{
    TutorialObjectTag& first = Finder().GetObjectWithTag("Espresso");
    EXPECT_EQ(first.GameObject().Name(), "EspressoButton");
    NewTag("Serve"); // comes after the scene's own tag; the cache answers before it is seen
    EXPECT_EQ(&Finder().GetObjectWithTag("Serve").GameObject(), &Find("Counter/ServeButton"));

    // A search would no longer see the cached object once it is inactive; the cache still
    // answers with it, because it lives.
    engine::GameObject& espresso = first.GameObject();
    espresso.SetActive(false);
    EXPECT_EQ(&Finder().GetObjectWithTag("Espresso"), &first)
        << "the live cached tag is reused without a search";
    espresso.SetActive(true);
}

TEST_F(TutorialTagObjectFinderTests, ADestroyedCachedTagMakesItSearchAgain)
{
    (void)Finder().GetObjectWithTag("Serve");
    // Made while the old button still lives, so for a moment two objects carry the tag.
    TutorialObjectTag& replacement = NewTag("Serve");
    engine::Object::Destroy(&Find("Counter/ServeButton"));
    Frame();
    EXPECT_EQ(&Finder().GetObjectWithTag("Serve"), &replacement);
}

TEST_F(TutorialTagObjectFinderTests, TagsOfInactiveObjectsAreNotFound)
{
    // This tag was never looked up while active, so no remembered result can answer for it.
    NewTag("Hidden").GameObject().SetActive(false);
    EXPECT_THROW((void)Finder().GetObjectWithTag("Hidden"), engine::InvalidOperationError);
    EXPECT_THROW((void)Finder().GetObjectWithTag("NoSuchTag"), engine::InvalidOperationError);
}

} // namespace
