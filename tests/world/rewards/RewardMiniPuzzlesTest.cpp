/*
 * Plays the small reward puzzles in a simulated world: a song spot, ordered levers, an offering, a
 * plant to water and a cave of torches. Make builds a spot switched off so that a test can fill
 * its fields, Start switches it on, and the test then raises the events a player would cause and
 * steps time past the payment. Checks go to the save record, the scene objects and the hold on the
 * hero. Unload followed by another Make with the same id imitates a scene reload, with the current
 * SaveData carrying the spot's state over.
 */
#include "foundation/tween/Toggle.h"
#include "player/tools/WateringCanSkill.h"
#include "quests/give/NPCInteractionWindow.h"
#include "quests/story/PlatypusCutscene.h"
#include "screens/reward/QuestRewardSceneContoller.h"
#include "tests/world/blockers/BlockerRig.h"
#include "world/rewards/LakesSongReward.h"
#include "world/rewards/LeversOrderQuest.h"
#include "world/rewards/OfferingController.h"
#include "world/rewards/TorchesCaves.h"
#include "world/rewards/WateringPlantReward.h"
#include <gtest/gtest.h>

namespace {

// opened, closed and item belong to the latest Make. A second Make overwrites them, so the earlier
// spot has to be unloaded first or its objects stay in the world.
class RewardMiniPuzzlesTest : public ::testing::Test {
protected:
    TestWorld world{1.0f / 20.0f};
    BlockerRig rig{world};
    PlayerController& hero = *rig.hero;
    engine::Object* opened = nullptr; // switched on by a payment
    engine::Object* closed = nullptr; // switched off by a payment
    engine::Object* item = nullptr;   // the reward lying in the world

    // The current save is static and outlives the fixture; without this a paid record such as
    // "lake" could reach the next test.
    void TearDown() override { SaveData::current(nullptr); }

