/*
 * Follows clothing from the mirror to the save: DisplayZadClothing pages the outfits through its
 * slots, a click on a slot dresses ZadClothing, and the choice ends up in the saved record.
 * CompanionClothing does its part for the puppets. They share save->ClothingSystem, where Zad's
 * record comes first and the companion's second, so the order of the records matters. Tests that
 * change the unlock list call LoadOutfits and then FillZadTorsoWindow, so that the slots are built
 * from the new list.
 */
#include "activities/wardrobe/CompanionClothing.h"
#include "activities/wardrobe/DisplayZadClothing.h"
#include "activities/wardrobe/ZadClothing.h"
#include "activities/wardrobe/ZadClothingInfo.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "npc/companion/NPCFollower.h"
#include "player/PlayerController.h"
#include "tests/support/HeroRig.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>

namespace {

std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    return engine::Sprite::Create(name, 8, 8);
}

// Outfit n has index n and a picture of every kind named after it.
std::shared_ptr<ZadClothingInfo> Outfits(int count) {
    auto info = std::make_shared<ZadClothingInfo>();
    for (int n = 0; n < count; ++n) {
        OutfitData outfit;
        outfit.name = "Outfit" + std::to_string(n);
        outfit.index = n;
        // The number at the end of each name is what the tests read back, to tell which outfit a
        // picture came from.
        outfit.torsoSprite = Picture("Torso" + std::to_string(n));
        outfit.torsoBackSprite = Picture("TorsoBack" + std::to_string(n));
        outfit.bootSprite = Picture("Boots" + std::to_string(n));
        outfit.hatSprite = Picture("Hat" + std::to_string(n));
        outfit.hatBackSprite = Picture("HatBack" + std::to_string(n));
        outfit.extraSprite = Picture("Glasses" + std::to_string(n));
        info->zadOutfits.push_back(std::move(outfit));
    }
    return info;
}

class WardrobeTest : public ::testing::Test {
protected:
    TestWorld world;
    HeroRig rig{world};
    std::shared_ptr<SaveData> save = std::make_shared<SaveData>();
    ZadClothing* clothes = nullptr;
    DisplayZadClothing* wardrobe = nullptr;
    std::vector<engine::ui::Image*> slots;
    engine::Object* hat = nullptr;

    void SetUp() override {
        SaveData::current(save);
        world.runtime.GetResources().Add("ZadClothing/Eyes/0", Picture("Eyes0"));
        // Eyes 0 and 1 are the only ones added, so a saved eye number of 2 is already past the
        // end.
        world.runtime.GetResources().Add("ZadClothing/Eyes/1", Picture("Eyes1"));
        clothes = &rig.object->AddComponent<ZadClothing>();
        // Outfits 0 to 6 fill two pages of three and leave one outfit for a third page.
        clothes->zadClothingInfo = Outfits(7);
        hat = &rig.object->CreateChild("Hat");
        // The hat is drawn by the renderer called zadTail, which is why ChangeTail is the call
        // that puts a hat on or takes it off.
        clothes->zadTail = engine::Ref<engine::SpriteRenderer>(&hat->AddComponent<engine::SpriteRenderer>());
        rig.hero->clothingSystem = engine::Ref<ZadClothing>(clothes);

        engine::Object& mirror = world.CreateObject("Mirror");
        wardrobe = &mirror.AddComponent<DisplayZadClothing>();
        // Mirror and clothing share one outfit list, so an outfit number means the same to both.
        wardrobe->zadClothingInfo = clothes->zadClothingInfo;
        wardrobe->interrogationSprite = Picture("Locked");
        for (int i = 0; i < 3; ++i) {
            engine::Object& slot = mirror.CreateChild("Slot" + std::to_string(i));
            // The picture and the button sit on a child of the slot; hiding a slot switches off
            // the parent, which is where Shown looks.
            engine::Object& face = slot.CreateChild("Face");
            engine::ui::Image& image = face.AddComponent<engine::ui::Image>();
            face.AddComponent<engine::ui::Button>();
            slots.push_back(&image);
            wardrobe->torsoSpaces.push_back(engine::Ref<engine::ui::Image>(&image));
        }
        world.StepFrames(1);
        // Makes Zad's record if startup has not done so. The tests call front() on this list,
        // which is undefined on an empty vector.
        if (save->ClothingSystem.empty()) clothes->CheckSavedOutfit();
    }
    void TearDown() override { SaveData::current(nullptr); }

