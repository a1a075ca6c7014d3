/*
 * Opens, pages and closes the six-tab journal and fills the flower store's separate page.
 * OpenWindow resets the tab cursors and draws the friends tab; ChangeOfLabel then switches tabs
 * and ChangePage turns pages, both through FillTab. The page set-up methods read their entries
 * afresh, from the hub's controllers or, for friends, from the friends member and the save, and
 * hand PageCursor::Fill a callback that draws one slot. Fill advances the cursor, so a page may be
 * redrawn only after Reset or Turn has placed it; a second bare call would show the entries that
 * follow.
 */
#include "screens/journal/JornalWindowController.h"
#include "activities/garden/FlowerTypePhases.h"
#include "activities/music/WindowMusicController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWindows.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenUtilities.h"
#include "items/catalogue/ItemData.h"
#include "screens/journal/CaptureFishesData.h"
#include "screens/journal/FishPageController.h"
#include "screens/journal/FishesController.h"
#include "screens/journal/FlowersShopUIContainer.h"
#include "screens/journal/FriendsPageController.h"
#include "screens/journal/JornalLabelController.h"
#include "screens/journal/MusicPageController.h"
#include "screens/journal/SelfiesController.h"
#include "screens/journal/SelfiesData.h"
#include "screens/journal/SelfiesPageController.h"
#include "screens/map/MapWindowController.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

void Play(const char* sound) {
    if (AudioManagerController* audio = AudioManagerController::Instance()) audio->PlaySFX(sound);
}

void ShowSlot(const engine::Ref<engine::Object>& slot, bool shown) {
    if (engine::Object* object = slot.Get()) object->SetActive(shown);
}

template <class Page> void ShowPage(const engine::Ref<Page>& page, bool shown) {
    if (Page* controller = page.Get()) controller->GetObject().SetActive(shown);
}

// Tells FillCollection which hub controller to ask. These numbers are separate from TypeOfPage,
// which picks the cursor.
enum Registry { Fishes, Flowers, Treasures };

// Indexed by the TypeOfPage number, so the order must follow that enum and the length must match
// TabCount.
constexpr const char* TabNames[] = {"friends", "treasures", "fish", "farming", "music", "selfies"};

} // namespace

// The counter rises for slots past the end too, so a page uses up exactly `slots` numbers: with 6
// slots and 8 entries, page 2 shows entries 6 and 7, passes -1 four times and leaves next at 12.
void JornalWindowController::PageCursor::Fill(int slots, int entries,
                                              const std::function<void(int slot, int entry)>& show) {
    for (int slot = 0; slot < slots; ++slot) {
        show(slot, next < entries ? next : -1);
        ++next;
        // Tested after the step, so a page ending exactly on the final entry is already the last:
        // 12 entries in 6 slots set this on page 2, and no empty page 3 follows. An empty list
        // sets it at the first slot.
        if (next >= entries) last = true;
    }
}

// Moves only the counters; the caller must fill the page afterwards. Going forward leaves next
// alone, because the previous Fill already stopped at the first entry of the following page.
bool JornalWindowController::PageCursor::Turn(bool toNextPage, int slots) {
    if (toNextPage) {
        if (last) return false;
        ++page;
        ++back;
        return true;
    }
    if (page <= 1) return false;
    // Fill only ever sets this flag, so without clearing it here a step back from the last page
    // would leave forward turns refused.
    last = false;
    // The counter stands past the page shown, so the previous page has to be worked out from the
    // page number: from page 3 with 6 slots it starts at entry (3 - 2) * 6 = 6.
    next = std::max(0, (page - 2) * slots);
    --page;
    back = std::max(-1, back - 1);
    return true;
}