    // The spot's scene objects as a fresh load of its scene shows them.
    template <class Spot> Spot& Make(const std::string& id) {
        engine::Object& object = world.CreateObject(id);
        object.SetActive(false);
        Spot& spot = object.AddComponent<Spot>();
        spot.id = id;
        opened = &world.CreateObject("Opened");
        opened->SetActive(false);
        closed = &world.CreateObject("Closed");
        item = &world.CreateObject("Reward");
        item->SetActive(false);
        spot.objsToEnable.emplace_back(opened);
        spot.objsToDisable.emplace_back(closed);
        spot.itemToGive = item;
        return spot;
    }
    template <class Spot> Spot& Start(Spot& spot) {
        spot.GetObject().SetActive(true);
        world.StepFrames(1);
        return spot;
    }
    // Destroys the spot together with its three scene objects and gives the runtime a frame to
    // carry it out. The spot's reference and the three pointers are dead afterwards, while the
    // save record stays for the next Make.
    void Unload(engine::Component& spot) {
        for (engine::Object* object : {&spot.GetObject(), opened, closed, item})
            world.runtime.Destroy(*object);
        world.StepFrames(1);
    }
    int Records(const std::string& id) const {
        int count = 0;
        for (const ChestSaveData& record : SaveData::current().ChestSaveData)
            count += record.id == id ? 1 : 0;
        return count;
    }
    // Returns the first match, or a default record for an unknown id, so a missing record can look
    // like an unpaid one; Records tells them apart. Read the reference before more records are
    // added to the list.
    const ChestSaveData& Record(const std::string& id) const {
        for (const ChestSaveData& record : SaveData::current().ChestSaveData)
            if (record.id == id) return record;
        static const ChestSaveData none;
        return none;
    }
    bool PaidSceneShown() const { return opened->ActiveSelf() && !closed->ActiveSelf(); }
};

TEST_F(RewardMiniPuzzlesTest, LakeSpotPaysOnlyForItsSongInsideItsArea) {
    LakesSongReward& lake = Start(Make<LakesSongReward>("lake_rain"));
    EXPECT_EQ(Records("lake_rain"), 1);
    rig.composer->RaiseWeatherEvent(Enums::TypeOgSong::Rain);
    rig.hub->eventAfterVideoWeatherPlays.Invoke(0);
    world.StepSeconds(1.0f);
    EXPECT_FALSE(hero.IsHeld(LakesSongReward::HeroKey)) << "played outside the area";
    EXPECT_FALSE(lake.IsPaying());

    lake.OnPlayerEnter();
    rig.composer->RaiseWeatherEvent(Enums::TypeOgSong::Windy);
    rig.hub->eventAfterVideoWeatherPlays.Invoke(static_cast<int>(Enums::TypeOgSong::Windy));
    world.StepSeconds(1.0f);
    EXPECT_FALSE(hero.IsHeld(LakesSongReward::HeroKey)) << "another song does nothing here";
    EXPECT_FALSE(lake.IsPaying());

    rig.hub->eventAfterVideoWeatherPlays.Invoke(0); // the composer listens after the spot, so it hears first
    rig.composer->RaiseWeatherEvent(Enums::TypeOgSong::Rain);
    EXPECT_TRUE(hero.IsHeld(LakesSongReward::HeroKey));
    // The two steps bracket the save: at 7.9 s the record is still unpaid, at 8.1 s it is paid and
    // the item is out. The hero stays held beyond that and is free by 10.7 s.
    world.StepSeconds(7.9f);
    EXPECT_EQ(Record("lake_rain").hasBeenOpened, 0);
    world.StepSeconds(0.2f);
    EXPECT_EQ(Record("lake_rain").hasBeenOpened, 1);
    EXPECT_TRUE(PaidSceneShown());
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_TRUE(hero.IsHeld(LakesSongReward::HeroKey)) << "saved before the hero goes";
    world.StepSeconds(2.6f);
    EXPECT_FALSE(hero.IsHeld(LakesSongReward::HeroKey));
}

TEST_F(RewardMiniPuzzlesTest, PaidSpotShowsItsItemAgainUntilPickedUp) {
    LakesSongReward& lake = Start(Make<LakesSongReward>("lake"));
    lake.OnPlayerEnter();
    rig.hub->eventAfterVideoWeatherPlays.Invoke(0);
    world.StepSeconds(11.0f);
    ASSERT_EQ(Record("lake").hasBeenOpened, 1);
    Unload(lake);

    // The objects are new, so the paid state has to come from the record. It says paid but not
    // collected, which puts the item out again until ItemCollected settles it for the third load.
    LakesSongReward& reloaded = Start(Make<LakesSongReward>("lake"));
    EXPECT_TRUE(PaidSceneShown());
    EXPECT_TRUE(item->ActiveSelf()) << "paid but not picked up";
    reloaded.ItemCollected();
    Unload(reloaded);

    Start(Make<LakesSongReward>("lake"));
    EXPECT_TRUE(PaidSceneShown());
    EXPECT_FALSE(item->ActiveSelf()) << "picked up: it stays hidden";
    EXPECT_EQ(Records("lake"), 1);
}

TEST_F(RewardMiniPuzzlesTest, LeversPayOnlyInTheirOrder) {
    struct Case {
        const char* name;
        std::vector<int> pulls;
        bool pays;
        int indexAfter;
    };
    // The order set below is 2, 0, 1. Pulls 2, 1 match at index 0 and miss at index 1, so the
    // index returns to 0. Pulls 0, 2, 0, 1 miss at once, then match three times and leave the
    // index at 3.
    const Case cases[] = {
        {"right order", {2, 0, 1}, true, 3},
        {"wrong second pull resets", {2, 1}, false, 0},
        {"a reset starts over", {0, 2, 0, 1}, true, 3},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A separate id gives each case its own record. With a shared one, the later cases would
        // start from the payment made by the first.
        const std::string id = "levers" + std::to_string(n++);
        LeversOrderQuest& quest = Make<LeversOrderQuest>(id);
        quest.rightCombination = {2, 0, 1};
        std::vector<Toggle*> toggles;
        for (int i = 0; i < 3; ++i) {
            engine::Object& lever = quest.GetObject().CreateChild("Lever" + std::to_string(i));
            toggles.push_back(&lever.AddComponent<Toggle>());
            toggles.back()->initialState = Enums::OnOffStates::Off;
            // levers and interactionSourceLevers are parallel lists: a pull number indexes both,
            // and the same number is compared with rightCombination.
            quest.levers.emplace_back(toggles.back());
            engine::Object& source = lever.CreateChild("Source");
            quest.interactionSourceLevers.emplace_back(&source);
        }
        engine::Object& camera = quest.GetObject().CreateChild("Faro");
        camera.SetActive(false);
        quest.cameraHighlightFaro = &camera;
        PlatypusCutscene& rescue = quest.GetObject().CreateChild("Rescue").AddComponent<PlatypusCutscene>();
        quest.platypusCutscene = &rescue;
        int completed = 0;
        quest.eventWhenCompleted.AddListener([&] { ++completed; });
        Start(quest);
        for (int pull : c.pulls) {
            // Lever on and source off come before AddToCombination. A wrong pull resets the levers
            // inside that call, and turning the lever on afterwards would undo the reset.
            toggles[static_cast<std::size_t>(pull)]->TurnOn(); // the lever's own interaction
            quest.interactionSourceLevers[static_cast<std::size_t>(pull)]->SetActive(false);
            quest.AddToCombination(pull);
        }
        EXPECT_EQ(quest.currentIndex, c.indexAfter);
        EXPECT_EQ(quest.IsPaying(), c.pays);
        if (!c.pays) {
            for (Toggle* toggle : toggles)
                EXPECT_EQ(toggle->currentState, Enums::OnOffStates::Off)
                    << "the lever just pulled goes off too";
            for (const auto& source : quest.interactionSourceLevers)
                EXPECT_TRUE(source->ActiveSelf());
        }
        // 5.5 s falls inside the camera highlight. Another 5.4 s bring the total to 10.9 s, past
        // the end of the payment, when the hero must be free. The unpaid case waits just as long,
        // to show that nothing starts late.
        world.StepSeconds(5.5f);
        EXPECT_EQ(camera.ActiveSelf(), c.pays) << "the highlight camera runs 3 s into the payment";
        world.StepSeconds(5.4f);
        EXPECT_EQ(completed, c.pays ? 1 : 0);
        EXPECT_EQ(Record(id).hasBeenOpened, c.pays ? 1 : 0);
        EXPECT_EQ(rescue.beachPartStarted, c.pays);
        EXPECT_FALSE(hero.IsHeld(LeversOrderQuest::HeroKey));
        if (c.pays) {
            // 2 is the first number of the order, so this pull would begin a new run if the index
            // went back to 0 after completion.
            quest.AddToCombination(2);
            EXPECT_FALSE(quest.IsPaying()) << "pulls after the order is complete count for nothing";
        }
        Unload(quest);
    }
}

TEST_F(RewardMiniPuzzlesTest, PaidLeversRaiseTheirCompletionAtTheNextLoad) {
    SaveData::current().ChestSaveData.push_back({"levers", 1, 1});
    LeversOrderQuest& quest = Make<LeversOrderQuest>("levers");
    int completed = 0;
    // The event is raised during the first frame, so the listener has to be added before Start or
    // it would miss it. The order, the levers and the cutscene stay unset: a paid quest reaches
    // its completion event without them.
    quest.eventWhenCompleted.AddListener([&] { ++completed; });
    Start(quest);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(item->ActiveSelf());
}

class OfferingTest : public RewardMiniPuzzlesTest {
protected:
    std::shared_ptr<ItemData> asked = BlockerRig::Item(40);
    std::shared_ptr<ItemData> other = BlockerRig::Item(41);
    NPCInteractionWindow* window = nullptr;

