/*
 * Plays the cutscene from StartCutscene to its end on simulated time, against a villager whose
 * bubble is built by hand. The clock moves in steps, and after each one the test samples which
 * picture is up, whether the portrait event has fired and whether the hero's controller is on.
 */
#include "quests/story/PistachioCutscene.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/NPCController.h"
#include "player/PlayerController.h"
#include "tests/npc/older/OlderVillagerRig.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// The turtle's sadness and then Hanzo's face show in its bubble's portrait holder; the portrait's
// event plays once at the end, and the hero, held by his switches meanwhile, is given back.
TEST(PistachioCutsceneTest, ThePicturesShowInTheBubbleAndTheEndGivesTheHeroBack) {
    TestWorld world;
    HubRig rig{world};
    OlderVillagerRig turtle{world, "Pistachio"};
    engine::Object& bubble = turtle.root.CreateChild("Bubble");
    // No field receives this frame, so the code under test can reach it only through the object
    // tree; its name and its place under the bubble should stay as they are.
    engine::Object& frame = bubble.CreateChild("PortraitFrame");
    engine::Object& iconObject = bubble.CreateChild("Icon");
    engine::SpriteRenderer& icon = iconObject.AddComponent<engine::SpriteRenderer>();
    frame.SetActive(false);
    iconObject.SetActive(false);
    ActiveQuestIndicador& head = bubble.AddComponent<ActiveQuestIndicador>();
    head.picture = engine::Ref<engine::SpriteRenderer>(&icon);
    turtle.npc.EmotionsBubble = engine::Ref<ActiveQuestIndicador>(&head);
    engine::Object& trigger = world.CreateObject("Trigger");

    PistachioCutscene& scene = world.Spawn<PistachioCutscene>();
    scene.npcTurtle = engine::Ref<NPCController>(&turtle.npc);
    scene.triggerActivateCutscene = engine::Ref<engine::Object>(&trigger);
    scene.sadExpression = engine::Sprite::Create("sad", 8, 8);
    scene.hanzoFace = engine::Sprite::Create("hanzo", 8, 8);
    int portrait = 0;
    const engine::Subscription heard = scene.eventWhenGoToPortrait.Subscribe([&portrait] { ++portrait; });

    scene.StartCutscene();
    world.StepFrames(1);
    EXPECT_FALSE(trigger.ActiveSelf());
    EXPECT_TRUE(turtle.root.ActiveSelf());
    EXPECT_FALSE(rig.hero->Enabled()) << "held by his controller switched off";
    // Leaving aside the first frame, the samples fall at 5.5 s (sad picture), 8.5 s (second face),
    // 11 s (frame gone, event still to come) and 15.5 s (event fired, hero back). Changed timings
    // in the cutscene must keep these moments inside the matching phase.
    world.StepSeconds(5.5f);
    EXPECT_TRUE(frame.ActiveSelf());
    EXPECT_TRUE(iconObject.ActiveSelf());
    EXPECT_EQ(icon.sprite, scene.sadExpression);
    world.StepSeconds(3.0f);
    EXPECT_EQ(icon.sprite, scene.hanzoFace);
    world.StepSeconds(2.5f);
    EXPECT_FALSE(frame.ActiveSelf());
    EXPECT_EQ(portrait, 0);
    world.StepSeconds(4.5f);
    EXPECT_EQ(portrait, 1);
    EXPECT_TRUE(rig.hero->Enabled()) << "the end gives the hero back";
    EXPECT_FALSE(scene.IsRunning());
}

} // namespace