// Works in whole tenths and builds the text by hand: 30 hours are 12.5 tenths, which round to 13
// and read "1.3".
std::string JornalWindowController::DaysToGrow(int hours) {
    // Tenths of a day, rounded half away from zero as the one-decimal format does.
    const long tenths = std::lround(static_cast<double>(hours) * 10.0 / 24.0);
    // The digits come from the absolute value and the sign from tenths, since -5 / 10 is 0 and
    // would lose it: -12 hours read "-0.5".
    const long whole = std::labs(tenths);
    return std::string(tenths < 0 ? "-" : "") + std::to_string(whole / 10) + "." + std::to_string(whole % 10);
}

// An absent hub, map or hero is no reason to refuse, so the journal can still open without them.
bool JornalWindowController::RefusesToOpen() const {
    if (!canOpenWindow || isItOpen) return true;
    if (HubWindows* hub = HubWindows::Current())
        if (const MapWindowController* map = hub->GetMapController(); map && map->isItOpen) return true;
    HeroControl* hero = HeroControl::Current();
    return hero && (hero->GetControlsStopped() || !hero->allowOpenUI() || hero->GetIsInteractingWithNPC());
}

void JornalWindowController::OpenWindow(bool CanCloseWindow) {
    if (RefusesToOpen()) return;
    // Must run before the new entry's tab is chosen at the end, because it puts the journal back
    // on friends.
    InitialSetUp();
    // Kept for the whole opening: when false, CloseWindow does nothing, while OnDeactivate can
    // still close through Close.
    canCloseWindow = CanCloseWindow;
    if (engine::Object* button = closeButton.Get()) button->SetActive(CanCloseWindow);
    // The session is given CloseWindow and not Close, so a close requested through it also obeys
    // canCloseWindow.
    session.Open(window.Get(), [this] { CloseWindow(); });
    if (HubHud* hub = HubHud::Current()) hub->DeactivatePauseWindowAndBag();
    // Only the first tween of each item loses its delay. The empty check is needed because front()
    // on an empty vector is undefined.
    for (const engine::Ref<TweenUtilities>& tween : tweenItems)
        if (TweenUtilities* each = tween.Get(); each && !each->tweens.empty())
            each->tweens.front().delay = 0.0f;
    isItOpen = true;
    // The hub's new-item routine turns the page itself; the player's opening shows the news.
    if (CanCloseWindow && newEntryTab >= 0) ChangeOfLabel(newEntryTab);
}

// Remembers a single tab: a second mark made before the first is shown replaces it. The value must
// be one of the six tabs, as it indexes TabNames unchecked.
void JornalWindowController::MarkNewEntry(Enums::TypeOfPage tab) {
    newEntryTab = static_cast<int>(tab);
    engine::Log::Info(std::string("The journal's ") + TabNames[newEntryTab] + " tab has a new entry",
                      &GetObject());
}

void JornalWindowController::CloseWindow() {
    if (canCloseWindow) Close();
}

// Closes whatever canCloseWindow says. The guard keeps the deactivation of a closed journal from
// playing the sound, bringing back the pause button and bag, or changing the time scale.
void JornalWindowController::Close() {
    if (!isItOpen) return;
    Play("UI_MENU_EXTIENDE_01");
    TurnOffPages();
    // No label has index -1, so none stays lit.
    DeselectLabels(-1);
    session.Close();
    isItOpen = false;
    if (HubHud* hub = HubHud::Current()) hub->ActivatePauseWindowAndBag();
    // Sets normal speed outright; no earlier scale is remembered.
    engine::Time::SetTimeScale(1.0f);
}

// Puts the six tab cursors back to page 1 and draws friends. It leaves newEntryTab, which
// OpenWindow still needs, and flowerStoreCursor, which InitialSetupFlowersUI resets.
void JornalWindowController::InitialSetUp() {
    currentType = Enums::TypeOfPage::Hearts;
    DeselectLabels(0);
    TurnOffPages();
    for (PageCursor* cursor :
         {&friendsCursor, &treasureCursor, &fishCursor, &flowerCursor, &musicCursor, &selfieCursor})
        cursor->Reset();
    ShowPageNumber(textNumberPages, 1);
    // Brings the saved unlocks into the selfie catalogue, since SetUpSelfiesPage reads the flags
    // there and not from the save.
    if (HubWindows* hub = HubWindows::Current())
        if (SelfiesController* selfies = hub->GetSelfiesController()) selfies->LoadSaveDataInfo();
    SetUpFriendsPage();
}