    // What the slots show: the outfit number, "?" for a locked one, "-" for a hidden slot.
    std::string Shown() const {
        std::string out;
        // The hidden state is tested first, since the picture of a hidden slot does not matter.
        // For an outfit, dropping the five letters of "Torso" turns "Torso4" into "4".
        for (const engine::ui::Image* image : slots) {
            if (!image->GetObject().Parent()->ActiveSelf())
                out += "-";
            else if (image->sprite == wardrobe->interrogationSprite)
                out += "?";
            else
                out += image->sprite->name.substr(5);
        }
        return out;
    }
};

TEST_F(WardrobeTest, SevenOutfitsPageThroughThreeSlots) {
    save->ClothingSystem.front().outfitsUnlocked = {0, 1, 2, 3, 4, 5, 6};
    wardrobe->LoadOutfits();
    wardrobe->FillZadTorsoWindow();
    EXPECT_EQ(Shown(), "012");
    struct Step {
        bool next;
        const char* shown;
    };
    const Step steps[] = {
        {true, "345"},  {true, "6--"},  {true, "6--"},  // the last page goes no further
        {false, "345"}, {false, "012"}, {false, "012"}, // nor does the first go back
        {true, "345"},
    };
    for (const Step& step : steps) {
        wardrobe->NextTorsos(step.next);
        EXPECT_EQ(Shown(), step.shown) << (step.next ? "next" : "previous");
    }
    engine::ui::Button* middle = slots[1]->GetComponent<engine::ui::Button>();
    // By now the slots have been filled once and paged seven times. If a refill added a listener
    // without removing the last one, a click would also apply outfits from earlier pages.
    EXPECT_EQ(middle->onClick.ListenerCount(), 1) << "a slot applies only the outfit it shows";
    middle->onClick.Invoke();
    // The slots end on "345", so the middle one stands for outfit 4.
    EXPECT_EQ(save->ClothingSystem.front().indexTorsoSprite, 4);
    EXPECT_EQ(clothes->currentTorsoSprite->name, "Torso4");
    EXPECT_EQ(clothes->currentTorsoBackSprite->name, "TorsoBack4");
}

TEST_F(WardrobeTest, OnlyTheFirstTwoOutfitsAndTheUnlockedOnesCanBeChosen) {
    struct Case {
        std::vector<int> unlocked;
        const char* firstPage;
        const char* secondPage;
    };
    // Outfits 0 and 1 are open even with an empty list. With 2, 5 and 99 unlocked, the first page
    // is complete, the second shows only 5, and 99 matches none of the seven outfits and has no
    // effect.
    const Case cases[] = {
        {{}, "01?", "???"},
        {{4}, "01?", "?4?"},
        {{2, 5, 99}, "012", "??5"},
    };
    for (const Case& c : cases) {
        save->ClothingSystem.front().outfitsUnlocked = c.unlocked;
        wardrobe->LoadOutfits();
        wardrobe->FillZadTorsoWindow();
        EXPECT_EQ(Shown(), c.firstPage);
        wardrobe->NextTorsos(true);
        EXPECT_EQ(Shown(), c.secondPage);
        // A locked first slot must not be clickable; on pages where it shows an outfit, this check
        // passes either way.
        EXPECT_FALSE(slots[0]->GetComponent<engine::ui::Button>()->interactable && Shown()[0] == '?');
    }
}

TEST_F(WardrobeTest, ANewGameMakesZadsRecordWithTheScenesUnlockList) {
    save->ClothingSystem.clear();
    // The list set on the component is only the starting point: it is copied into the record
    // because the save has none yet.
    clothes->zadTorsoUnlocked = {3};
    clothes->CheckSavedOutfit();
    ASSERT_EQ(save->ClothingSystem.size(), 1u);
    const ClothingSystemSaveData& record = save->ClothingSystem.front();
    EXPECT_EQ(record.indexTorsoSprite + record.indexBootsSprite + record.indexExtraSprite + record.hatActive,
              0);
    EXPECT_EQ(record.glassesActive, 0);
    EXPECT_EQ(record.outfitsUnlocked, std::vector<int>{3});
    EXPECT_FALSE(hat->ActiveSelf());
    clothes->UnlockZadOutfit(5);
    // Unlocking the same outfit twice must leave a single entry.
    clothes->UnlockZadOutfit(5);
    EXPECT_EQ(save->ClothingSystem.front().outfitsUnlocked, (std::vector<int>{3, 5}));
}

