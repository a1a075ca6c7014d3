/*
 * Checks when the guide's track at the tower door plays, from a table of save states. Each case
 * builds its save first, then enters the scene, sets the hero on the trigger and reads whether the
 * track's object became active. The same world serves all the cases, so the save is replaced
 * before each one.
 */
#include "cinematics/cutscenes/CoronyaCutscenController.h"
#include "content/scenes/tower/ScenesTower0.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "tests/content/PackRoadTest.h"
#include <gtest/gtest.h>

namespace {

class Tower0DoorTrackTest : public PackRoadTest {
protected:
    // Zad stepped into the open door's trigger; whether the guide's track then plays.
    bool TrackPlaysOnTheDoor() {
        EnterScene(content::Tower0Scene, 0.5f);
        StartPlay();
        engine::Object* trigger = world.runtime.Find("CoronyaDoorTrigger");
        const auto tracks = world.runtime.FindObjectsOfType<CoronyaCutscenController>(true);
        // Fatal assertions need a void function, so this one records the failures and then leaves
        // by the plain check below before a missing object is used.
        EXPECT_EQ(tracks.size(), 1u);
        EXPECT_NE(trigger, nullptr);
        if (!trigger || tracks.size() != 1) return false;
        engine::Object* track = &tracks.front()->GetObject();
        hero->GetObject().transform.SetPosition(trigger->transform.Position());
        world.StepSeconds(0.3f);
        return track->ActiveSelf();
    }

    static void EyeFound() {
        TowerQuestSaveData eye;
        eye.ID = 80; // the hall's own record
        eye.QuestName = "TowerEntrance";
        eye.ItemColected = 1;
        SaveData::current().Dungeonquest.push_back(eye);
    }
};

} // namespace

TEST_F(Tower0DoorTrackTest, TheGuidesTrackWaitsForTheEyeAndPlaysOnceForAShutHouse) {
    struct Case {
        const char* what;
        bool eyeFound;
        int houseUnlocked;
        bool plays;
    };
    const Case cases[] = {
        {"the eye found, the house shut", true, 0, true},
        {"the eye not yet found: the door is still shut", false, 0, false},
        {"the house already unlocked: nothing left to give", true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from an empty save, or the eye record pushed by the first case would still be
        // there in the second.
        SaveData::current() = SaveData{};
        if (c.eyeFound) EyeFound();
        SaveData::current().zadHouseUnlocked = c.houseUnlocked;
        EXPECT_EQ(TrackPlaysOnTheDoor(), c.plays);
        // Held for the track only: a track that does not play leaves Zad free.
        EXPECT_EQ(hero->IsHeld("coronyadoortrack"), c.plays);
    }
}