void JornalWindowController::TurnOffPages() {
    ShowPage(frindsPage, false);
    ShowPage(musicPage, false);
    ShowPage(fishesPage, false);
    ShowPage(flowersPage, false);
    ShowPage(treasurePage, false);
    ShowPage(selfiesPage, false);
}

// Also selects: the label at `index` is lit while the others go back to normal, and ShowSelected
// ends any pressed look still running.
void JornalWindowController::DeselectLabels(int index) {
    for (std::size_t i = 0; i < labesl.size(); ++i)
        if (JornalLabelController* label = labesl[i].Get()) label->ShowSelected(static_cast<int>(i) == index);
}

void JornalWindowController::ChangeOfLabel(int type) {
    // All six pages go off first, because filling a tab only switches its own page on.
    TurnOffPages();
    Play("UI_OK_01");
    // An unknown number leaves currentType and its cursor as they were, but the pages are already
    // hidden by now.
    if (type < 0 || type >= TabCount) {
        engine::Log::Warning("JornalWindowController: there is no journal tab " + std::to_string(type) +
                                 "; the tab stays " + std::to_string(static_cast<int>(currentType)),
                             &GetObject());
        DeselectLabels(type);
        return;
    }
    currentType = static_cast<Enums::TypeOfPage>(type);
    // The mark goes only when its own tab is shown; a look at another tab keeps it for a later
    // opening.
    if (type == newEntryTab) newEntryTab = -1;
    // Without this, FillTab would carry on from where the tab's last visit stopped.
    CursorOf(currentType).Reset();
    ShowPageNumber(textNumberPages, 1);
    FillTab(currentType);
    DeselectLabels(type);
    engine::Log::Info(std::string("Journal shows the ") + TabNames[type] + " tab", &GetObject());
}

void JornalWindowController::ChangePage(bool toNextPage) {
    // Plays before the turn is decided, so it is heard at either end of the list as well.
    Play("LV_00_UI_BOOK_PAGE_FOWARD");
    PageCursor& cursor = CursorOf(currentType);
    // Turn needs the current tab's slot count to find where the previous page starts; an absent
    // page leaves it at 0.
    int slots = 0;
    switch (currentType) {
    case Enums::TypeOfPage::Hearts:
        if (const FriendsPageController* page = frindsPage.Get())
            slots = static_cast<int>(page->Elements.size());
        break;
    case Enums::TypeOfPage::Treasure:
    case Enums::TypeOfPage::Fishing:
    case Enums::TypeOfPage::Farming: {
        const engine::Ref<FishPageController>& ref = currentType == Enums::TypeOfPage::Treasure ? treasurePage
                                                     : currentType == Enums::TypeOfPage::Fishing
                                                         ? fishesPage
                                                         : flowersPage;
        if (const FishPageController* page = ref.Get()) slots = static_cast<int>(page->elements.size());
        break;
    }
    case Enums::TypeOfPage::Music:
        if (const MusicPageController* page = musicPage.Get())
            slots = static_cast<int>(page->Elements.size());
        break;
    case Enums::TypeOfPage::Selfies:
        if (const SelfiesPageController* page = selfiesPage.Get())
            slots = static_cast<int>(page->elements.size());
        break;
    }
    // A refused turn must stop here: FillTab would still advance the cursor and replace the
    // entries shown.
    if (!cursor.Turn(toNextPage, slots)) return;
    FillTab(currentType);
    ShowPageNumber(textNumberPages, cursor.page);
    engine::Log::Info("Journal turns to page " + std::to_string(cursor.page) + " of the " +
                          TabNames[static_cast<int>(currentType)] + " tab",
                      &GetObject());
}

