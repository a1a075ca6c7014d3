/*
 * Checks which villagers, bubbles, store marks and star pieces the map shows for a given save.
 * SetUp gives the map a full view, one page per zone and a set of pieces that start hidden. Each
 * test writes floor, quest, cutscene or chapter records, opens the map and moves between the full
 * view and the zone pages, because showing a page or returning from it is what applies the
 * records. The last two tests follow the close and pause inputs instead of the save.
 */
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "items/bag/InventoryWindowController.h"
#include "player/PlayerController.h"
#include "quests/conditions/QuestConditionChapterNumber.h"
#include "quests/config/NPC_AllQuestsConfiguration.h"
#include "quests/config/QuestConfiguration.h"
#include "screens/map/MapWindowController.h"
#include "screens/pause/PauseWindowController.h"
#include "tests/support/MenusTest.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

// A chapter of 0 leaves the quest without start conditions. A positive one adds a condition that
// requires that chapter.
std::shared_ptr<QuestConfiguration> Quest(const std::string& id, Enums::TypeOfQuestImage type,
                                          int chapter = 0) {
    auto quest = std::make_shared<QuestConfiguration>();
    quest->id = id;
    quest->questType = type;
    if (chapter > 0) {
        auto condition = std::make_shared<QuestConditionChapterNumber>();
        condition->requiredChapter = chapter;
        quest->startQuestConditions.push_back(condition);
    }
    return quest;
}

// The map with its full view and a page per zone; villagers are added per test.
class MapVillagersAndStarsTest : public MenusTest {
protected:
    void SetUp() override {
        // The shared save is replaced here and dropped again in TearDown, so floor and quest
        // records added by one test do not reach the next.
        SaveData::current(nullptr);
        map.fullMapPage = &world.CreateObject("FullMap");
        // The loop goes over the addresses of the map's own fields, so the assignment fills the
        // fields themselves and not copies of them.
        for (auto* page : {&map.villagePage, &map.forestPage, &map.beachPage, &map.towerPage, &map.desertPage,
                           &map.mountainsPage, &map.swampPage, &map.junglePage})
            *page = &world.CreateObject("Page");
        map.towerIndicator = &world.CreateObject("TowerIndicator");
        map.regularDialogNpc = regular;
        map.goldenStarDialogNpc = golden;
        map.silverStarDialogNpc = silver;
        // These pieces start switched off, so one that is seen active in a test was switched on by
        // the map.
        for (auto* object : {&map.beachStar, &map.jungleStar, &map.mountainsStar, &map.fullStar,
                             &map.stickerMapVillage, &map.mindyLouNPC, &map.chickenNPC}) {
            *object = &world.CreateObject("Piece");
            (*object)->SetActive(false);
        }
        // The cloud stays active from the start, because the night test needs to see it being
        // cleared.
        map.cloudsToDisable.emplace_back(&world.CreateObject("NightCloud"));
    }
    void TearDown() override { SaveData::current(nullptr); }

    // A marker with its bubble as its first child and the bubble's picture as that one's.
    NPCMapSettings Villager(const std::string& name, int floor,
                            std::shared_ptr<NPC_AllQuestsConfiguration> quests = nullptr) {
        engine::Object& marker = world.CreateObject(name);
        // This middle object is what BubbleShown looks at, as the parent of the picture. Hanging
        // the image directly on the marker would make it read the marker's flag instead.
        engine::Object& bubble = marker.CreateChild(name + "Bubble");
        NPCMapSettings entry;
        entry.mapImage = &marker;
        entry.towerIndexQuest = floor;
        entry.quests = std::move(quests);
        entry.dialogImage = &bubble.CreateChild(name + "Picture").AddComponent<engine::ui::Image>();
        return entry;
    }
    // Adds a floor record for the villager whose towerIndexQuest is the same number. A statue
    // value of 0 stands for a record whose statue has not been shown, which is not the same as
    // having no record. Records pile up, so each floor is added once per test.
    static void Freed(int floor, int statue = 1) {
        TowerQuestSaveData record;
        record.ID = floor;
        record.ShowedStatue = statue;
        SaveData::current().Dungeonquest.push_back(record);
    }
    static bool Shown(const NPCMapSettings& entry) { return entry.mapImage->ActiveSelf(); }
    // Reads the bubble's own flag and not the marker's, so a bubble can count as shown under a
    // hidden marker.
    static bool BubbleShown(const NPCMapSettings& entry) {
        return entry.dialogImage->GetObject().Parent()->ActiveSelf();
    }
    // An image without a sprite gives an empty name instead of a null dereference.
    static std::string Bubble(const NPCMapSettings& entry) {
        return entry.dialogImage->sprite ? entry.dialogImage->sprite->name : "";
    }

