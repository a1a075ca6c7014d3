/*
 * Plays a chest through its whole course: it opens after a delay, holds the hero while a bubble
 * shows, drops one object for each take, and then closes and lets him go. The fixture builds the
 * chest by hand with three stones inside, and registers the template the dropped stones are made
 * from. Most checks depend on when they are made, since closing the bubble, stopping a pushed
 * stone and changing its layer each take time.
 */
#include "items/chests/ChestController.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemSource.h"
#include "player/PlayerController.h"
#include "player/tools/PushableObject.h"
#include "tests/support/HubRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// A chest holding three stones whose world object is a pushable body.
class ChestControllerTest : public ::testing::Test {
protected:
    TestWorld world;
    HubRig rig{world};
    // Its initialiser registers a template with the world, so the world has to be declared before
    // it.
    std::shared_ptr<ItemData> stone = MakeStone();
    ChestController* chest = nullptr;
    engine::Object* bubble = nullptr;

    std::shared_ptr<ItemData> MakeStone() {
        // The name must match the item's instanceTemplate below, since that is how a world object
        // is found for the item. The body starts out kinematic, so one that has become dynamic
        // must have been pushed.
        world.runtime.RegisterTemplate("Test.Stone", [](engine::Object& root) {
            root.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
            root.AddComponent<PushableObject>();
        });
        auto item = std::make_shared<ItemData>();
        item->id = 3;
        item->name = "Stone";
        item->instanceTemplate = "Test.Stone";
        return item;
    }

    void SetUp() override {
        engine::Object& root = world.CreateObject("ListChest");
        chest = &root.AddComponent<ChestController>();
        chest->Chest = &root.CreateChild("Open");
        chest->ClosedChest = &root.CreateChild("Closed");
        bubble = &root.CreateChild("Bubble");
        bubble->SetActive(false);
        chest->dialogue = bubble;
        chest->dialogueObject = &bubble->CreateChild("Picture").AddComponent<engine::SpriteRenderer>();
        chest->dialogueOutDuration = 0.5f;
        chest->spawnPosition = {1.0f, 2.0f, 0.0f};
        // Three separate objects that all offer the same stone; the chest has one take for each.
        for (int i = 0; i < 3; ++i) {
            engine::Object& inside = root.CreateChild("Inside" + std::to_string(i));
            inside.AddComponent<ItemSource>().SetItem(stone);
            chest->ChestObjects.emplace_back(&inside);
        }
    }

    // Asks for the chest's own key, so the answer is about the chest's hold on the hero.
    bool Held() { return rig.hero->IsHeld(ChestController::HeroKey); }
};

TEST_F(ChestControllerTest, HandsOutEveryItemThenClosesAndFreesTheHero) {
    // Opens after 0.2 s; the 0.3 s stepped next get past that delay.
    chest->OpenChest(0.2f);
    world.StepSeconds(0.3f);
    EXPECT_TRUE(bubble->ActiveSelf());
    EXPECT_TRUE(Held());
    chest->OpenChest(0.0f); // ignored while showing
    for (int i = 0; i < 3; ++i) {
        chest->TakeObjectOutTheChest();
        world.StepFrames(1);
    }
    ASSERT_EQ(chest->spawnedObjects.size(), 3u);
    // Reads 2 after three drops, so it must not be taken for the size of spawnedObjects.
    EXPECT_EQ(chest->spawnCount, 2);
    EXPECT_TRUE(chest->ChestObjects.empty());
    EXPECT_EQ(chest->spawnedObjects[2]->transform.Position().x, 1.0f);
    EXPECT_EQ(chest->spawnedObjects[2]->layer, ChestController::DroppedLayer);
    EXPECT_TRUE(Held()); // the bubble is still closing
    // Longer than the 0.5 s the bubble takes to close. The hero is freed at the end of that time,
    // not at the last take.
    world.StepSeconds(0.6f);
    EXPECT_FALSE(bubble->ActiveSelf());
    EXPECT_FALSE(Held());
    EXPECT_TRUE(chest->ClosedChest->ActiveSelf());
    EXPECT_FALSE(chest->Chest->ActiveSelf());
    // About two seconds after the last drop, the stones have left the layer they were dropped on.
    world.StepSeconds(1.5f);
    EXPECT_EQ(chest->spawnedObjects[0]->layer, ChestController::SettledLayer);
    EXPECT_TRUE(chest->canShow);
    // An empty chest must not take hold of the hero, as there would be no last take to free him.
    chest->OpenChest(0.0f); // empty: nothing more
    world.StepSeconds(0.2f);
    EXPECT_FALSE(Held());
}

// The object pushed to make room is the one stopped again, not the one just dropped.
TEST_F(ChestControllerTest, ThePushedObjectIsTheOneStopped) {
    chest->OpenChest(0.0f);
    world.StepFrames(2);
    // Two takes with no frame between them: the second stone needs the place of the first, which
    // is made dynamic so that it can be pushed away.
    chest->TakeObjectOutTheChest();
    chest->TakeObjectOutTheChest();
    engine::Rigidbody2D* first = chest->spawnedObjects[0]->GetComponent<engine::Rigidbody2D>();
    engine::Rigidbody2D* second = chest->spawnedObjects[1]->GetComponent<engine::Rigidbody2D>();
    EXPECT_EQ(first->BodyType(), engine::RigidbodyType2D::Dynamic);
    // Time enough for the push to end. If the chest stopped the newest stone instead, the first
    // would still be dynamic here.
    world.StepSeconds(0.2f);
    EXPECT_EQ(first->BodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_EQ(second->BodyType(), engine::RigidbodyType2D::Kinematic);
}

TEST_F(ChestControllerTest, ASceneChangeMidBubbleFreesTheHero) {
    chest->OpenChest(0.0f);
    world.StepFrames(2);
    ASSERT_TRUE(Held());
    // Switching the chest off stands for the scene going away. The hold must end at once, with no
    // frame stepped, because a chest that is switched off gets no later chance to release the
    // hero.
    chest->GetObject().SetActive(false);
    EXPECT_FALSE(Held());
}

} // namespace