TEST_F(WardrobeTest, AnUnlockBeforeTheLookIsLoadedKeepsTheSavedList) {
    save->ClothingSystem.front().outfitsUnlocked = {2, 3};
    // No frame runs after this component is added, so it has not loaded the look and its own list
    // is still empty.
    ZadClothing& copy = world.CreateObject("Copy").AddComponent<ZadClothing>();
    copy.UnlockZadOutfit(1);
    // The new number is appended to the saved list. Writing back the component's own list would
    // have lost 2 and 3.
    EXPECT_EQ(save->ClothingSystem.front().outfitsUnlocked, (std::vector<int>{2, 3, 1}));
}

TEST_F(WardrobeTest, SavedOutfitPositionsOutsideTheOutfitsAreWornAsTheFirst) {
    struct Case {
        const char* what;
        int torso, boots, glasses, hatActive, eyes;
    };
    // With outfits 0 to 6, 7 is the first number past the end; the other values lie further out or
    // below zero.
    const Case cases[] = {
        {"past the end", 7, 30, 9, 12, 2},
        {"negative", -1, -5, -2, -3, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A reference into the save, so the checks below show that the bad numbers are corrected
        // in the record itself and not just when the outfit is drawn.
        ClothingSystemSaveData& record = save->ClothingSystem.front();
        record.indexTorsoSprite = c.torso;
        record.indexBootsSprite = c.boots;
        record.indexExtraSprite = c.glasses;
        record.hatActive = c.hatActive;
        record.indexEyeSprite = c.eyes;
        clothes->CheckSavedOutfit();
        EXPECT_EQ(record.indexTorsoSprite, 0);
        EXPECT_EQ(record.indexBootsSprite, 0);
        EXPECT_EQ(record.indexExtraSprite, 0);
        EXPECT_EQ(record.hatActive, 0);
        EXPECT_EQ(record.indexEyeSprite, 0);
        EXPECT_EQ(clothes->currentTorsoSprite->name, "Torso0");
        EXPECT_EQ(clothes->currentEyeSprite->name, "Eyes0");
        // A hat number out of range falls back to 0, which means no hat, not the hat of the first
        // outfit.
        EXPECT_FALSE(hat->ActiveSelf());
    }
    EXPECT_TRUE(world.log.Contains("out of range"));
}

TEST_F(WardrobeTest, AHatIsWornByItsOutfitAndSlotZeroTakesItOff) {
    wardrobe->LoadOutfits();
    // Choosing a hat writes the same number to hatActive and indexTailSprite, and both must be
    // there for a reload to find it.
    wardrobe->ChangeTail(2);
    ClothingSystemSaveData& record = save->ClothingSystem.front();
    EXPECT_EQ(record.hatActive, 2);
    EXPECT_EQ(record.indexTailSprite, 2);
    EXPECT_TRUE(hat->ActiveSelf());
    // The hat object is switched on at once, but its renderer is read only after a frame has run.
    world.StepFrames(1);
    EXPECT_EQ(hat->GetComponent<engine::SpriteRenderer>()->sprite->name, "Hat2");
    clothes->CheckSavedOutfit();
    EXPECT_EQ(clothes->currentTailSprite->name, "Hat2") << "the reload wears the saved hat";
    wardrobe->ChangeTail(0);
    EXPECT_EQ(record.hatActive, 0);
    EXPECT_FALSE(hat->ActiveSelf());
}

TEST_F(WardrobeTest, ACompanionUnlockWithOnlyZadsRecordAddsTheCompanionsSecond) {
    ASSERT_EQ(save->ClothingSystem.size(), 1u);
    save->ClothingSystem.front().outfitsUnlocked = {1};
    CompanionClothing& companion = world.CreateObject("Puppet").AddComponent<CompanionClothing>();
    // Set on the component before any companion record exists, to show that the new record takes
    // over this look and not only the unlock.
    companion.cSaveData.indexTorsoSprite = 1;
    companion.UnlockCompanionOutfit(4);
    // The repeat must add neither a second 4 nor a third record.
    companion.UnlockCompanionOutfit(4);
    ASSERT_EQ(save->ClothingSystem.size(), 2u);
    // Records are told apart by position alone, so the companion's must go in behind Zad's.
    EXPECT_EQ(save->ClothingSystem[0].outfitsUnlocked, std::vector<int>{1}) << "Zad's stays first";
    EXPECT_EQ(save->ClothingSystem[1].outfitsUnlocked, std::vector<int>{4});
    EXPECT_EQ(save->ClothingSystem[1].indexTorsoSprite, 1);
}

TEST_F(WardrobeTest, TheHubUnlocksACompanionOutfitOnTheFollowingCompanionsPuppet) {
    GameController& hub = world.Spawn<GameController>();
    hub.UnlockCompanionOutfit(3);
    // With no follower in the world there is no puppet to dress, so the call logs this and must
    // not add a record.
    EXPECT_EQ(save->ClothingSystem.size(), 1u) << "no companion follows: nothing changes";
    EXPECT_TRUE(world.log.Contains("No companion follows"));

    engine::Object& followerObject = world.CreateObject("NPCFollower");
    // Kept inactive while it is put together, so that it wakes with both puppets and the index
    // already in place.
    followerObject.SetActive(false);
    NPCFollower& follower = followerObject.AddComponent<NPCFollower>();
    for (int i = 0; i < 2; ++i) {
        engine::Object& puppet = followerObject.CreateChild("Puppet" + std::to_string(i));
        follower.puppets.push_back(engine::Ref<engine::Animator>(&puppet.AddComponent<engine::Animator>()));
        puppet.AddComponent<CompanionClothing>();
    }
    // Points at the second puppet, so the unlock must reach that one and leave the first one's
    // list empty.
    follower.currentActivePuppetIndex = 1;
    followerObject.SetActive(true);
    hub.UnlockCompanionOutfit(3);
    ASSERT_EQ(save->ClothingSystem.size(), 2u);
    EXPECT_EQ(save->ClothingSystem[1].outfitsUnlocked, std::vector<int>{3});
    EXPECT_EQ(follower.puppets[1]->GetObject().GetComponent<CompanionClothing>()->companionOutfitsUnlocked,
              std::vector<int>{3});
    EXPECT_TRUE(
        follower.puppets[0]->GetObject().GetComponent<CompanionClothing>()->companionOutfitsUnlocked.empty());
}

} // namespace

