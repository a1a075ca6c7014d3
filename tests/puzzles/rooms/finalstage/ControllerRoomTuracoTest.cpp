/*
 * Plays the bird room from opening its board to the mirror reveal, and also its path switch and
 * its two falls. SetUp wires the room with plain objects whose active state the tests read, so no
 * board has to be played: FinishPuzzle is called directly. That call hides the board, the bird and
 * the pedestal's interactable, holds the hero, and after 2 s shows the mirror, which fades in
 * before it becomes passable. The falls are separate from this and move the hero at once, with a
 * puff and a sound.
 */
#include "puzzles/rooms/finalstage/ControllerRoomTuraco.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzles/rooms/finalstage/TeleportFloorMinidungeon.h"
#include "tests/tower/TowerRig.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// The bird room with its board, bird, pedestal interactable, paths, a mirror of two renderers and
// a puff template the test counts.
class ControllerRoomTuracoTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<TestWorld>(1.0f / 60.0f);
        // The template must be known to the runtime under the same name that templateSmoke is
        // given below. The callback names the new object, and Puffs finds it by that name.
        world->runtime.RegisterTemplate("Puff", [](engine::Object& puff) { puff.name = "Puff"; });
        rig = std::make_unique<TowerRig>(*world, [this](TowerRig& r) {
            room = &r.CreateObject("BirdRoom").AddComponent<ControllerRoomTuraco>();
            board = Made(r, "Board", false);
            bird = Made(r, "Bird", true);
            interactable = Made(r, "PedestalFront", true);
            locked = Made(r, "PathLocked", true);
            unlocked = Made(r, "PathUnlocked", false);
            mirror = Made(r, "Mirror", false);
            // Placed away from the origin so the test can tell that the camera was moved to the
            // mirror: x has to become 4.
            mirror->transform.SetPosition({4.0f, 3.5f, 0.0f});
            passage = Made(r, "Passage", false);
            camera = Made(r, "MirrorCamera", false);
            room->puzzle = engine::Ref<engine::Object>(board);
            room->turaco = engine::Ref<engine::Object>(bird);
            room->interactionSourcePedestal = engine::Ref<engine::Object>(interactable);
            room->pathLocked = engine::Ref<engine::Object>(locked);
            room->pathUnlocked = engine::Ref<engine::Object>(unlocked);
            room->mirror = engine::Ref<engine::Object>(mirror);
            room->mirrorCollider = engine::Ref<engine::Object>(passage);
            room->mirrorHighlightCam = engine::Ref<engine::Object>(camera);
            for (int i = 0; i < 2; ++i) {
                engine::SpriteRenderer& look =
                    mirror->CreateChild("Look").AddComponent<engine::SpriteRenderer>();
                look.color.a = 0.0f;
                room->mirrorSpriteRenderers.emplace_back(&look);
            }
            lit = &r.CreateObject("Lit").AddComponent<engine::SpriteRenderer>();
            // Starts transparent; the reveal test expects it to be fully opaque before the mirror
            // appears.
            lit->color.a = 0.0f;
            room->PedestalComplete = engine::Ref<engine::SpriteRenderer>(lit);
            room->templateSmoke = "Puff";
            // These points have no depth, so the depth the hero ends at comes from the room's code
            // and not from the data.
            room->posToResetZadLeft = {-6.0f, -2.0f};
            room->posToResetZadRight = {7.0f, -3.0f};
        });
        world->StepFrames(1);
    }
    // Creates an object and sets its starting state in one step, so that the list in SetUp reads
    // as the room's look before the puzzle.
    static engine::Object* Made(TowerRig& r, const std::string& name, bool shown) {
        engine::Object* object = &r.CreateObject(name);
        object->SetActive(shown);
        return object;
    }
    // Counts the puffs that exist at this moment in the whole world; earlier ones may still be
    // there, so callers compare with a count taken before.
    int Puffs() const {
        int count = 0;
        for (engine::Object* object : world->runtime.AllObjects(true))
            count += object->name == "Puff" ? 1 : 0;
        return count;
    }

    std::unique_ptr<TestWorld> world;
    std::unique_ptr<TowerRig> rig;
    ControllerRoomTuraco* room = nullptr;
    engine::Object* board = nullptr;
    engine::Object* bird = nullptr;
    engine::Object* interactable = nullptr;
    engine::Object* locked = nullptr;
    engine::Object* unlocked = nullptr;
    engine::Object* mirror = nullptr;
    engine::Object* passage = nullptr;
    engine::Object* camera = nullptr;
    engine::SpriteRenderer* lit = nullptr;
};

