/*
 * Presses the button of an instantiated card template and watches two kinds of listener: the one
 * bound in the template, which counts into the card's Probe, and those a test adds in code. The
 * tests call Press directly, so no canvas, layout or pointer input takes part.
 */
#include "engine/ui/Button.h"

#include "engine/assets/AssetLoader.h"
#include "engine/ui/Image.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

namespace
{

using namespace engine::ui;

class ButtonTests : public support::UiFixture
{
protected:
    ButtonTests()
        : Card(engine::assets::AssetLoader::Instantiate(engine::assets::AssetReference{"Templates/Card"})),
          CardButton(*Card.GetComponent<Button>()), Probe(*Card.GetComponent<support::Probe>())
    {
    }
    engine::GameObject& Card;
    Button& CardButton;
    support::Probe& Probe;
};

TEST_F(ButtonTests, TemplateBoundListenersRunFirstAndSurviveRemoveAll)
{
    std::vector<std::string> order;
    // Records the count as it stands when this listener runs: "code 1" means the template's
    // binding had already counted, and "code 0" would mean it came later.
    CardButton.OnClick.AddListener([&] { order.push_back("code " + std::to_string(Probe.Clicks)); });
    CardButton.Press();
    EXPECT_EQ(Probe.Clicks, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"code 1"}))
        << "the template's binding runs before code listeners";

    CardButton.OnClick.RemoveAllListeners();
    CardButton.Press();
    EXPECT_EQ(Probe.Clicks, 2) << "the template's binding stays after RemoveAllListeners";
    EXPECT_EQ(order.size(), 1u) << "the listener added in code is gone";
    EXPECT_EQ(CardButton.OnClick.PersistentCount(), 1u);
}

TEST_F(ButtonTests, NotInteractableIgnoresClicksAndShowsTheDisabledTint)
{
    auto* image = Card.GetComponent<Image>();
    CardButton.SetInteractable(false);
    CardButton.Press();
    EXPECT_EQ(Probe.Clicks, 0);
    EXPECT_EQ(image->Tint(), CardButton.DisabledColor());
    CardButton.SetInteractable(true);
    CardButton.Press();
    EXPECT_EQ(Probe.Clicks, 1);
    EXPECT_EQ(image->Tint(), CardButton.PressedColor()) << "a click shows the pressed tint for a moment";
}

TEST_F(ButtonTests, AnInactiveButtonDoesNothing)
{
    Card.SetActive(false);
    CardButton.Press();
    EXPECT_EQ(Probe.Clicks, 0);
}

} // namespace
