/*
 * Takes a producer view through Empty, Prepare and Done and checks which button is active, how
 * full the bar is and what its entity offers. The tests place a view, hand it a producer record
 * where they need one, then tap buttons and step frames. A tap on collect puts an ingredient on
 * the entity, and TakeOffer plays the part of the systems that use it up, which is what sends the
 * view on to its next state. Applying a record comes after placing and leaves the state shown as
 * it is. The last test holds every authored template against the location's configuration.
 */
#include "game/Core/Game/Play/ECS/Behaviours/Views/IngredientProducerViewBehaviour.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Core/Game/Play/Location/Data/IngredientProducerData.h"
#include "game/Core/Game/Play/Location/Data/LocationConfig.h"
#include "game/Core/Game/UI/Common/StateViewContainer.h"
#include "tests/game/Core/Game/Play/ECS/Behaviours/PlayViewsFixture.h"

#include <algorithm>

namespace
{

using Core::Game::Play::Configs::IngredientType;
using Core::Game::Play::ECS::Behaviours::Views::IngredientProducerViewBehaviour;
using Core::Game::Play::Location::Data::IngredientProducerData;
using Core::Game::Play::Location::Data::IngredientProducerDataUpgradeItem;

// A frame time that adds up exactly, so that a preparation of 4 s takes 16 frames.
constexpr float DT = 0.25f;

// The fifth argument is the level, an index from 0 into the upgrade items. With a single item only
// level 0 fits, so producingTiming is the time in force.
std::shared_ptr<IngredientProducerData> Producer(bool instant, float producingTiming)
{
    return std::make_shared<IngredientProducerData>(
        "Espresso", IngredientType::Espresso, 0, instant, 0,
        IngredientProducerData::UpgradeItemList{
            IngredientProducerDataUpgradeItem(producingTiming, 5, 40, 2)});
}

class IngredientProducerViewTests : public cafe::test::PlayViewsFixture
{
protected:
    IngredientProducerViewBehaviour& PlaceProducer(float authoredTime)
    {
        // Replaces the template's own _prepareTime, which lets a test pick the first state: 0
        // starts in Done, 2 or 3 in Empty.
        auto& view = Place<IngredientProducerViewBehaviour>("Play/Views/ProducerEspresso",
                                                            {{"_prepareTime", authoredTime}});
        // Runs the first frame, so that callers get a view that has already woken.
        Frame(DT);
        return view;
    }

    // Reads the state container on the object and not a field of the view, so the tests check what
    // is really shown.
    static std::string State(const IngredientProducerViewBehaviour& view)
    {
        return view.GameObject().GetComponent<Core::Game::UI::Common::StateViewContainer>()->State();
    }
    static bool Shown(const IngredientProducerViewBehaviour& view, const std::string& button)
    {
        return Child(view.GameObject(), button).ActiveSelf();
    }
    static float Fill(const IngredientProducerViewBehaviour& view)
    {
        return Child(view.GameObject(), "PrepareBar/Fill").GetComponent<engine::ui::Image>()->FillAmount();
    }
    // A press takes effect at once, so tests can read the new state without running a frame.
    static void Tap(const IngredientProducerViewBehaviour& view, const std::string& button)
    {
        Child(view.GameObject(), button).GetComponent<engine::ui::Button>()->Press();
    }

    // What the serving systems and the cleanup step do with a taken offer.
    static void TakeOffer(IngredientProducerViewBehaviour& view)
    {
        GameEntity& entity = *view.Entity();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(entity.hasPlayECSIngredient()) << "an offer should be on the producer's entity";
        // The order matters. The type is read while the offer still exists, and the collected mark
        // is already there when the offer is removed. That mark tells a taken offer from one that
        // merely ended, after which the view would stay in Done.
        entity.AddPlayECSCollectedIngredient(entity.playECSIngredient().IngredientType);
        entity.RemovePlayECSIngredient();
        entity.RemovePlayECSCollectedIngredient();
    }

    static void ExpectEmpty(const IngredientProducerViewBehaviour& view, const std::string& when)
    {
        EXPECT_EQ(State(view), "Empty") << when;
        EXPECT_TRUE(Shown(view, "ProduceButton")) << when;
        EXPECT_FALSE(Shown(view, "CollectButton")) << when;
        EXPECT_FLOAT_EQ(Fill(view), 0.0f) << when;
    }
    // The fill is left out here; the fill test checks that it reaches 1 when a preparation ends.
    static void ExpectDone(const IngredientProducerViewBehaviour& view, const std::string& when)
    {
        EXPECT_EQ(State(view), "Done") << when;
        EXPECT_FALSE(Shown(view, "ProduceButton")) << when;
        EXPECT_TRUE(Shown(view, "CollectButton")) << when;
    }

