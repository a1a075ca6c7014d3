/*
 * Checks the journal window and the flower store on small hand-built pages, then reads back what
 * the slots show. SetUp hangs the tabs, the collection pages and an empty fish registry on the
 * journal and the hub before a test opens anything. A test then fills a registry, the composer's
 * songs or the save record, opens the window and picks a tab with ChangeOfLabel. The data has to
 * be in place before the opening or the tab choice that is meant to show it. Results are read from
 * active flags, sprites, colours and texts.
 */
#include "activities/garden/FlowerTypePhases.h"
#include "activities/music/WindowMusicController.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "foundation/save/SaveData.h"
#include "items/catalogue/ItemData.h"
#include "screens/journal/CaptureFishesData.h"
#include "screens/journal/FishPageController.h"
#include "screens/journal/FishesController.h"
#include "screens/journal/FlowersShopUIContainer.h"
#include "screens/journal/FlowersStoreUIController.h"
#include "screens/journal/FriendsPageController.h"
#include "screens/journal/JornalLabelController.h"
#include "screens/journal/JornalWindowController.h"
#include "screens/journal/MusicPageController.h"
#include "screens/journal/SelfiesController.h"
#include "screens/journal/SelfiesData.h"
#include "screens/journal/SelfiesPageController.h"
#include "tests/support/MenusTest.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Tests tell sprites apart by this name, or by the shared pointer where one sprite sits in several
// places.
std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

// The journal with small pages: three slots a page for the collections, two friends, two songs of
// three columns by three rows, two selfies and two flower-store slots.
class JournalPagesTest : public MenusTest {
protected:
    // The paging cases work out their page contents from this number: 2 * 3 + 1 = 7 entries fill
    // pages of 3, 3 and 1.
    static constexpr int Slots = 3;

    void SetUp() override {
        fish = &AddCollection("FishPage");
        journal.fishesPage = fish;
        journal.treasurePage = &AddCollection("TreasurePage");
        journal.flowersPage = &AddCollection("FlowersPage");
        journal.interogationSprite = question;
        journal.heartCountText = &world.CreateObject("Hearts").AddComponent<engine::ui::Text>();
        journal.textNumberPages = &world.CreateObject("PageNumber").AddComponent<engine::ui::Text>();
        // A label's place in this list is its tab number: labesl[0] is the friends tab and
        // labesl[2] the fish tab, the same numbers ChangeOfLabel takes. All labels share the three
        // state sprites, so a tab's image can be compared with normal or lit by pointer.
        for (int i = 0; i < JornalWindowController::TabCount; ++i) {
            engine::Object& tab = world.CreateObject("Tab" + std::to_string(i));
            JornalLabelController& label = tab.AddComponent<JornalLabelController>();
            label.Buton = &tab.AddComponent<engine::ui::Image>();
            label.NormalButon = normal;
            label.HighlitedButon = lit;
            label.PresedButon = pressed;
            journal.labesl.emplace_back(&label);
        }
        // The catalogue starts empty but not null, because SetFish writes straight through
        // fishesData without a check.
        FishesController& registry = world.CreateObject("Fishes").AddComponent<FishesController>();
        registry.fishesData = std::make_shared<CaptureFishesData>();
        hub.fishesController = &registry;
        // The components added above get one frame before a test opens the window.
        world.StepFrames(1);
    }