    std::shared_ptr<engine::Sprite> regular = Picture("Regular");
    std::shared_ptr<engine::Sprite> golden = Picture("Golden");
    std::shared_ptr<engine::Sprite> silver = Picture("Silver");
};

// The marker and the bubble are decided apart: the marker by the floor record, the bubble by the
// first quest that is neither done nor waiting for its conditions.
TEST_F(MapVillagersAndStarsTest, AVillagersMarkerWaitsForItsStatueAndItsBubbleShowsItsOpenQuest) {
    auto lists = [](std::initializer_list<std::shared_ptr<QuestConfiguration>> quests) {
        auto list = std::make_shared<NPC_AllQuestsConfiguration>();
        list->quests = quests;
        return list;
    };
    // The order must match the expected table below, since the two are compared by index.
    map.npcVillage = {
        Villager("Caged", 10, lists({Quest("A", Enums::TypeOfQuestImage::Regular)})),
        Villager("NoRecord", 11, lists({Quest("B", Enums::TypeOfQuestImage::Regular)})),
        Villager("NoQuests", 12),
        Villager("Golden", 13, lists({Quest("C", Enums::TypeOfQuestImage::GoldenStar)})),
        Villager("Silver", 14,
                 lists({Quest("D", Enums::TypeOfQuestImage::Regular),
                        Quest("E", Enums::TypeOfQuestImage::SilverStar)})),
        Villager("AllDone", 15, lists({Quest("F", Enums::TypeOfQuestImage::Regular)})),
        Villager("NotYet", 16, lists({Quest("G", Enums::TypeOfQuestImage::Regular, 4)})),
    };
    // Floor 10 gets a record without its statue and floor 11 gets none at all, and both must keep
    // the marker hidden.
    Freed(10, 0);
    for (int floor : {12, 13, 14, 15, 16})
        Freed(floor);
    // With D done, Silver moves on to E and its silver star. With F done, AllDone has nothing left
    // to offer. G is not done but asks for chapter 4, which a fresh save has not reached.
    SaveData::current().NPCQuestData.push_back({"D", 1});
    SaveData::current().NPCQuestData.push_back({"F", 1});
    map.OpenWindow();
    map.ShowVillage();

    const struct {
        const char* who;
        bool marker;
        bool bubble;
        const char* picture;
    } expected[] = {
        {"statue not shown yet", false, true, "Regular"}, // set up, though not seen
        {"no floor record", false, true, "Regular"},
        {"no quest list", true, false, ""},
        {"a golden quest", true, true, "Golden"},
        {"the second quest, silver", true, true, "Silver"},
        {"every quest done", true, false, ""},
        {"start conditions unmet", true, false, ""},
    };
    for (std::size_t i = 0; i < map.npcVillage.size(); ++i) {
        SCOPED_TRACE(expected[i].who);
        EXPECT_EQ(Shown(map.npcVillage[i]), expected[i].marker);
        EXPECT_EQ(BubbleShown(map.npcVillage[i]), expected[i].bubble);
        // The picture of a hidden bubble is not compared, since whatever it holds is not on view.
        if (expected[i].bubble) {
            EXPECT_EQ(Bubble(map.npcVillage[i]), expected[i].picture);
        }
    }
}

// All three floors are freed with their statues shown, so any marker that is missing is missing
// because of the villager's own rule.
TEST_F(MapVillagersAndStarsTest, TheSpecialVillagersFollowTheirOwnRules) {
    NPCMapSettings earl = Villager("Earl", 1);
    NPCMapSettings hanzo = Villager("Hanzo", 2);
    NPCMapSettings didiSwamp = Villager("DidiSwamp", 3);
    NPCMapSettings didiJungle = Villager("DidiJungle", 3);
    // The entries put into the zone lists are copies, but their mapImage still refers to the same
    // marker objects. Reading the local entries therefore shows what the map did.
    map.earlMapImage = earl.mapImage;
    map.hanzoMapImage = hanzo.mapImage;
    map.didiSwampMapImage = didiSwamp.mapImage;
    map.didiJungleMapImage = didiJungle.mapImage;
    map.didiQuest = Quest("DIDI_MOVES", Enums::TypeOfQuestImage::Regular);
    map.npcVillage = {earl};
    map.npcSwamp = {hanzo, didiSwamp};
    map.npcJungle = {didiJungle};
    for (int floor : {1, 2, 3})
        Freed(floor);
    SaveData& save = SaveData::current();
    // Earl's leaving hides him at chapter 3 but no longer at chapter 6. Hanzo's death hides his
    // marker. The finished quest moves Didi from the swamp to the jungle.
    const struct {
        const char* state;
        int earlLeft, chapter, hanzoDead;
        bool didiMoved;
        bool earl, hanzo, didiSwamp, didiJungle;
    } cases[] = {
        {"at the start", 0, 1, 0, false, true, true, true, false},
        {"Earl gone", 1, 3, 0, false, false, true, true, false},
        {"Earl gone, chapter 6", 1, 6, 0, false, true, true, true, false},
        {"Hanzo dead, Didi moved", 0, 2, 1, true, true, false, false, true},
    };
    map.OpenWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        save.earlLeaveVillage = c.earlLeft;
        save.currentChapter = c.chapter;
        save.HanzoIsDead = c.hanzoDead;
        // Clearing first keeps a finished quest from carrying over, so each row stands on its own
        // values.
        save.NPCQuestData.clear();
        if (c.didiMoved) save.NPCQuestData.push_back({"DIDI_MOVES", 1});
        // The map is opened once for all rows, so each page has to apply the changed save when it
        // is shown.
        map.ShowVillage();
        EXPECT_EQ(Shown(earl), c.earl);
        map.ReturnToFullMap();
        map.ShowSwamp();
        EXPECT_EQ(map.ShownPage(), map.swampPage.Get());
        EXPECT_EQ(Shown(hanzo), c.hanzo);
        EXPECT_EQ(Shown(didiSwamp), c.didiSwamp);
        map.ReturnToFullMap();
        map.ShowJungle();
        EXPECT_EQ(Shown(didiJungle), c.didiJungle);
        EXPECT_NE(Shown(didiSwamp) && Shown(didiJungle), true) << "one Didi at a time";
        map.ReturnToFullMap();
    }
}

