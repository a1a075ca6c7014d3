/*
 * Exercises the pool that hands out prebuilt sound objects. An object's active flag tells whether
 * it is taken: GetObject(true) activates the lowest inactive copy, and deactivating a copy gives
 * it back. When none is free, slot 0 is handed out again while still in use.
 */
#include "tests/foundation/audio/SoundRig.h"
#include <gtest/gtest.h>

using engine::LogLevel;

TEST(MusicPoolTest, MakesItsCopiesOnceAsInactiveChildren) {
    SoundRig rig(4);
    ASSERT_EQ(rig.pool->PooledObjects().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(rig.Slot(i).ActiveSelf());
        EXPECT_EQ(rig.Slot(i).Parent(), &rig.pool->GetObject());
    }
    // A second call must add nothing; counting the children as well catches copies created but
    // left out of the list.
    rig.pool->InitializePool();
    EXPECT_EQ(rig.pool->PooledObjects().size(), 4u);
    EXPECT_EQ(rig.pool->GetObject().transform.Children().size(), 4u);
}

TEST(MusicPoolTest, HandsOutTheLowestFreeSlotFirst) {
    SoundRig rig(3);
    engine::Object* first = rig.pool->GetObject(true);
    engine::Object* second = rig.pool->GetObject(true);
    EXPECT_EQ(first, &rig.Slot(0));
    EXPECT_EQ(second, &rig.Slot(1));
    EXPECT_TRUE(first->ActiveInHierarchy());

    first->SetActive(false);
    EXPECT_EQ(rig.pool->GetObject(true), &rig.Slot(0));
    // Slot 1 is still out and slot 0 was just taken again, so 2 is next.
    EXPECT_EQ(rig.pool->GetObject(true), &rig.Slot(2));
}

TEST(MusicPoolTest, GivesSlotZeroStillActiveWhenEveryoneIsBusy) {
    SoundRig rig(2);
    rig.pool->GetObject(true);
    rig.pool->GetObject(true);
    engine::Object* taken = rig.pool->GetObject(true);
    EXPECT_EQ(taken, &rig.Slot(0));
    EXPECT_TRUE(taken->ActiveSelf());
    EXPECT_EQ(rig.pool->GetObject<AudioSourceController>(true),
              rig.Slot(0).GetComponent<AudioSourceController>());
}

TEST(MusicPoolTest, WarnsWhenSlotZeroIsGoneAndEveryoneElseIsBusy) {
    SoundRig rig(2);
    engine::Object& slotZero = rig.Slot(0);
    engine::Object& slotOne = rig.Slot(1);
    // Activated directly, without GetObject, which is enough to make the slot count as busy.
    slotOne.SetActive(true);
    rig.world.runtime.Destroy(slotZero);
    rig.world.StepFrames(1);

    EXPECT_EQ(rig.pool->GetObject(true), nullptr);
    EXPECT_TRUE(rig.world.log.Contains(LogLevel::Warning, "Not enough objects in pool"));
}

TEST(MusicPoolTest, SkipsACopyDestroyedFromOutside) {
    SoundRig rig(2);
    rig.world.runtime.Destroy(rig.Slot(0));
    rig.world.StepFrames(1);
    // A destroyed copy keeps its place in the list, so the survivor is still found at index 1.
    EXPECT_EQ(rig.pool->GetObject(true), rig.pool->PooledObjects()[1].Get());
}

TEST(MusicPoolTest, AnUnknownTemplateLeavesAnEmptyPool) {
    TestWorld world;
    // Built by hand because SoundRig registers the template its pool asks for.
    world.runtime.BeginBuild(&world.TestScene());
    MusicPool& pool = world.runtime.CreateObject("Pool", &world.TestScene()).AddComponent<MusicPool>();
    pool.templateName = "Nowhere";
    pool.amount = 2;
    world.runtime.EndBuild();

    EXPECT_TRUE(pool.PooledObjects().empty());
    EXPECT_EQ(pool.GetObject(true), nullptr);
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "Nowhere"));
}