    // The picture sits on the slot object itself while the registered mark is a child of it, so a
    // slot can show its picture with the mark switched off. The controller's list follows creation
    // order, which makes elements[0] the first slot of the page.
    FishPageController& AddCollection(const std::string& name) {
        engine::Object& page = world.CreateObject(name);
        FishPageController& controller = page.AddComponent<FishPageController>();
        for (int i = 0; i < Slots; ++i) {
            engine::Object& slot = page.CreateChild("Slot" + std::to_string(i));
            // The entry keeps its default NormalColor and lockedColor, and the colour test
            // compares against those rather than against fixed numbers.
            FishJornalObject entry;
            entry.slot = &slot;
            entry.fishImgeContainer = &slot.AddComponent<engine::ui::Image>();
            entry.RegisterObject = &slot.CreateChild("Registered");
            controller.elements.push_back(entry);
        }
        return controller;
    }
    // Replaces the whole catalogue, so a later call in the same test leaves nothing of the earlier
    // one. An open page shows the new list once its tab is chosen again.
    void SetFish(int count) {
        std::vector<CaptureFishesData::Fish>& fishes = hub.fishesController->fishesData->Fishes;
        fishes.clear();
        for (int i = 0; i < count; ++i) {
            auto item = std::make_shared<ItemData>();
            item->Sprite(Picture("Fish" + std::to_string(i)));
            // The third value marks the entry as caught, the fourth as placed. Even entries are
            // caught and only entry 0 is placed, so three entries cover both flags, neither flag,
            // and caught alone.
            fishes.push_back({i, item, i % 2 == 0, i == 0});
        }
    }
    // Counts each slot's own active flag, so hiding the page object would not change the result.
    int ShownSlots(const FishPageController& page) const {
        int shown = 0;
        for (const FishJornalObject& slot : page.elements)
            shown += slot.slot->ActiveSelf() ? 1 : 0;
        return shown;
    }
    // An image without a sprite gives an empty name, so a wrong page fails the comparison instead
    // of dereferencing null. The page must have at least one slot.
    std::string FirstShown(const FishPageController& page) const {
        return page.elements[0].fishImgeContainer->sprite ? page.elements[0].fishImgeContainer->sprite->name
                                                          : "";
    }

    std::shared_ptr<engine::Sprite> question = Picture("Question");
    std::shared_ptr<engine::Sprite> normal = Picture("Normal");
    std::shared_ptr<engine::Sprite> lit = Picture("Lit");
    std::shared_ptr<engine::Sprite> pressed = Picture("Pressed");
    // Points at the same controller as journal.fishesPage once SetUp has run, and gives the tests
    // direct access to its slots.
    FishPageController* fish = nullptr;
};

// An empty collection still has a page 1, with no slot shown, and three entries make exactly one
// page rather than a full one followed by an empty one. The window stays open across the cases;
// choosing the tab again is what brings in the new list.
TEST_F(JournalPagesTest, EveryTabPagesBySlotsAndStopsOnItsLastPage) {
    const struct {
        int entries;
        std::vector<int> shownPerPage;
    } cases[] = {
        {0, {0}},
        {Slots, {3}},
        {2 * Slots + 1, {3, 3, 1}},
    };
    journal.OpenWindow(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        SetFish(c.entries);
        journal.ChangeOfLabel(static_cast<int>(Enums::TypeOfPage::Fishing));
        EXPECT_TRUE(fish->GetObject().ActiveSelf());
        // Going back from page 1 must leave the cursor alone; the loop below relies on starting
        // there.
        journal.ChangePage(false);
        EXPECT_EQ(journal.fishCursor.page, 1) << "no page before the first";
        // The index counts from 0 and the cursor from 1. With seven entries the rounds see Fish0,
        // Fish3 and Fish6 in the first slot. Each round ends by asking for the next page, so the
        // last round asks for one past the end, and the checks after the loop prove that the
        // request changed nothing.
        for (std::size_t page = 0; page < c.shownPerPage.size(); ++page) {
            EXPECT_EQ(journal.fishCursor.page, static_cast<int>(page) + 1);
            EXPECT_EQ(ShownSlots(*fish), c.shownPerPage[page]) << "page " << page + 1;
            EXPECT_EQ(journal.textNumberPages->text, std::to_string(page + 1));
            // An empty page has no entry whose name could be expected in the first slot.
            if (c.shownPerPage[page] > 0) {
                EXPECT_EQ(FirstShown(*fish), "Fish" + std::to_string(page * Slots));
            }
            journal.ChangePage(true);
        }
        EXPECT_TRUE(journal.fishCursor.last);
        EXPECT_EQ(journal.fishCursor.page, static_cast<int>(c.shownPerPage.size())) << "the last page stays";
        // Only the seven-entry case gets here. One step back from page 3 lands on page 2 with
        // Fish3 first and back at 0. All three slots must show again, although page 3 had hidden
        // two of them.
        if (c.shownPerPage.size() > 1) {
            journal.ChangePage(false);
            EXPECT_EQ(journal.fishCursor.page, static_cast<int>(c.shownPerPage.size()) - 1);
            EXPECT_EQ(ShownSlots(*fish), Slots);
            EXPECT_EQ(FirstShown(*fish), "Fish" + std::to_string((c.shownPerPage.size() - 2) * Slots));
            EXPECT_EQ(journal.fishCursor.back, journal.fishCursor.page - 2);
        }
    }
}

