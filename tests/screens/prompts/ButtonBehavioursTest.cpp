/*
 * Checks the highlight looks, the click bounce and the prompt picture on a button built from
 * engine components. Tests call the pointer handlers directly or move the event system's
 * selection, then read the sprite, the label colour, the counters and the log. The highlight
 * component comes only through AddLooks, which wires it while the button is hidden, because
 * showing the button is what applies its first look. Timed effects advance only when a test steps
 * the world.
 */
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/audio/AudioSettingsConfiguration.h"
#include "screens/prompts/ButonsHiligthController.h"
#include "screens/prompts/ButtonClickController.h"
#include "screens/prompts/ButtonImageSelector.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// A button with its picture, its label and the highlight looks; a sound service whose table is
// empty, so every sound asked for is logged and can be counted.
class ButtonBehavioursTest : public ::testing::Test {
public:
    void SetUp() override {
        engine::Object& hubObject = world.CreateObject("Hub");
        hubObject.AddComponent<AudioManagerController>().configuration =
            std::make_shared<AudioSettingsConfiguration>();
        // The event system sits on the hub object, so hiding the button does not switch it off.
        system = &hubObject.AddComponent<engine::ui::EventSystem>();
        buttonObject = &world.CreateObject("Button");
        face = &buttonObject->AddComponent<engine::ui::Image>();
        button = &buttonObject->AddComponent<engine::ui::Button>();
        label = &buttonObject->CreateChild("Label").AddComponent<engine::ui::Text>();
        // This counter is added before any listener of a test or a component, so it also counts a
        // click whose later listener hides the button.
        button->onClick.AddListener([this] { ++clicks; });
    }

    // Adds the highlight component and returns it with the button shown. A true argument marks it
    // as a wardrobe button, which is expected to keep its picture.
    ButonsHiligthController& AddLooks(bool wardrobe) {
        // Hidden first, so that the component does not become active before its sprites, colours
        // and label are set.
        buttonObject->SetActive(false);
        ButonsHiligthController& looks = buttonObject->AddComponent<ButonsHiligthController>();
        looks.GetImage();
        looks.NormalButon = normal;
        looks.HighlitedButon = highlighted;
        looks.PresedButon = pressed;
        looks.butonText = label;
        looks.normalTextColor = engine::Color::Black();
        looks.highlitedTextColor = engine::Color::Red();
        looks.presedTextColor = engine::Color::Blue();
        looks.isClothingButton = wardrobe;
        looks.eventWhenHighlighted.AddListener([this] { ++highlights; });
        // The face starts with a picture that is none of the three looks, so a test can tell an
        // untouched face from one set to normal.
        face->sprite = wardrobeLook;
        buttonObject->SetActive(true);
        return looks;
    }
    // The count covers the whole life of the world and is not reset between steps, so expected
    // values are running totals.
    int NavigationSounds() const { return world.log.Count("There is no audio with id: UI_NAVIGATION"); }

    // Declared first and so destroyed last; the raw pointers below own nothing and refer to
    // objects this world created in SetUp.
    TestWorld world{1.0f / 60.0f};
    engine::ui::EventSystem* system = nullptr;
    engine::Object* buttonObject = nullptr;
    engine::ui::Image* face = nullptr;
    engine::ui::Button* button = nullptr;
    engine::ui::Text* label = nullptr;
    engine::ui::PointerEventData pointer;
    // The four sprites are blank but separately allocated. Checks compare the shared pointers, so
    // it is identity and not content that tells the looks apart.
    std::shared_ptr<engine::Sprite> normal = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> highlighted = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> pressed = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> wardrobeLook = std::make_shared<engine::Sprite>();
    int clicks = 0;
    int highlights = 0;
};

TEST_F(ButtonBehavioursTest, TheLooksFollowThePointerAndThePressedLookLastsATenthOfASecond) {
    ButonsHiligthController& looks = AddLooks(false);
    EXPECT_EQ(face->sprite, normal); // shown: the normal look
    looks.OnPointerEnter(pointer);
    EXPECT_EQ(face->sprite, highlighted);
    EXPECT_EQ(label->color, engine::Color::Red());
    EXPECT_EQ(NavigationSounds(), 1);
    EXPECT_EQ(highlights, 1);
    looks.OnPointerUp(pointer);
    EXPECT_EQ(face->sprite, pressed);
    EXPECT_EQ(label->color, engine::Color::Blue());
    world.StepSeconds(0.05f);
    EXPECT_EQ(face->sprite, pressed);
    // 0.05 s and 0.1 s make 0.15 s since the release, past the tenth of a second for which the
    // pressed look stays.
    world.StepSeconds(0.1f);
    // Back to normal even though the pointer is still over it.
    EXPECT_EQ(face->sprite, normal);
    looks.OnPointerEnter(pointer);
    looks.OnPointerExit(pointer);
    EXPECT_EQ(face->sprite, normal);
    EXPECT_EQ(label->color, engine::Color::Black());
}

