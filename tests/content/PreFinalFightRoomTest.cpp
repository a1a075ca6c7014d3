#include "bosses/prefinal/PreFinalBattleController.h"
#include "bosses/prefinal/ZadDadClone.h"
#include "content/scenes/rooms/ScenesFinalBattle.h"
#include "content/scenes/rooms/ScenesPreFinalFight.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "foundation/save/SaveData.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "tests/content/PackRoadTest.h"
#include "tower/blocks/Door.h"
#include "tower/floors/TowerQuestRecords.h"
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

class PreFinalFightRoomTest : public PackRoadTest {
protected:
    PreFinalBattleController* EnterRoom() {
        hub->currentSaveFileIndex = 1;
        EnterScene(content::PreFinalBattleScene, 0.5f);
        StartPlay();
        return world.runtime.FindObjectOfType<PreFinalBattleController>();
    }
    engine::Object* Find(const char* name) { return world.runtime.Find(name); }
    bool Shown(const char* name) {
        engine::Object* object = Find(name);
        return object && object->ActiveInHierarchy();
    }
    void StandAt(engine::Vector3 at) {
        hero->GetObject().transform.SetPosition(at);
        world.StepSeconds(0.2f);
    }
    static float Apart(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

// The father's room holds the fight, wired as the room is laid out: Zad restarts where the mini
// fight's door sets him down, the shadow has a spare path, every row has its fire, every clone can
// fire, and the talk waits behind the shut far door until the fight is won.
TEST_F(PreFinalFightRoomTest, TheFathersRoomHoldsTheFightBeforeHisTalk) {
    PreFinalBattleController* fight = EnterRoom();
    ASSERT_NE(fight, nullptr) << "the father's room runs no fight";
    engine::Object* arrival = Find("DoorToFinalStage");
    ASSERT_NE(arrival, nullptr);
    ASSERT_GT(arrival->transform.ChildCount(), 0);
    EXPECT_LT(Apart(arrival->transform.GetChild(0)->Position(), fight->heroRestart), 0.05f);
    EXPECT_GE(fight->pathsShadow.size(), 3u);
    for (const engine::Ref<WayPoint>& path : fight->pathsShadow) {
        ASSERT_TRUE(path);
        EXPECT_FALSE(path->waypoints.empty());
        EXPECT_TRUE(path->target);
    }
    EXPECT_EQ(fight->tilesFireWarning.size(), 4u);
    EXPECT_EQ(fight->fireObjs.size(), fight->tilesFireWarning.size());
    EXPECT_FALSE(fight->lasers.empty());
    ASSERT_FALSE(fight->zadDadClones.empty());
    for (const engine::Ref<NPCController>& clone : fight->zadDadClones) {
        ASSERT_TRUE(clone);
        const ZadDadClone* figure = clone->GetComponent<ZadDadClone>();
        ASSERT_NE(figure, nullptr) << clone->GetObject().name;
        EXPECT_TRUE(figure->particlesShootLaser) << clone->GetObject().name;
    }
    ASSERT_TRUE(fight->door);
    EXPECT_TRUE(fight->door->doorObject && fight->door->doorObject->ActiveSelf())
        << "the far door stands open";
    EXPECT_TRUE(fight->zadDad && fight->zadDad->GetObject().ActiveInHierarchy());
    EXPECT_TRUE(Shown("FightTrigger"));
    EXPECT_FALSE(Shown("ZadDad")) << "the father's talk shows before the fight is won";
    EXPECT_FALSE(Shown("FatherApproach"));
    EXPECT_FALSE(world.log.Contains("needs at least three shadow paths"));
}

// A hit sets the fight back: Zad stands at the arrival, free to move, the fight's trigger is there
// again, and the save loses nothing and gains no win. Each hazard of the room gives that hit.
TEST_F(PreFinalFightRoomTest, AHitFromAnyHazardSetsZadBackFreeAndTheSaveKeepsItsRecords) {
    TowerQuestRecords::AppendIfMissing(SaveData::current().Dungeonquest,
                                       TowerQuestSaveData{.ID = 78, .QuestName = "MiniFight"});
    TowerQuestRecords::MarkDone(SaveData::current().Dungeonquest, 78);
    PreFinalBattleController* fight = EnterRoom();
    ASSERT_NE(fight, nullptr);
    for (const char* hazard : {"fire row", "laser"}) {
        SCOPED_TRACE(hazard);
        world.log.Clear();
        StandAt(content::PreFinalHeroRestart + engine::Vector3{0.0f, -1.4f, 0.0f});
        ASSERT_TRUE(world.log.Contains("Pre-final battle: the fight begins"));
        EXPECT_FALSE(Shown("FightTrigger"));
        EXPECT_FALSE(Shown("DoorwaySpot")) << "the way back stays open behind the shut barrier";
        // The hazard lit where Zad stands, as the phases light it.
        engine::Object* lit =
            std::string(hazard) == "laser" ? fight->lasers.front().Get() : fight->fireObjs[1].Get();
        ASSERT_NE(lit, nullptr);
        lit->SetActive(true);
        StandAt(std::string(hazard) == "laser"
                    ? lit->transform.Position() + engine::Vector3{0.0f, -0.8f, 0.0f}
                    : lit->transform.Position());
        EXPECT_TRUE(world.log.Contains("Pre-final battle: Zad is hit, the fight starts again"));
        EXPECT_TRUE(hero->IsHeld(PreFinalBattleController::HoldKey));
        world.StepSeconds(6.0f);
        EXPECT_FALSE(hero->IsHeld(PreFinalBattleController::HoldKey));
        EXPECT_LT(Apart(hero->GetObject().transform.Position(), content::PreFinalHeroRestart), 0.1f);
        EXPECT_FALSE(lit->ActiveSelf());
        EXPECT_TRUE(Shown("FightTrigger"));
        EXPECT_TRUE(Shown("DoorwaySpot"));
        EXPECT_TRUE(fight->zadDad && fight->zadDad->GetObject().ActiveInHierarchy());
    }
    const TowerQuestRecords::List& records = SaveData::current().Dungeonquest;
    EXPECT_TRUE(TowerQuestRecords::IsDone(records, 78));
    EXPECT_FALSE(TowerQuestRecords::IsItemTaken(records, content::PreFinalFightRoomIndex));
}

// On a visit after the win the room stands open: no father to fight, no trigger, no barrier, the
// far door open, and the father waits in the south hall for his talk, unless the final battle is won
// too (chapter 6), when he is gone from the room.
TEST_F(PreFinalFightRoomTest, AWonFightLeavesTheRoomOpenOnTheWayToTheTalk) {
    TowerQuestRecords::AppendIfMissing(
        SaveData::current().Dungeonquest,
        TowerQuestSaveData{.ID = content::PreFinalFightRoomIndex, .QuestName = "PreFinalBattle"});
    TowerQuestRecords::MarkItemTaken(SaveData::current().Dungeonquest, content::PreFinalFightRoomIndex);
    for (int chapter : {5, 6}) {
        SCOPED_TRACE(chapter);
        SaveData::current().currentChapter = chapter;
        world.log.Clear();
        PreFinalBattleController* fight = EnterRoom();
        ASSERT_NE(fight, nullptr);
        EXPECT_TRUE(world.log.Contains("Pre-final battle: the room was won before, it stands open"));
        EXPECT_FALSE(fight->zadDad && fight->zadDad->GetObject().ActiveInHierarchy());
        EXPECT_FALSE(Shown("FightTrigger"));
        EXPECT_FALSE(Shown("DivideRoom"));
        ASSERT_TRUE(fight->door);
        EXPECT_FALSE(fight->door->doorObject && fight->door->doorObject->ActiveSelf());
        EXPECT_EQ(Shown("ZadDad"), chapter == 5);
        EXPECT_EQ(Shown("FatherApproach"), chapter == 5);
        // A laser left lit, as the sweep leaves its first one, sets nothing back in a won room.
        engine::Object* laser = fight->lasers.front().Get();
        ASSERT_NE(laser, nullptr);
        laser->SetActive(true);
        StandAt(laser->transform.Position() + engine::Vector3{0.0f, -0.8f, 0.0f});
        world.StepSeconds(6.0f);
        EXPECT_FALSE(world.log.Contains("Zad is hit"));
        EXPECT_FALSE(fight->zadDad && fight->zadDad->GetObject().ActiveInHierarchy());
        EXPECT_FALSE(Shown("FightTrigger"));
    }
}

} // namespace