// An uncaught fish keeps its own picture and only changes colour, unlike unmet friends and
// unlearnt songs, which are replaced by the question mark.
TEST_F(JournalPagesTest, CaughtEntriesShowInTheirColourAndUncaughtOnesInTheLockedOne) {
    SetFish(3); // 0 caught and placed, 1 not caught, 2 caught only
    journal.OpenWindow(true);
    journal.ChangeOfLabel(static_cast<int>(Enums::TypeOfPage::Fishing));
    const auto& slots = fish->elements;
    EXPECT_EQ(slots[0].fishImgeContainer->color.a, slots[0].NormalColor.a);
    EXPECT_TRUE(slots[0].RegisterObject->ActiveSelf());
    EXPECT_EQ(slots[1].fishImgeContainer->color.r, slots[1].lockedColor.r);
    EXPECT_EQ(slots[1].fishImgeContainer->sprite->name, "Fish1") << "its picture, in the locked colour";
    // The mark follows the placed flag and not the caught one: entry 2 is caught, yet its mark
    // stays off like that of entry 1.
    EXPECT_FALSE(slots[1].RegisterObject->ActiveSelf());
    EXPECT_FALSE(slots[2].RegisterObject->ActiveSelf());
}

// Friends are matched to their save records by name. The slots follow the order Owl, Dog, Pig,
// while the save holds only Dog and Pig, so matching by position would give Owl the record of Dog.
TEST_F(JournalPagesTest, FriendsShowTheirHeadAndHeartsOrAQuestionMarkUntilMet) {
    engine::Object& page = world.CreateObject("FriendsPage");
    FriendsPageController& friends = page.AddComponent<FriendsPageController>();
    auto full = Picture("Full"), empty = Picture("Empty");
    for (int i = 0; i < 3; ++i) {
        engine::Object& slot = page.CreateChild("Friend" + std::to_string(i));
        FriendsObjectJornal entry;
        entry.slot = &slot;
        entry.NpcPhoto = &slot.AddComponent<engine::ui::Image>();
        entry.fullHeartImage = full;
        entry.emptyHeartImage = empty;
        // Three heart images are the most a friend can light, which is what caps the level of 7
        // used below.
        for (int h = 0; h < 3; ++h)
            entry.Hearts.emplace_back(
                &slot.CreateChild("Heart" + std::to_string(h)).AddComponent<engine::ui::Image>());
        friends.Elements.push_back(entry);
    }
    journal.frindsPage = &friends;
    journal.friends.frinedsJornal = {
        {"Owl", Picture("OwlHead")}, {"Dog", Picture("DogHead")}, {"Pig", Picture("PigHead")}};
    SaveData& save = SaveData::current();
    save.HeartsCollected = 9;
    const struct {
        const char* name;
        int level;
    } records[] = {{"Dog", 0}, {"Pig", 7}};
    journal.OpenWindow(true);
    EXPECT_EQ(friends.Elements[0].NpcPhoto->sprite, question) << "no records at all";
    // The records are added while the window is closed, so the second opening has to read the save
    // again instead of keeping the question marks of the first.
    journal.CloseWindow();
    for (const auto& record : records)
        save.FriendshipLevels.push_back({record.name, record.level, 0});
    journal.OpenWindow(true);
    EXPECT_TRUE(page.ActiveSelf());
    EXPECT_EQ(journal.heartCountText->text, "9");
    // Owl has no record and stays a question mark. Dog has a record at level 0, which is enough
    // for the head but lights no heart. Pig at level 7 lights all three hearts and no more.
    const struct {
        const char* head;
        int fullHearts;
    } expected[] = {{"Question", 0}, {"DogHead", 0}, {"PigHead", 3}};
    for (int i = 0; i < 3; ++i) {
        const FriendsObjectJornal& slot = friends.Elements[static_cast<std::size_t>(i)];
        EXPECT_EQ(slot.NpcPhoto->sprite->name, expected[i].head) << i;
        // A heart counts as full only when it holds the very sprite given as fullHeartImage, so an
        // empty or missing picture adds nothing.
        int lit = 0;
        for (const auto& heart : slot.Hearts)
            lit += heart->sprite == full ? 1 : 0;
        EXPECT_EQ(lit, expected[i].fullHearts) << i;
    }
}