TEST_F(ControllerRoomTuracoTest, TheBirdHomeRevealsTheMirrorHoldingZadUntilItIsPassable) {
    room->OpenPuzzle();
    ASSERT_TRUE(board->ActiveSelf());
    room->FinishPuzzle();
    EXPECT_FALSE(board->ActiveSelf()) << "the window closes";
    EXPECT_FALSE(bird->ActiveSelf());
    EXPECT_FALSE(interactable->ActiveSelf()) << "a solved board is not opened again";
    EXPECT_TRUE(rig->Holds("controllerroomturaco"));
    // Just short of the 2 s delay. The step of 0.2 s further down crosses it, which pins the
    // mirror's appearance between 1.9 s and 2.1 s.
    world->StepSeconds(1.9f);
    EXPECT_FALSE(mirror->ActiveSelf()) << "the mirror comes after 2 s";
    EXPECT_GE(lit->color.a, 1.0f);
    world->StepSeconds(0.2f);
    EXPECT_TRUE(mirror->ActiveSelf());
    EXPECT_TRUE(camera->ActiveSelf());
    // The camera takes the mirror's x but keeps its own fixed depth, since at the mirror's depth
    // of 0 it would not match the constant.
    EXPECT_FLOAT_EQ(camera->transform.Position().x, 4.0f);
    EXPECT_FLOAT_EQ(camera->transform.Position().z, ControllerRoomTuraco::MirrorCameraDepth);
    EXPECT_FALSE(passage->ActiveSelf()) << "not passable while it fades in";
    world->StepSeconds(1.5f); // about 84 frames of two renderers
    EXPECT_TRUE(passage->ActiveSelf());
    EXPECT_GE(room->LerpAmount(), 1.0f);
    // The hold outlasts the fade: the passage opens first, and the camera and the hold go within
    // about 2.3 s after that.
    world->StepSeconds(2.1f);
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_FALSE(rig->Holds("controllerroomturaco"));
}

// The fade's amount is never reset: a second reveal finds the mirror shown and goes straight on.
TEST_F(ControllerRoomTuracoTest, ASecondRevealSkipsTheFade) {
    room->FinishPuzzle();
    // Enough for the whole first reveal, which the test above shows to be over by 5.7 s.
    world->StepSeconds(6.0f);
    // Hidden by hand, so that seeing it active again proves the second reveal got as far as
    // opening the passage.
    passage->SetActive(false);
    room->FinishPuzzle();
    // The 2 s delay still applies, which leaves 0.05 s, or 3 frames. A fade from zero with two
    // renderers would need 84, so the passage can be open only if the fade is skipped.
    world->StepSeconds(2.05f);
    EXPECT_TRUE(passage->ActiveSelf());
}

TEST_F(ControllerRoomTuracoTest, UnlockingThePathSwapsItsTwoLooks) {
    room->UnlockPath();
    EXPECT_FALSE(locked->ActiveSelf());
    EXPECT_TRUE(unlocked->ActiveSelf());
}

TEST_F(ControllerRoomTuracoTest, AFallSendsZadToThatSidesPointOnTheGroundInAPuff) {
    struct Case {
        std::string behaviour;
        bool left; // a flag, not a member pointer, which the sanitizer build misreads
        float x;
        float y;
    };
    const Case cases[] = {
        {"the left fall", true, -6.0f, -2.0f},
        {"the right fall", false, 7.0f, -3.0f},
    };
    for (const Case& c : cases) {
        // Both counts are taken anew for each case, because the second fall runs in the same world
        // and finds the puff and the sound of the first.
        const int puffs = Puffs();
        const int sounds = rig->Played(TeleportFloorMinidungeon::PlateSound);
        // Depth 2 and a running roll are set up again for each fall, so that the checks for depth
        // 0 and for the ended roll see a real change.
        rig->hero->GetObject().transform.SetPosition({0.0f, 0.0f, 2.0f});
        rig->hero->isRolling = true;
        if (c.left)
            room->ResetPlayerLeft();
        else
            room->ResetPlayerRight();
        const engine::Vector3 at = rig->hero->GetObject().transform.Position();
        EXPECT_FLOAT_EQ(at.x, c.x) << c.behaviour;
        EXPECT_FLOAT_EQ(at.y, c.y) << c.behaviour;
        EXPECT_FLOAT_EQ(at.z, 0.0f) << c.behaviour;
        EXPECT_FALSE(rig->hero->isRolling) << c.behaviour;
        EXPECT_EQ(Puffs(), puffs + 1) << c.behaviour;
        EXPECT_EQ(rig->Played(TeleportFloorMinidungeon::PlateSound), sounds + 1) << c.behaviour;
    }
    // The teleport plate logs this text when it moves the hero. The falls share the plate's sound
    // but must not leave its log line.
    EXPECT_FALSE(world->log.Contains("Teleport to")) << "a fall writes no teleport line";
}

TEST_F(ControllerRoomTuracoTest, TheRoomGoingMidRevealReleasesZad) {
    room->FinishPuzzle();
    // The mirror appears at 2 s and needs about 1.4 s to fade in, so 2.5 s lies in the middle of
    // the fade.
    world->StepSeconds(2.5f);
    ASSERT_TRUE(rig->Holds("controllerroomturaco"));
    // No frame is stepped before the checks: the release has to happen while the room is being
    // switched off, as its own updates may not run afterwards.
    room->GetObject().SetActive(false);
    EXPECT_FALSE(rig->Holds("controllerroomturaco"));
    EXPECT_FALSE(camera->ActiveSelf());
}

// A mirror authored without renderers has nothing to fade: it is shown passable at once rather than
// holding Zad for a fade that never ends.
TEST_F(ControllerRoomTuracoTest, AMirrorWithoutRenderersIsPassableAndLetsZadGo) {
    // Emptied after the room has started, which works because the renderers are looked at when the
    // reveal runs.
    room->mirrorSpriteRenderers.clear();
    room->FinishPuzzle();
    world->StepSeconds(2.1f);
    EXPECT_TRUE(passage->ActiveSelf());
    world->StepSeconds(2.1f);
    EXPECT_FALSE(rig->Holds("controllerroomturaco"));
}

} // namespace