    // Taps produce and counts the frames until the view shows "Done".
    int PrepareAndCountFrames(IngredientProducerViewBehaviour& view)
    {
        Tap(view, "ProduceButton");
        int frames = 0;
        // The limit of 1000 frames, 250 s of game time, ends the loop if the view never gets to
        // Done. The count is then wrong and the test fails instead of hanging.
        while (State(view) != "Done" && frames < 1000)
        {
            Frame(DT);
            ++frames;
        }
        return frames;
    }
};

// The first state comes from the authored time, every later one from the saved producer.
TEST_F(IngredientProducerViewTests, AuthoredTwoSecondsWithSavedFourStartsEmptyAndPreparesForFour)
{
    // The frame count tells the two times apart: 2 s would take 2 / 0.25 = 8 frames, the saved 4 s
    // take 16.
    auto& view = PlaceProducer(2.0f);
    view.ApplyProducerData(Producer(false, 4.0f));
    ExpectEmpty(view, "at the start");
    EXPECT_EQ(PrepareAndCountFrames(view), 16) << "a preparation should last the saved 4 s";
    ExpectDone(view, "after the preparation");
    Tap(view, "CollectButton");
    TakeOffer(view);
    ExpectEmpty(view, "after the offer was taken");
    EXPECT_EQ(PrepareAndCountFrames(view), 16) << "every preparation should last 4 s";
}

TEST_F(IngredientProducerViewTests, AuthoredZeroStartsDoneThenPreparesForTheSavedTime)
{
    // The authored 0 spares only the first preparation; once that offer is taken, the record's 4 s
    // apply.
    auto& view = PlaceProducer(0.0f);
    view.ApplyProducerData(Producer(false, 4.0f));
    ExpectDone(view, "at the start: the first ingredient needs no preparation");
    Tap(view, "CollectButton");
    TakeOffer(view);
    ExpectEmpty(view, "after the first offer was taken");
    EXPECT_EQ(PrepareAndCountFrames(view), 16);
}

// The instant flag brings PrepareTime to 0 although the record lists 4 s. The authored 3 s still
// give an empty start, so one produce tap is needed; after that each taken offer leads straight
// back to Done.
TEST_F(IngredientProducerViewTests, InstantProducerWithAuthoredThreeSecondsIsReadyAtOnceAfterEachTap)
{
    auto& view = PlaceProducer(3.0f);
    view.ApplyProducerData(Producer(true, 4.0f));
    EXPECT_FLOAT_EQ(view.PrepareTime(), 0.0f);
    ExpectEmpty(view, "at the start, with the produce button");
    Tap(view, "ProduceButton");
    ExpectDone(view, "in the same frame as the tap");
    for (int offer = 0; offer < 2; ++offer)
    {
        Tap(view, "CollectButton");
        TakeOffer(view);
        ExpectDone(view, "at once after taken offer " + std::to_string(offer));
    }
}

TEST_F(IngredientProducerViewTests, FillShowsZeroInTheTapFrameAndOneInTheLastFrame)
{
    auto& view = PlaceProducer(2.0f);
    view.ApplyProducerData(Producer(false, 4.0f));
    Tap(view, "ProduceButton");
    EXPECT_EQ(State(view), "Prepare");
    EXPECT_FALSE(Shown(view, "ProduceButton"));
    EXPECT_FLOAT_EQ(Fill(view), 0.0f) << "the tap frame";
    float last = 0.0f;
    // Frames 1 to 15 stay in Prepare and the 16th ends it. After frame 15, 3.75 s of the 4 s have
    // passed, so the fill is 15/16.
    for (int frame = 1; frame < 16; ++frame)
    {
        Frame(DT);
        ASSERT_EQ(State(view), "Prepare") << "frame " << frame;
        EXPECT_GT(Fill(view), last) << "the fill should grow every frame";
        last = Fill(view);
    }
    EXPECT_FLOAT_EQ(last, 15.0f / 16.0f);
    Frame(DT);
    EXPECT_EQ(State(view), "Done");
    EXPECT_FLOAT_EQ(Fill(view), 1.0f) << "the last frame";
}

TEST_F(IngredientProducerViewTests, AnOfferNobodyTakesChangesNothingVisible)
{
    // No record is applied, so the Espresso offered below comes from the template.
    auto& view = PlaceProducer(0.0f);
    Tap(view, "CollectButton");
    GameEntity& entity = *view.Entity();
    ASSERT_TRUE(entity.hasPlayECSIngredient());
    EXPECT_EQ(entity.playECSIngredient().IngredientType, IngredientType::Espresso);
    // Removed without a collected mark, unlike in TakeOffer, so the view has to stay in Done.
    entity.RemovePlayECSIngredient(); // the cleanup step
    ExpectDone(view, "after the offer ended untaken");
    Tap(view, "CollectButton");
    EXPECT_TRUE(entity.hasPlayECSIngredient()) << "the player can offer again";
}

TEST_F(IngredientProducerViewTests, SecondCollectTapBeforeTheCleanupIsIgnored)
{
    auto& view = PlaceProducer(0.0f);
    Tap(view, "CollectButton");
    // The first tap's offer is still on the entity, so the view has to leave this tap unanswered
    // and not add a second one.
    EXPECT_NO_THROW(Tap(view, "CollectButton")) << "the world holds one offer per entity";
    EXPECT_TRUE(view.Entity()->hasPlayECSIngredient());
}

TEST_F(IngredientProducerViewTests, InjectionMakesTheMarkedEntityAndTapsPlayTheButtonSound)
{
    auto& view = PlaceProducer(0.0f);
    ASSERT_NE(view.Entity(), nullptr);
    EXPECT_EQ(World->Count(), 1);
    EXPECT_EQ(view.Entity()->playECSIngredientProducerView().View.Get(), &view);
    // Drops whatever placing the view may have recorded, so that the single record counted below
    // belongs to the tap.
    Audio->ClearRecords();
    Tap(view, "CollectButton");
    ASSERT_EQ(Audio->Records().size(), 1u);
    EXPECT_EQ(Audio->Records()[0].What, engine::AudioRecord::Kind::OneShot);
}

TEST_F(IngredientProducerViewTests, AppliedRecordIsKeptAndItsLevelGivesTheTime)
{
    // Level 1 picks the second upgrade item, so the time becomes 1.5 s and neither the first
    // item's 3 s nor the authored 2 s.
    auto& view = PlaceProducer(2.0f);
    auto record = std::make_shared<IngredientProducerData>(
        "Espresso", IngredientType::Espresso, 0, false, 1,
        IngredientProducerData::UpgradeItemList{IngredientProducerDataUpgradeItem(3.0f, 5, 40, 2),
                                                IngredientProducerDataUpgradeItem(1.5f, 6, 70, 4)});
    view.ApplyProducerData(record);
    EXPECT_EQ(view.ProducerData(), record);
    EXPECT_FLOAT_EQ(view.PrepareTime(), 1.5f);
    ExpectEmpty(view, "applying a record does not change the state shown");
}

// Every authored producer stands for one producer of the game's location, offers that producer's
// ingredient, and starts ready exactly when that producer is instant.
TEST_F(IngredientProducerViewTests, EveryAuthoredProducerMatchesTheLocationsProducer)
{
    const auto location = engine::RecordFromJson<Core::Game::Play::Location::Data::LocationConfig>(
        engine::ParseJson(cafe::test::ReadFile(CAFE_SOURCE_ASSETS "/config/LocationConfig.json")));
    std::size_t producers = 0;
    for (const auto& [address, file] : engine::assets::AssetCatalog::Current().Addresses())
    {
        if (address.rfind("Play/Views/Producer", 0) != 0)
        {
            continue;
        }
        SCOPED_TRACE(address);
        ++producers;
        auto& view = Place<IngredientProducerViewBehaviour>(address);
        Frame();
        const auto& list = location->ProducerDatas();
        const auto match =
            std::find_if(list.begin(), list.end(), [&](const auto& p) { return p->ID() == view.ID; });
        // Has to stop the test, because match is dereferenced from here on.
        ASSERT_NE(match, list.end()) << "no producer of the location has the ID " << view.ID;
        EXPECT_EQ(view.IngredientType(), (*match)->Type());
        // Read before the record is applied, so this compares the authored time with the record's
        // instant flag.
        EXPECT_EQ(State(view), (*match)->Instant() ? "Done" : "Empty");
        view.ApplyProducerData(*match);
        // Taps the button that is active in the state just checked. Nothing is compared
        // afterwards; the tap only has to get through without an exception.
        Tap(view, (*match)->Instant() ? "CollectButton" : "ProduceButton");
    }
    // Each view was matched to a producer by ID, so equal counts mean that no producer lacks a
    // view, as long as no two views share an ID.
    EXPECT_EQ(producers, location->ProducerDatas().size())
        << "one producer view per producer of the location";
}

} // namespace
