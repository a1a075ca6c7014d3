/*
 * Checks that a speech shows its pictures, holds the hero and the zoom camera, and gives all of
 * them back however it ends. The fixture wires a speaker with two pictures and counts how often
 * its end is announced. The tests then step time around the delay, the duration and the way out.
 * The last one does the same for the single display and the random chooser, which hold the hero
 * under a key of their own.
 */
#include "npc/speech/DialogController.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "npc/speech/DialogObject.h"
#include "npc/speech/RandomDialogue.h"
#include "npc/speech/SingleDialogueDisplay.h"
#include "tests/support/HeroRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class DialogControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bubble and the camera start hidden, so that finding them active later is the
        // speech's doing.
        bubble.SetActive(false);
        camera.SetActive(false);
        engine::Object& holder = world.CreateObject("Speaker");
        // Off while its fields are filled in, so the controller starts with all its references in
        // place.
        holder.SetActive(false);
        speech = &holder.AddComponent<DialogController>();
        speech->dialogue = engine::Ref<engine::Object>(&bubble);
        speech->speakerDialog = engine::Ref<engine::SpriteRenderer>(&picture);
        speech->cameraZoom = engine::Ref<engine::Object>(&camera);
        speech->gameData = heroRig.gameData;
        speech->duration = 1.0f;
        speech->dialogueOutDuration = 0.2f;
        auto words = std::make_shared<DialogObject>();
        words->Dialogs = {{DialogObject::Speaker::NPC, first}, {DialogObject::Speaker::NPC, second}};
        speech->conversation = words;
        holder.SetActive(true);
        ended = speech->OnDialogueHided.Subscribe([this] { ++endings; });
    }
    bool HeroHeld() const { return heroRig.hero->IsHeld(DialogController::HoldKey); }

    TestWorld world;
    HeroRig heroRig{world};
    engine::Object& bubble = world.CreateObject("Bubble");
    engine::SpriteRenderer& picture = bubble.CreateChild("Picture").AddComponent<engine::SpriteRenderer>();
    engine::Object& camera = world.CreateObject("Zoom");
    // Two separate sprites without content: the tests compare the pointers, so which picture is up
    // can be told without loading one.
    std::shared_ptr<engine::Sprite> first = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> second = std::make_shared<engine::Sprite>();
    DialogController* speech = nullptr;
    engine::Subscription ended;
    int endings = 0;
};

TEST_F(DialogControllerTest, ASpeechShowsItsFirstPictureHoldsTheHeroAndGivesAllBack) {
    speech->StartSpeech(0.5f);
    world.StepSeconds(0.3f);
    EXPECT_FALSE(bubble.ActiveSelf()) << "still in its delay";
    world.StepSeconds(0.3f);
    EXPECT_TRUE(bubble.ActiveSelf());
    EXPECT_EQ(picture.sprite, first);
    EXPECT_TRUE(HeroHeld());
    EXPECT_TRUE(camera.ActiveSelf());
    speech->NextSpeech();
    EXPECT_EQ(picture.sprite, second);
    // The duration of 1.0 s and the way out of 0.2 s make 1.2 s, and the camera's extra 0.3 s
    // makes 1.5 s. A step of 1.3 s falls between them: bubble and hero are released, the camera is
    // not.
    world.StepSeconds(1.3f);
    EXPECT_FALSE(bubble.ActiveSelf());
    EXPECT_FALSE(HeroHeld());
    EXPECT_TRUE(camera.ActiveSelf()) << "the camera stays 0.3 s longer";
    world.StepSeconds(0.4f);
    EXPECT_FALSE(camera.ActiveSelf());
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(speech->speechRunning);
}

TEST_F(DialogControllerTest, ASecondSpeechWaitsForTheFirstToEnd) {
    speech->StartSpeech(0.0f);
    // Asked for while the first still runs. A speech takes 1.5 s with its camera, so none has
    // ended at 1.0 s, the second is up at 1.6 s, and both are over by 3.2 s.
    speech->StartSpeech(0.0f);
    world.StepSeconds(1.0f);
    EXPECT_EQ(endings, 0);
    world.StepSeconds(0.6f);
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(speech->speechRunning) << "the second one has begun";
    EXPECT_TRUE(bubble.ActiveSelf());
    world.StepSeconds(1.6f);
    EXPECT_EQ(endings, 2);
}

TEST_F(DialogControllerTest, ASpeechCutOffHalfWayGivesBackTheHeroTheBubbleAndTheCamera) {
    speech->StartSpeech(0.0f);
    world.StepSeconds(0.2f);
    ASSERT_TRUE(HeroHeld());
    speech->GetObject().SetActive(false);
    // No time is stepped after the switch-off, so everything has to be given back in that very
    // call; a routine that tidies up later would no longer get its turn.
    EXPECT_FALSE(HeroHeld());
    EXPECT_FALSE(bubble.ActiveSelf());
    EXPECT_FALSE(camera.ActiveSelf());
    speech->GetObject().SetActive(true);
    // A running flag left over from the cut speech would make this one wait for an end that never
    // comes.
    speech->StartSpeech(0.0f); // and it can speak again
    world.StepSeconds(0.1f);
    EXPECT_TRUE(bubble.ActiveSelf());
}

TEST_F(DialogControllerTest, ASingleDisplayIgnoresARequestWhileUpAndARandomOneNeedsDisplays) {
    engine::Object& other = world.CreateObject("OtherBubble");
    other.SetActive(false);
    SingleDialogueDisplay& display = world.Spawn<SingleDialogueDisplay>();
    display.dialogue = engine::Ref<engine::Object>(&other);
    display.duration = 1.0f;
    display.gameData = heroRig.gameData;
    int shown = 0;
    engine::Subscription hided = display.OnDialogueHided.Subscribe([&] { ++shown; });
    RandomDialogue& random = world.Spawn<RandomDialogue>();
    random.ShowRandomDialogue(); // none to choose from
    // With a single display in the list the random choice is certain.
    random.dialogues = {engine::Ref<SingleDialogueDisplay>(&display)};
    random.ShowRandomDialogue();
    EXPECT_TRUE(other.ActiveSelf());
    EXPECT_TRUE(heroRig.hero->IsHeld(SingleDialogueDisplay::HoldKey));
    world.StepSeconds(0.5f);
    display.ShowDialogue(); // up: ignored
    world.StepSeconds(1.2f);
    EXPECT_FALSE(other.ActiveSelf());
    EXPECT_FALSE(heroRig.hero->IsHeld(SingleDialogueDisplay::HoldKey));
    // One ending in 1.7 s: the request made at 0.5 s was dropped, not queued behind the first.
    EXPECT_EQ(shown, 1);
}

} // namespace