namespace {

TEST(CompanionClothingTest, ThePuppetsSavedShirtLoadsThoughItIsHiddenAndShownWhileTheLoadWaits) {
    TestWorld world;
    auto save = std::make_shared<SaveData>();
    // This test has no fixture, so it sets the current save itself and has to clear it again at
    // the end.
    SaveData::current(save);
    const std::shared_ptr<engine::Sprite> shirts[2] = {Picture("CompanionTorso0"),
                                                       Picture("CompanionTorso1")};
    world.runtime.GetResources().Add("CompanionClothing/Torso/0", shirts[0]);
    world.runtime.GetResources().Add("CompanionClothing/Torso/1", shirts[1]);
    // The companion reads the second record, so one for Zad has to exist in front of it.
    save->ClothingSystem.resize(2);
    // Shirt 1 and not 0, so the final check cannot pass on a default shirt.
    save->ClothingSystem[1].indexTorsoSprite = 1;
    engine::Object& puppet = world.CreateObject("Puppet");
    CompanionClothing& clothes = puppet.AddComponent<CompanionClothing>();
    // Stops 0.2 s in, while the load is still waiting, so that the puppet is hidden in the middle
    // of it.
    world.StepSeconds(0.2f);
    // The follower shows only the companion that is out: every puppet off, then this one on.
    puppet.SetActive(false);
    puppet.SetActive(true);
    // If hiding the puppet cancels the waiting load, showing it must start the load again, or
    // shirt 1 would never appear. The 0.7 s leave time for that.
    world.StepSeconds(0.7f);
    EXPECT_EQ(clothes.currentTorsoSprite, shirts[1]);
    SaveData::current(nullptr);
}

} // namespace