JornalWindowController::PageCursor& JornalWindowController::CursorOf(Enums::TypeOfPage type) {
    switch (type) {
    case Enums::TypeOfPage::Hearts:
        return friendsCursor;
    case Enums::TypeOfPage::Treasure:
        return treasureCursor;
    case Enums::TypeOfPage::Fishing:
        return fishCursor;
    case Enums::TypeOfPage::Farming:
        return flowerCursor;
    case Enums::TypeOfPage::Music:
        return musicCursor;
    case Enums::TypeOfPage::Selfies:
        return selfieCursor;
    }
    // Reached only by a value outside the six tabs, so that there is still a cursor to refer to.
    return friendsCursor;
}

void JornalWindowController::FillTab(Enums::TypeOfPage type) {
    switch (type) {
    case Enums::TypeOfPage::Hearts:
        SetUpFriendsPage();
        break;
    case Enums::TypeOfPage::Treasure:
        SetUPTreasurePage();
        break;
    case Enums::TypeOfPage::Fishing:
        SetUpFishingPage();
        break;
    case Enums::TypeOfPage::Farming:
        SetUpFlowersPage();
        break;
    case Enums::TypeOfPage::Music:
        SetUpMusicPage();
        break;
    case Enums::TypeOfPage::Selfies:
        SetUpSelfiesPage();
        break;
    }
}

void JornalWindowController::ShowTitle(const std::shared_ptr<engine::Sprite>& icon) {
    if (engine::ui::Image* image = tittleIconImage.Get()) image->sprite = icon;
}

void JornalWindowController::ShowPageNumber(const engine::Ref<engine::ui::Text>& text, int page) {
    if (engine::ui::Text* shown = text.Get()) shown->text = std::to_string(page);
}

void JornalWindowController::SetUpFriendsPage() {
    ShowTitle(heartTittleIcon);
    ShowPage(frindsPage, true);
    SaveData& save = SaveData::current();
    // The heart total is written before the page check, so it is updated even with no friends
    // page.
    if (engine::ui::Text* count = heartCountText.Get()) count->text = std::to_string(save.HeartsCollected);
    FriendsPageController* page = frindsPage.Get();
    if (!page) return;
    const std::vector<FriendJornal>& list = friends.frinedsJornal;
    friendsCursor.Fill(
        static_cast<int>(page->Elements.size()), static_cast<int>(list.size()), [&](int slot, int entry) {
            FriendsObjectJornal& shown = page->Elements[static_cast<std::size_t>(slot)];
            ShowSlot(shown.slot, entry >= 0);
            // Slots are reused from page to page, so the previous villager's hearts must go before
            // either early return below.
            shown.SetHeartsToCero();
            if (entry < 0) return;
            const FriendJornal& who = list[static_cast<std::size_t>(entry)];
            // Matches by name, and the first record with that name counts.
            const auto record =
                std::find_if(save.FriendshipLevels.begin(), save.FriendshipLevels.end(),
                             [&](const ::FriendshipLevel& level) { return level.NPCName == who.NPC; });
            engine::ui::Image* photo = shown.NpcPhoto.Get();
            // With no friendship record the slot stays visible, but shows interogationSprite
            // instead of the head and keeps its hearts empty.
            if (record == save.FriendshipLevels.end()) {
                if (photo) photo->sprite = interogationSprite;
                return;
            }
            if (photo) photo->sprite = who.head;
            shown.IncreaseFriendship(record->level);
        });
}