// Each digit of a song's code picks a row in the column at the same position, counted from 1. For
// 204 the first column shows row 2, the 0 shows nothing, and the 4 lies past the three rows and
// shows nothing either.
TEST_F(JournalPagesTest, LearntSongsShowTheirNotesAndOthersAQuestionMark) {
    engine::Object& page = world.CreateObject("MusicPage");
    MusicPageController& music = page.AddComponent<MusicPageController>();
    for (int i = 0; i < 2; ++i) {
        engine::Object& slot = page.CreateChild("Song" + std::to_string(i));
        JornalMusicObject entry;
        entry.slot = &slot;
        entry.songImgeContainer = &slot.AddComponent<engine::ui::Image>();
        for (int column = 0; column < 3; ++column) {
            FillMusicJornal fills;
            for (int row = 0; row < 3; ++row)
                fills.fills.emplace_back(
                    &slot.CreateChild("N" + std::to_string(column) + std::to_string(row)));
            entry.Fills.push_back(fills);
        }
        music.Elements.push_back(entry);
    }
    journal.musicPage = &music;
    WindowMusicController& composer = world.CreateObject("Composer").AddComponent<WindowMusicController>();
    // The code 111 would fit the grid in every column, so its empty first column must come from
    // the false learnt flag and not from its digits.
    composer.songs = {{"204", Enums::TypeOgSong::Rain, Picture("Rain"), true},
                      {"111", Enums::TypeOgSong::Fog, Picture("Fog"), false}};
    // The journal gets its songs through this hub reference, so it is set before the music tab is
    // chosen.
    hub.MusicWindow = &composer;
    journal.OpenWindow(true);
    journal.ChangeOfLabel(static_cast<int>(Enums::TypeOfPage::Music));
    // Gives the number, from 1, of the last active row in a column, or -1 when the whole column is
    // off.
    auto rowShown = [&](int song, int column) {
        int shown = -1;
        const auto& fills =
            music.Elements[static_cast<std::size_t>(song)].Fills[static_cast<std::size_t>(column)].fills;
        for (std::size_t row = 0; row < fills.size(); ++row)
            if (fills[row]->ActiveSelf()) shown = static_cast<int>(row) + 1;
        return shown;
    };
    EXPECT_EQ(rowShown(0, 0), 2);
    EXPECT_EQ(rowShown(0, 1), -1) << "digit 0: an empty column";
    EXPECT_EQ(rowShown(0, 2), -1) << "a digit past the rows: an empty column";
    EXPECT_EQ(music.Elements[0].songImgeContainer->sprite->name, "Rain");
    EXPECT_EQ(rowShown(1, 0), -1);
    EXPECT_EQ(music.Elements[1].songImgeContainer->sprite, question);
}