TEST_F(ButtonBehavioursTest, AWardrobeButtonSoundsButNeverChangesItsLook) {
    ButonsHiligthController& looks = AddLooks(true);
    EXPECT_EQ(face->sprite, wardrobeLook);
    looks.OnPointerEnter(pointer);
    system->SetSelectedGameObject(buttonObject);
    looks.OnPointerUp(pointer);
    looks.OnPointerExit(pointer);
    system->ClearSelection();
    EXPECT_EQ(face->sprite, wardrobeLook);
    // Two sounds for the whole pass of entering, selecting, releasing, leaving and clearing, while
    // the highlight event is not raised at all.
    EXPECT_EQ(NavigationSounds(), 2);
    EXPECT_EQ(highlights, 0);
}

TEST_F(ButtonBehavioursTest, AutoPressClicksOncePerSelectionOnly) {
    ButonsHiligthController& looks = AddLooks(false);
    looks.autoPressOnSelect = true;
    looks.OnPointerEnter(pointer); // hovering never clicks
    EXPECT_EQ(clicks, 0);
    // Selecting the button is what clicks it; no press is made here, so the count can only come
    // from autoPressOnSelect.
    looks.SetCurrentSelectedObjectToThis();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(face->sprite, highlighted);
    // The selection is cleared so that the next call selects the button anew; that new selection
    // brings the count from 1 to 2.
    system->ClearSelection();
    EXPECT_EQ(face->sprite, normal);
    system->SetSelectedGameObject(buttonObject);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonBehavioursTest, AClickBouncesOnceASecondYetEveryClickCounts) {
    ButtonClickController& bounce = buttonObject->AddComponent<ButtonClickController>();
    world.StepFrames(1); // its start takes the button's click
    button->Press();
    // watingDone is false while the one-second wait runs and true when a new bounce may start.
    EXPECT_FALSE(bounce.watingDone);
    world.StepSeconds(0.1f);
    EXPECT_LT(buttonObject->transform.LocalScale().x, 1.0f); // squashed by the punch
    // At 0.4 s after the press the punch is over; the small tolerance allows for rounding in the
    // animated scale.
    world.StepSeconds(0.3f);
    EXPECT_NEAR(buttonObject->transform.LocalScale().x, 1.0f, 1e-3f);
    button->Press(); // inside the second: clicks, no bounce
    world.StepSeconds(0.1f);
    EXPECT_NEAR(buttonObject->transform.LocalScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(clicks, 2);
    // The steps add up to 0.1 + 0.3 + 0.1 + 0.6 = 1.1 s since the first press but only 0.7 s since
    // the second, so this also shows that a press during the wait does not restart it.
    world.StepSeconds(0.6f);
    EXPECT_TRUE(bounce.watingDone);
    button->Press();
    EXPECT_FALSE(bounce.watingDone);
    EXPECT_EQ(clicks, 3);
}

TEST_F(ButtonBehavioursTest, APromptPictureIsHiddenAndClearWhenShown) {
    engine::Object& prompt = world.CreateObject("Prompt");
    // The prompt stays inactive until imageToChange is set, because its picture is hidden when the
    // prompt is shown.
    prompt.SetActive(false);
    engine::ui::Image& picture = prompt.AddComponent<engine::ui::Image>();
    picture.sprite = normal;
    prompt.AddComponent<ButtonImageSelector>().imageToChange = &picture;
    prompt.SetActive(true);
    EXPECT_FALSE(picture.Enabled());
    // Only the alpha is cleared; red stays at full, so the picture can be faded in later without
    // setting its colour again.
    EXPECT_EQ(picture.color.a, 0.0f);
    EXPECT_EQ(picture.color.r, 1.0f);
}

} // namespace

namespace {

TEST_F(ButtonBehavioursTest, AClickThatClosesTheButtonsWindowStartsNothingOnIt) {
    ButonsHiligthController& looks = AddLooks(false);
    // The window's own handler comes first and hides the button.
    button->onClick.AddListener([this] { buttonObject->SetActive(false); });
    ButtonClickController& bounce = buttonObject->AddComponent<ButtonClickController>();
    // The bounce takes the click when it starts, in this frame, so its listener comes after the
    // one that hides the button.
    world.StepFrames(1);
    engine::Object* holder = buttonObject;
    button->Press();
    // The release reaches a button that is already inactive, where the timed pressed look must not
    // be started either.
    looks.OnPointerUp(pointer);
    EXPECT_EQ(world.log.Count("A routine could not be started"), 0);
    // Still true: the refused bounce did not begin its wait, so the button can bounce when its
    // window is shown again.
    EXPECT_TRUE(bounce.watingDone);
    holder->SetActive(true);
    EXPECT_EQ(face->sprite, normal);
}

} // namespace