// Shared by the fish, flower and treasure tabs: `type` picks the cursor and `registry` the
// catalogue, where any value but Fishes and Flowers means treasures. Without a catalogue the page
// still comes on, with its slots hidden.
void JornalWindowController::FillCollection(FishPageController* page, Enums::TypeOfPage type, int registry) {
    if (!page) return;
    page->GetObject().SetActive(true);
    const CaptureFishesData* data = nullptr;
    if (HubWindows* hub = HubWindows::Current()) {
        const FishesController* controller = registry == Fishes    ? hub->GetFishesController()
                                             : registry == Flowers ? hub->GetFlowerController()
                                                                   : hub->GetTreasuresController();
        if (controller) data = controller->fishesData.get();
    }
    const int entries = data ? static_cast<int>(data->Fishes.size()) : 0;
    // Fill runs the callback before it returns, so capturing locals by reference holds. A null
    // data is never read, as entries is then 0 and each slot receives -1.
    CursorOf(type).Fill(static_cast<int>(page->elements.size()), entries, [&](int slot, int entry) {
        FishJornalObject& shown = page->elements[static_cast<std::size_t>(slot)];
        ShowSlot(shown.slot, entry >= 0);
        if (entry < 0) return;
        const CaptureFishesData::Fish& fish = data->Fishes[static_cast<std::size_t>(entry)];
        // An entry without cachet still shows its picture, tinted with the slot's lockedColor. An
        // entry without item data clears the sprite, so none remains from the previous page.
        if (engine::ui::Image* image = shown.fishImgeContainer.Get()) {
            image->sprite = fish.fishitemData ? fish.fishitemData->Sprite() : nullptr;
            image->color = fish.cachet ? shown.NormalColor : shown.lockedColor;
        }
        // The registered mark needs both flags; registered alone does not show it.
        ShowSlot(shown.RegisterObject, fish.cachet && fish.registered);
    });
}

void JornalWindowController::SetUpFishingPage() {
    ShowTitle(fishTittleIcon);
    FillCollection(fishesPage.Get(), Enums::TypeOfPage::Fishing, Fishes);
}

void JornalWindowController::SetUpFlowersPage() {
    ShowTitle(plantTittleIcon);
    FillCollection(flowersPage.Get(), Enums::TypeOfPage::Farming, Flowers);
}

void JornalWindowController::SetUPTreasurePage() {
    ShowTitle(treasureTittleIcon);
    FillCollection(treasurePage.Get(), Enums::TypeOfPage::Treasure, Treasures);
}

void JornalWindowController::SetUpMusicPage() {
    ShowPage(musicPage, true);
    ShowTitle(musicTittleIcon);
    MusicPageController* page = musicPage.Get();
    if (!page) return;
    const WindowMusicController* composer = nullptr;
    if (HubWindows* hub = HubWindows::Current()) composer = hub->GetMusicWindow();
    const int entries = composer ? static_cast<int>(composer->songs.size()) : 0;
    musicCursor.Fill(static_cast<int>(page->Elements.size()), entries, [&](int slot, int entry) {
        JornalMusicObject& shown = page->Elements[static_cast<std::size_t>(slot)];
        ShowSlot(shown.slot, entry >= 0);
        // Cleared ahead of both early returns, so hidden slots and locked songs never keep the
        // note pattern of an earlier page.
        shown.ClearElemnts();
        if (entry < 0) return;
        const AvalibleSongs& song = composer->songs[static_cast<std::size_t>(entry)];
        engine::ui::Image* image = shown.songImgeContainer.Get();
        if (!song.unloked) {
            if (image) image->sprite = interogationSprite;
            return;
        }
        // Each character of the combination is the row for one column: "203" marks row 2 in the
        // first, nothing in the second and row 3 in the third. The loop ends at the shorter of the
        // two, and columns left over stay clear.
        for (std::size_t column = 0; column < song.combination.size() && column < shown.Fills.size();
             ++column) {
            const char digit = song.combination[column];
            // Row 0, used for '0' and for anything that is not a digit, lies outside the column
            // and lights nothing.
            shown.Fills[column].SetFillInCollum(digit >= '0' && digit <= '9' ? digit - '0' : 0);
        }
        if (image) image->sprite = song.imageJornal;
    });
}