// Both catalogue entries start locked, so the picture of id 2 can only appear because its save
// record says 1.
TEST_F(JournalPagesTest, OnlyUnlockedSelfiesShowTheirPicture) {
    engine::Object& page = world.CreateObject("SelfiesPage");
    SelfiesPageController& selfies = page.AddComponent<SelfiesPageController>();
    for (int i = 0; i < 2; ++i) {
        engine::Object& slot = page.CreateChild("Selfie" + std::to_string(i));
        // The framed child is both the picture's holder and the entry's selfieObject, so switching
        // it off hides the picture and leaves the slot itself alone.
        engine::Object& framed = slot.CreateChild("Framed");
        selfies.elements.push_back({&slot, &framed.AddComponent<engine::ui::Image>(), &framed});
    }
    journal.selfiesPage = &selfies;
    SelfiesController& registry = world.CreateObject("Selfies").AddComponent<SelfiesController>();
    registry.selfiesData = std::make_shared<SelfiesData>();
    registry.selfiesData->selfies = {{1, Picture("DogSelfie"), false}, {2, Picture("OwlSelfie"), false}};
    hub.selfiesController = &registry;
    SaveData::current().SelfiesSaveData = {{1, 0}, {2, 1}};
    journal.OpenWindow(true);
    journal.ChangeOfLabel(static_cast<int>(Enums::TypeOfPage::Selfies));
    EXPECT_FALSE(selfies.elements[0].selfieObject->ActiveSelf());
    EXPECT_TRUE(selfies.elements[1].selfieObject->ActiveSelf());
    EXPECT_EQ(selfies.elements[1].selfieImage->sprite->name, "OwlSelfie");
}

// Hovering changes only the image of a tab that is not chosen. Once a tab is chosen, the pointer
// leaving it no longer puts the normal sprite back.
TEST_F(JournalPagesTest, TabsLightUnderThePointerAndStayLitWhileChosen) {
    journal.OpenWindow(true);
    JornalLabelController& fishTab = *journal.labesl[2];
    EXPECT_EQ(journal.labesl[0]->Buton->sprite, lit) << "the friends tab is chosen on opening";
    engine::ui::PointerEventData pointer;
    fishTab.OnPointerEnter(pointer);
    EXPECT_EQ(fishTab.Buton->sprite, lit);
    fishTab.OnPointerExit(pointer);
    EXPECT_EQ(fishTab.Buton->sprite, normal);
    // No real click is simulated: the release and the tab change are called one after the other,
    // and a frame passes before the light is read.
    fishTab.OnPointerUp(pointer);
    journal.ChangeOfLabel(2);
    world.StepFrames(1);
    EXPECT_EQ(fishTab.Buton->sprite, lit);
    fishTab.OnPointerExit(pointer);
    EXPECT_EQ(fishTab.Buton->sprite, lit) << "a chosen tab keeps its light";
    EXPECT_EQ(journal.labesl[0]->Buton->sprite, normal);
    // An unknown number clears the choice on every label but leaves currentType at the last valid
    // page.
    journal.ChangeOfLabel(9);
    for (const auto& label : journal.labesl)
        EXPECT_FALSE(label->SelectecLabel) << "an unknown tab leaves none chosen";
    EXPECT_EQ(journal.currentType, Enums::TypeOfPage::Fishing);
}

// Hours are divided by 24: 36 gives 1.5, and 5 gives 0.208, shown as 0.2. Zero keeps its decimal
// and a negative count keeps its sign.
TEST_F(JournalPagesTest, DaysToGrowHaveOneDecimal) {
    const struct {
        int hours;
        const char* days;
    } cases[] = {{72, "3.0"}, {36, "1.5"}, {60, "2.5"}, {5, "0.2"}, {0, "0.0"}, {-36, "-1.5"}};
    for (const auto& c : cases)
        EXPECT_EQ(JornalWindowController::DaysToGrow(c.hours), c.days) << c.hours;
}