    void SetUp() override {
        window = &world.CreateObject("GiveItemWindow").AddComponent<NPCInteractionWindow>();
        rig.hub->npcInteractionWindow = window;
        // Order decides the window's cells: other lands in cell 0 and asked in cell 1, the numbers
        // the tests pass to SelectCell.
        rig.Carry(other);
        rig.Carry(asked);
    }
    OfferingController& Offering() {
        OfferingController& spot = Make<OfferingController>("offering");
        spot.itemToComplete = asked;
        return Start(spot);
    }
};

TEST_F(OfferingTest, WrongItemIsDeniedAndTheWindowStaysOpen) {
    OfferingController& spot = Offering();
    spot.TryGiveItem();
    EXPECT_TRUE(hero.IsHeld(OfferingController::HeroKey));
    window->SelectCell(0);
    window->ConfirmItem();
    EXPECT_EQ(rig.hours.Played(OfferingController::DenySound), 1);
    EXPECT_TRUE(window->isItOpen);
    EXPECT_FALSE(spot.IsPaying());
    // Spot and window hold the hero under separate keys, so closing has to release both and hand
    // the input back to "Player".
    window->CloseWindow();
    EXPECT_FALSE(hero.IsHeld(OfferingController::HeroKey)) << "closing the window frees the hero";
    EXPECT_FALSE(hero.IsHeld(NPCInteractionWindow::HeroKey));
    EXPECT_EQ(hero.playerInputID, "Player");
}

TEST_F(OfferingTest, AskedItemIsTakenOnceAndPaysOnce) {
    OfferingController& spot = Offering();
    spot.TryGiveItem();
    window->SelectCell(1);
    window->ConfirmItem();
    window->ConfirmItem(); // a second confirm while the screen covers
    EXPECT_TRUE(spot.IsPaying());
    // By 3.1 s the item is taken, the record written and the window closed, yet the hero is held;
    // the 2.6 s after that cover the celebration.
    world.StepSeconds(3.1f);
    EXPECT_FALSE(rig.rig.bag->ContainsItemData(asked.get()));
    EXPECT_TRUE(rig.rig.bag->ContainsItemData(other.get()));
    EXPECT_EQ(Record("offering").hasBeenOpened, 1);
    EXPECT_FALSE(window->isItOpen);
    EXPECT_TRUE(hero.IsHeld(OfferingController::HeroKey)) << "held again for the celebration";
    EXPECT_TRUE(PaidSceneShown());
    world.StepSeconds(2.6f);
    EXPECT_FALSE(hero.IsHeld(OfferingController::HeroKey));
    EXPECT_TRUE(hero.allowOpenUI());
}

TEST_F(RewardMiniPuzzlesTest, WateringThePlantPaysAndTheCanIsOnlyLentInTheArea) {
    WateringCanSkill& can = rig.rig.object->AddComponent<WateringCanSkill>();
    can.WaterCanVisual = "HeldTool";
    hero.wateringcanSkill = &can;
    WateringPlantReward& plant = Make<WateringPlantReward>("plant");
    plant.wateringCanSprite = std::make_shared<engine::Sprite>();
    Start(plant);
    plant.OnPlayerEnter();
    EXPECT_TRUE(can.WaterCanObject);
    EXPECT_TRUE(rig.rig.hint->ActiveSelf());
    plant.OnPlayerExit();
    EXPECT_FALSE(can.WaterCanObject);
    EXPECT_FALSE(rig.rig.hint->ActiveSelf());
    can.OnWateredPlantWithoutSpace.Invoke();
    EXPECT_FALSE(plant.IsPaying()) << "watering away from the plant";

    plant.OnPlayerEnter();
    can.StartWateringWithoutGridSpace();
    world.StepSeconds(8.0f);
    EXPECT_EQ(Record("plant").hasBeenOpened, 1);
    // The payment marks the item as collected too. Make assigns itemToGive even here, and without
    // this mark the reload could put it out, as the lake spot does.
    EXPECT_EQ(Record("plant").itemCollectedOptional, 1);
    EXPECT_TRUE(PaidSceneShown());
    EXPECT_FALSE(hero.IsHeld(WateringPlantReward::HeroKey));
    Unload(plant);
    Start(Make<WateringPlantReward>("plant"));
    EXPECT_TRUE(PaidSceneShown());
    EXPECT_FALSE(item->ActiveSelf()) << "the plant has no item to show";
}

class TorchesTest : public RewardMiniPuzzlesTest {
protected:
    std::vector<Toggle*> torches;
    engine::Object* rewardCamera = nullptr;