// Each store has its own mark, the flower store mindyLouNPC and the general store chickenNPC. The
// sticker shows when either has new items, so the two middle rows are the ones that rule out
// needing both.
TEST_F(MapVillagersAndStarsTest, TheStoreMarksShowOnTheVillagePageOnly) {
    SaveData& save = SaveData::current();
    const struct {
        int flowers, general;
        bool mindy, chicken, sticker;
    } cases[] = {{0, 0, false, false, false},
                 {1, 0, true, false, true},
                 {0, 1, false, true, true},
                 {1, 1, true, true, true}};
    map.OpenWindow();
    for (const auto& c : cases) {
        save.areNewItemsOnFlowersStore = c.flowers;
        save.areNewItemsOnGeneralStore = c.general;
        map.ShowVillage();
        EXPECT_EQ(map.mindyLouNPC->ActiveSelf(), c.mindy);
        EXPECT_EQ(map.chickenNPC->ActiveSelf(), c.chicken);
        EXPECT_EQ(map.stickerMapVillage->ActiveSelf(), c.sticker);
        map.ReturnToFullMap();
        EXPECT_FALSE(map.mindyLouNPC->ActiveSelf() || map.chickenNPC->ActiveSelf() ||
                     map.stickerMapVillage->ActiveSelf());
        // The save flags are still set here, so the sticker stays off because of the page and not
        // for lack of new items.
        map.ShowForest();
        EXPECT_FALSE(map.stickerMapVillage->ActiveSelf()) << "not on another zone's page";
        map.ReturnToFullMap();
    }
}

TEST_F(MapVillagersAndStarsTest, TheTowerPointerShowsUntilTheGlassCutsceneHasPlayed) {
    map.OpenWindow();
    EXPECT_TRUE(map.towerIndicator->ActiveSelf());
    map.ShowTower();
    EXPECT_EQ(map.ShownPage(), map.towerPage.Get());
    EXPECT_FALSE(map.towerIndicator->ActiveSelf()) << "zone pages hide it";
    // Record 3 is played and stands first, while record 0 is not played and stands second. The
    // pointer must stay, which proves that the lookup goes by the record's number and neither by
    // position nor by any played cutscene.
    SaveData::current().CutsenesSaveData.push_back({3, 1});
    SaveData::current().CutsenesSaveData.push_back({0, 0});
    map.ReturnToFullMap();
    EXPECT_TRUE(map.towerIndicator->ActiveSelf()) << "record 0 not played yet";
    // Index 1 is the record numbered 0, because it was added second.
    SaveData::current().CutsenesSaveData[1].Played = 1;
    map.ShowDesert();
    map.ReturnToFullMap();
    EXPECT_FALSE(map.towerIndicator->ActiveSelf());
    // Showing the stars must not bring the pointer back once the cutscene has played.
    map.ShowStars();
    EXPECT_FALSE(map.towerIndicator->ActiveSelf());
}