// The store joins the variants of all flower types into one list. With two slots a page, Sunflower
// and RedTulip fill page 1 and WhiteTulip stands alone on page 2.
TEST_F(JournalPagesTest, TheFlowerStoreListsEveryVariantAndHoldsTheHeroAMomentAfterClosing) {
    engine::Object& page = world.CreateObject("FlowerStorePage");
    FlowersShopUIContainer& container = page.AddComponent<FlowersShopUIContainer>();
    for (int i = 0; i < 2; ++i) {
        engine::Object& slot = page.CreateChild("Flower" + std::to_string(i));
        container.elements.push_back({&slot, &slot.AddComponent<engine::ui::Image>(),
                                      &slot.CreateChild("Days").AddComponent<engine::ui::Text>()});
    }
    journal.flowersShopPage = &container;
    journal.textNumberFlowerStorePages = &world.CreateObject("StorePage").AddComponent<engine::ui::Text>();
    hub.flowerPhases = std::make_shared<FlowerTypePhases>();
    // Builds a stage with just the two things the store shows, the picture of the grown plant's
    // item and the hours to grow.
    auto variant = [](const char* name, int hours) {
        FlowerStages stage;
        stage.plantAlone = std::make_shared<ItemData>();
        stage.plantAlone->Sprite(Picture(name));
        stage.hoursInGameToFullyGrow = hours;
        return stage;
    };
    // Types 0 and 3 are filled and those between get no stages here, so the second slot shows that
    // types without variants take up no place in the list.
    hub.flowerPhases->typesOfFlowers[0].flowerStages = {variant("Sunflower", 5)};
    hub.flowerPhases->typesOfFlowers[3].flowerStages = {variant("RedTulip", 48), variant("WhiteTulip", 60)};
    FlowersStoreUIController& store = world.CreateObject("Store").AddComponent<FlowersStoreUIController>();
    hub.flowerUIController = &store;
    // The store and its container were added after SetUp's frame and need one of their own before
    // the hub opens them.
    world.StepFrames(1);

    hub.OpenFlowersShopUI();
    ASSERT_TRUE(store.isItOpen);
    EXPECT_TRUE(hero.IsHeld(FlowersStoreUIController::HeroKey));
    EXPECT_EQ(container.elements[0].flowerImage->sprite->name, "Sunflower");
    EXPECT_EQ(container.elements[0].textDaysToFullyGrow->text, "0.2");
    EXPECT_EQ(container.elements[1].textDaysToFullyGrow->text, "2.0");
    journal.ChangePageFlowersShop(true);
    EXPECT_EQ(journal.textNumberFlowerStorePages->text, "2");
    EXPECT_EQ(container.elements[0].flowerImage->sprite->name, "WhiteTulip");
    EXPECT_EQ(container.elements[0].textDaysToFullyGrow->text, "2.5");
    EXPECT_FALSE(container.elements[1].slot->ActiveSelf()) << "the spare slot of the last page";
    // Page 2 is the last, so another step forward must leave the number at 2.
    journal.ChangePageFlowersShop(true);
    EXPECT_EQ(journal.textNumberFlowerStorePages->text, "2");

    // The store counts as closed at once, but the hero's hold under HeroKey outlives it and must
    // be gone 0.6 seconds later.
    input.CloseWindow();
    EXPECT_FALSE(store.isItOpen);
    EXPECT_TRUE(hero.IsHeld(FlowersStoreUIController::HeroKey)) << "held a moment after closing";
    world.StepSeconds(0.6f);
    EXPECT_FALSE(hero.IsHeld(FlowersStoreUIController::HeroKey));
    // The store was closed on page 2, so seeing page 1 again proves that opening resets the page.
    hub.OpenFlowersShopUI();
    EXPECT_EQ(journal.textNumberFlowerStorePages->text, "1") << "every opening starts on the first page";
    EXPECT_EQ(container.elements[0].flowerImage->sprite->name, "Sunflower");
}

} // namespace
