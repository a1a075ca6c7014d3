/*
 * Enters the Raglan room and compares the sprite names of its three levers at the start, after the
 * red path is shown and after the blue one.
 */
#include "content/scenes/rooms/ScenesWalkInRooms.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "puzzles/rooms/raglan/RaglanPuzzleController.h"
#include "tests/content/PackRoadTest.h"
#include <gtest/gtest.h>

namespace {

class RaglanRoomLooksTest : public PackRoadTest {};

// The room's levers swing as one with the path they choose, and each shows it: pulled for the red
// path, standing again for the blue.
TEST_F(RaglanRoomLooksTest, TheLeversShowWhichWayTheyWerePulled) {
    hub->currentSaveFileIndex = 1;
    EnterScene(content::RaglanPuzzleScene, 0.5f);
    RaglanPuzzleController* room = world.runtime.FindObjectOfType<RaglanPuzzleController>();
    ASSERT_NE(room, nullptr);
    // Joins the names in a fixed order, each followed by a space, so one comparison covers all
    // three levers. If a lever is not found, the text names it instead, and the failed comparison
    // prints which one it was.
    auto looks = [&] {
        std::string shown;
        for (const char* lever : {"LeverStart", "LeverLeft", "LeverRight"}) {
            const engine::Object* object = world.runtime.Find(lever);
            if (!object) return std::string("missing ") + lever;
            shown += object->GetComponent<engine::SpriteRenderer>()->sprite->name + " ";
        }
        return shown;
    };
    EXPECT_EQ(looks(), "Lever.Up Lever.Up Lever.Up ");
    room->ShowRedPath();
    world.StepSeconds(0.5f);
    EXPECT_EQ(looks(), "Lever.Pulled Lever.Pulled Lever.Pulled ");
    room->ShowBluePath();
    world.StepSeconds(0.5f);
    EXPECT_EQ(looks(), "Lever.Up Lever.Up Lever.Up ");
}

} // namespace