    void SetUp() override {
        QuestRewardSceneContoller& rewards = rig.rig.object->AddComponent<QuestRewardSceneContoller>();
        // The camera hangs on the rig's object, outside the cave, so it survives when the cave is
        // destroyed and could be left switched on.
        rewardCamera = &rig.rig.object->CreateChild("RewardCamera");
        rewardCamera->SetActive(false);
        rewards.cameraScene = rewardCamera;
    }
    TorchesCaves& Cave() {
        engine::Object& cave = world.CreateObject("Cave");
        cave.SetActive(false);
        TorchesCaves& game = cave.AddComponent<TorchesCaves>();
        torches.clear();
        for (int i = 0; i < 3; ++i) {
            Toggle& torch = cave.CreateChild("Torch" + std::to_string(i)).AddComponent<Toggle>();
            torch.initialState = Enums::OnOffStates::Off;
            torches.push_back(&torch);
            game.torchesFirstHalf.emplace_back(&torch);
        }
        cave.SetActive(true);
        world.StepFrames(1);
        return game;
    }
};

TEST_F(TorchesTest, LastTorchCompletesOnceAndAReloadLightsThemAll) {
    TorchesCaves& game = Cave();
    torches[0]->TurnOn();
    torches[1]->TurnOn();
    game.CheckTorchesFirstHalf();
    EXPECT_FALSE(game.IsCelebrating());
    torches[2]->TurnOn();
    game.CheckTorchesFirstHalf();
    game.CheckTorchesFirstHalf();
    EXPECT_TRUE(hero.IsHeld(TorchesCaves::HeroKey));
    // Timeline from the last torch: camera on at 0.6 s, flag saved and hero still held at 1.1 s,
    // camera off and hero free at 2.6 s.
    world.StepSeconds(0.6f);
    EXPECT_TRUE(rewardCamera->ActiveSelf());
    world.StepSeconds(0.5f);
    EXPECT_EQ(SaveData::current().torchesCavesMiniGameCompleted, 1);
    EXPECT_TRUE(hero.IsHeld(TorchesCaves::HeroKey));
    world.StepSeconds(1.5f);
    EXPECT_FALSE(rewardCamera->ActiveSelf());
    EXPECT_FALSE(hero.IsHeld(TorchesCaves::HeroKey));
    game.CheckTorchesFirstHalf();
    EXPECT_FALSE(game.IsCelebrating()) << "completed once";

    world.runtime.Destroy(game.GetObject());
    world.StepFrames(1);
    Cave();
    world.StepSeconds(0.2f);
    EXPECT_EQ(torches[0]->currentState, Enums::OnOffStates::Off);
    world.StepSeconds(0.15f);
    for (Toggle* torch : torches)
        EXPECT_EQ(torch->currentState, Enums::OnOffStates::On);
}

TEST_F(TorchesTest, UnloadDuringTheCelebrationKeepsTheFlagAndFreesTheHero) {
    TorchesCaves& game = Cave();
    for (Toggle* torch : torches)
        torch->TurnOn();
    game.CheckTorchesFirstHalf();
    // 1.2 s lies between the save, done by 1.1 s, and the end of the celebration, so the flag is
    // kept while the camera and the hold still have to be undone.
    world.StepSeconds(1.2f);
    world.runtime.Destroy(game.GetObject());
    world.StepFrames(1);
    EXPECT_EQ(SaveData::current().torchesCavesMiniGameCompleted, 1);
    EXPECT_FALSE(rewardCamera->ActiveSelf());
    EXPECT_FALSE(hero.IsHeld(TorchesCaves::HeroKey));
}

TEST_F(RewardMiniPuzzlesTest, UnloadMidPaymentFreesTheHeroAndShowsTheMenus) {
    LakesSongReward& lake = Start(Make<LakesSongReward>("lake"));
    lake.OnPlayerEnter();
    rig.hub->eventAfterVideoWeatherPlays.Invoke(0);
    rig.composer->RaiseWeatherEvent(Enums::TypeOgSong::Rain);
    // 6.5 s is short of the save at about 8 s, so the spot is destroyed in mid payment with the
    // hero held.
    world.StepSeconds(6.5f);
    ASSERT_TRUE(lake.IsPaying());
    Unload(lake);
    world.StepSeconds(1.2f);
    EXPECT_FALSE(hero.IsHeld(LakesSongReward::HeroKey));
    EXPECT_TRUE(rig.Uncovered());
    rig.composer->RaiseWeatherEvent(Enums::TypeOgSong::Rain);
    EXPECT_FALSE(hero.IsHeld(LakesSongReward::HeroKey)) << "an unloaded spot listens no more";
}

} // namespace