void JornalWindowController::SetUpSelfiesPage() {
    ShowTitle(selfieTitleIcon);
    ShowPage(selfiesPage, true);
    SelfiesPageController* page = selfiesPage.Get();
    if (!page) return;
    const SelfiesData* catalogue = nullptr;
    if (HubWindows* hub = HubWindows::Current())
        if (const SelfiesController* selfies = hub->GetSelfiesController())
            catalogue = selfies->selfiesData.get();
    const int entries = catalogue ? static_cast<int>(catalogue->selfies.size()) : 0;
    selfieCursor.Fill(static_cast<int>(page->elements.size()), entries, [&](int slot, int entry) {
        SelfieJournalObject& shown = page->elements[static_cast<std::size_t>(slot)];
        ShowSlot(shown.slot, entry >= 0);
        if (entry < 0) return;
        const SelfiesData::Selfie& selfie = catalogue->selfies[static_cast<std::size_t>(entry)];
        // A locked selfie keeps its slot but hides selfieObject, and its image is left untouched.
        ShowSlot(shown.selfieObject, selfie.isUnlocked);
        if (engine::ui::Image* image = shown.selfieImage.Get(); image && selfie.isUnlocked)
            image->sprite = selfie.selfieImage;
    });
}

void JornalWindowController::SetUpFlowersStorePage() {
    FlowersShopUIContainer* page = flowersShopPage.Get();
    if (!page) return;
    struct Entry {
        std::shared_ptr<engine::Sprite> picture;
        int hours;
    };
    // Flattens the types and their stages so that one index can page through them: with 3 stages
    // in the first type and 2 in the second, entry 3 is the second type's first stage. The list is
    // rebuilt for each page drawn.
    std::vector<Entry> list;
    if (HubWindows* hub = HubWindows::Current())
        if (const FlowerTypePhases* phases = hub->GetFlowerPhases())
            for (const FlowersTypes& type : phases->typesOfFlowers)
                for (const FlowerStages& variant : type.flowerStages)
                    list.push_back({variant.plantAlone ? variant.plantAlone->Sprite() : nullptr,
                                    variant.hoursInGameToFullyGrow});
    flowerStoreCursor.Fill(static_cast<int>(page->elements.size()), static_cast<int>(list.size()),
                           [&](int slot, int entry) {
                               FlowersShopUI& shown = page->elements[static_cast<std::size_t>(slot)];
                               ShowSlot(shown.slot, entry >= 0);
                               if (entry < 0) return;
                               const Entry& flower = list[static_cast<std::size_t>(entry)];
                               if (engine::ui::Image* image = shown.flowerImage.Get())
                                   image->sprite = flower.picture;
                               if (engine::ui::Text* days = shown.textDaysToFullyGrow.Get())
                                   days->text = DaysToGrow(flower.hours);
                           });
}

void JornalWindowController::InitialSetupFlowersUI() {
    // The reset has to come before the fill, so the store starts at its first flower whatever page
    // it was left on.
    flowerStoreCursor.Reset();
    ShowPageNumber(textNumberFlowerStorePages, 1);
    SetUpFlowersStorePage();
}

// Follows the same turn rule as ChangePage, but on the store's own cursor and number text, so
// paging here never moves a journal tab.
void JornalWindowController::ChangePageFlowersShop(bool toNextPage) {
    Play("UI_OK_01");
    const FlowersShopUIContainer* page = flowersShopPage.Get();
    const int slots = page ? static_cast<int>(page->elements.size()) : 0;
    if (!flowerStoreCursor.Turn(toNextPage, slots)) return;
    SetUpFlowersStorePage();
    ShowPageNumber(textNumberFlowerStorePages, flowerStoreCursor.page);
}