// Only the beach fragment is found at first, so the return to the full map shows the jungle's and
// the mountains' and leaves the beach's off.
TEST_F(MapVillagersAndStarsTest, AlwaysNightShowsTheFragmentsStillToFindOrTheWholeStar) {
    hub.isAlwaysNightMode = true;
    SaveData& save = SaveData::current();
    save.mapSaveData.starBeachCollected = 1;
    // Before the wolf's star cutscene the opening keeps the clouds and shows no fragment...
    map.OpenWindow();
    EXPECT_TRUE(map.cloudsToDisable[0]->ActiveSelf());
    EXPECT_FALSE(map.jungleStar->ActiveSelf());
    // ...but the first return from a page clears them and shows the fragments not found.
    map.ShowMountains();
    EXPECT_FALSE(map.jungleStar->ActiveSelf()) << "zone pages hide the fragments";
    map.ReturnToFullMap();
    EXPECT_FALSE(map.cloudsToDisable[0]->ActiveSelf());
    EXPECT_FALSE(map.beachStar->ActiveSelf());
    EXPECT_TRUE(map.jungleStar->ActiveSelf());
    EXPECT_TRUE(map.mountainsStar->ActiveSelf());
    map.CloseWindow();

    // Three found: the whole star on opening, and it stays after a page and the return.
    save.ezraCinematicStarsShowed = 1;
    // The count and the three zone flags are set together, so both agree that nothing is left to
    // find.
    save.starFragmentsCollected = 3;
    save.mapSaveData.starJungleCollected = 1;
    save.mapSaveData.starMountainsCollected = 1;
    // The first half already cleared this cloud. It is switched on again so that the second
    // opening can be seen clearing it.
    map.cloudsToDisable[0]->SetActive(true);
    map.OpenWindow();
    EXPECT_FALSE(map.cloudsToDisable[0]->ActiveSelf());
    EXPECT_TRUE(map.fullStar->ActiveSelf());
    map.ShowBeach();
    map.ReturnToFullMap();
    EXPECT_TRUE(map.fullStar->ActiveSelf());
    EXPECT_FALSE(map.beachStar->ActiveSelf() || map.jungleStar->ActiveSelf() ||
                 map.mountainsStar->ActiveSelf());
    // HideStars also covers the whole star and not just the fragments.
    map.HideStars();
    EXPECT_FALSE(map.fullStar->ActiveSelf());
}

// The same close input does two things: on a zone page it leads back to the full map, and on the
// full map it closes the window.
TEST_F(MapVillagersAndStarsTest, EveryZonePageOpensFromTheFullMapAndTheCloseInputLeadsBack) {
    const struct {
        const char* zone;
        void (*show)(MapWindowController&);
        // Refers to the map's own field, so the comparison uses the page that SetUp put there.
        const engine::Ref<engine::Object>& page;
    } pages[] = {
        {"tower", [](MapWindowController& m) { m.ShowTower(); }, map.towerPage},
        {"desert", [](MapWindowController& m) { m.ShowDesert(); }, map.desertPage},
        {"mountains", [](MapWindowController& m) { m.ShowMountains(); }, map.mountainsPage},
        {"swamp", [](MapWindowController& m) { m.ShowSwamp(); }, map.swampPage},
        {"jungle", [](MapWindowController& m) { m.ShowJungle(); }, map.junglePage},
    };
    map.OpenWindow();
    for (const auto& each : pages) {
        SCOPED_TRACE(each.zone);
        each.show(map);
        EXPECT_EQ(map.ShownPage(), each.page.Get());
        EXPECT_TRUE(world.log.Contains(std::string("Map shows the ") + each.zone + " page"));
        input.CloseWindow();
        EXPECT_EQ(map.ShownPage(), map.fullMapPage.Get());
        // While closing is barred, asking for a zone page must be refused too. The flag is
        // restored at the end of each round, or the next page would not open.
        map.canCloseWindow = false;
        each.show(map);
        EXPECT_EQ(map.ShownPage(), map.fullMapPage.Get()) << "a held map keeps its page";
        map.canCloseWindow = true;
    }
    input.CloseWindow();
    EXPECT_FALSE(map.isItOpen);
}

// The pause input reaches the hub while the map shows; the map hides the pause menu and the bag until
// it closes, so a zone page's escape never opens the pause over it.
TEST_F(MapVillagersAndStarsTest, ThePauseInputOpensNoPauseMenuOverTheMap) {
    map.OpenWindow();
    map.ShowVillage();
    // Pause and close are sent one after the other, as one press that feeds both inputs would do.
    // The result must be one step back to the full map and no pause.
    hero.Pause_FromBackButton();
    input.CloseWindow();
    EXPECT_FALSE(rig.pause->isItPaused);
    EXPECT_EQ(map.ShownPage(), map.fullMapPage.Get());
    EXPECT_FALSE(bag.GetObject().ActiveSelf());
    // The second close comes from the full map, so it ends the window, and only then do the pause
    // menu and the bag become active again.
    input.CloseWindow();
    EXPECT_FALSE(map.isItOpen);
    EXPECT_TRUE(rig.pause->GetObject().ActiveSelf()) << "the menus come back with the map's close";
    EXPECT_TRUE(bag.GetObject().ActiveSelf());
}

} // namespace
