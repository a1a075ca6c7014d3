/*
 * Builds the journal's tabs and pages and the flower store window, and hands each part to the
 * controller that drives it. A page builder makes an inactive page, adds its controller and pushes
 * one slot per card, holding Refs to the objects made for that card. AddJournalPages stores those
 * controllers in the journal, and tab and arrow clicks go back to it through ChangeOfLabel and
 * ChangePage. The flower store works through the same journal: its arrows call
 * ChangePageFlowersShop, and its container and page number are linked only if hub.jornalWindow is
 * already set when AddFlowerStoreWindow runs.
 */
#include "content/scenes/boot/JournalPages.h"
#include "content/art/ArtLibrary.h"
#include "content/art/InterfaceArt.h"
#include "content/art/JournalArt.h"
#include "content/kit/ScenesUi.h"
#include "content/names/WorldScenes.h"
#include "content/scenes/overworld/VillagersVillage.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/tween/TweenSettings.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h"
#include "screens/journal/FishPageController.h"
#include "screens/journal/FlowersShopUIContainer.h"
#include "screens/journal/FlowersStoreUIController.h"
#include "screens/journal/FriendsPageController.h"
#include "screens/journal/JornalLabelController.h"
#include "screens/journal/JornalWindowController.h"
#include "screens/journal/MusicPageController.h"
#include "screens/journal/SelfiesPageController.h"
#include <functional>
#include <string>

namespace content {

namespace {

using engine::ui::TextAlignment;

// Each count fixes how many objects are built and how many entries the matching controller list
// receives. Cards share their row by the count, but hearts and notes stand at fixed steps, so a
// higher count there needs a smaller step too: a sixth heart would land at 0.16 + 0.17 * 5 = 1.01,
// past the card's edge.
constexpr int FriendSlots = 4;
constexpr int HeartsPerFriend = 5;
constexpr int CollectionSlots = 6;
constexpr int SongSlots = 3;
constexpr int SongColumns = 5;
constexpr int SongRows = 5;
constexpr int SelfieSlots = 3;
constexpr int FlowerStoreSlots = 4;
// The pages fill the book between the tabs and the arrows.
constexpr engine::Vector2 PageMin{0.04f, 0.27f};
constexpr engine::Vector2 PageMax{0.96f, 0.75f};

// A name's position is the index its tab passes to ChangeOfLabel, so reordering the names changes
// which label a click selects. If TabCount grows, add a name as well: a missing entry would be a
// null pointer, which AddTabs appends to a std::string.
constexpr const char* TabNames[JornalWindowController::TabCount] = {"Friends", "Treasures", "Fish",
                                                                    "Farming", "Songs",     "Selfies"};

// The centre is given as both corners of the rectangle, so the picture keeps its own size around
// that point instead of stretching with the parent. Without a sprite the image is left blank, as
// for the collection items, the selfies and the title icon.
engine::ui::Image& AddPicture(engine::Object& parent, const std::string& name, engine::Vector2 centre,
                              engine::Vector2 size, const char* sprite = nullptr) {
    engine::Object& object = AddRect(parent, name, centre, centre, size);
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    if (sprite) image.sprite = art::Art(sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// A card of a page in the row of `count`, at `index`.
engine::Object& AddSlotCard(engine::Object& page, const std::string& name, int index, int count,
                            float top = 0.96f, float bottom = 0.04f) {
    // Each card takes an equal share of the width less 0.01 on either side. With four cards, index
    // 1 starts at 0.25 and spans 0.26 to 0.49, which leaves 0.02 between neighbours.
    const float width = 1.0f / static_cast<float>(count);
    const float left = width * static_cast<float>(index);
    engine::Object& card = AddRect(page, name, {left + 0.01f, bottom}, {left + width - 0.01f, top});
    AddFrame(card, art::CardSprite).raycastTarget = false;
    return card;
}

// The journal's pages all fill the same PageMin to PageMax area, so each starts inactive;
// otherwise they would lie on top of one another.
engine::Object& AddPage(engine::Object& frame, const std::string& name) {
    engine::Object& page = AddRect(frame, name, PageMin, PageMax);
    page.SetActive(false);
    return page;
}

// Each slot carries the card, the head picture, the heart images and both heart sprites. Until the
// slot is filled in, the card shows a question mark and five empty hearts.
void AddFriendsPage(engine::Object& frame, JornalWindowController& journal) {
    engine::Object& page = AddPage(frame, "FriendsPage");
    FriendsPageController& friends = page.AddComponent<FriendsPageController>();
    for (int i = 0; i < FriendSlots; ++i) {
        engine::Object& card = AddSlotCard(page, "Friend" + std::to_string(i), i, FriendSlots);
        FriendsObjectJornal slot;
        slot.slot = engine::Ref<engine::Object>(&card);
        slot.NpcPhoto = engine::Ref<engine::ui::Image>(
            &AddPicture(card, "FriendHead", {0.5f, 0.6f}, {160.0f, 160.0f}, art::QuestionSprite));
        slot.fullHeartImage = art::Art(art::HeartSprite);
        slot.emptyHeartImage = art::Art(art::EmptyHeartSprite);
        for (int h = 0; h < HeartsPerFriend; ++h) {
            // Five hearts run from 0.16 to 0.84 in steps of 0.17, evenly about the middle of the
            // card.
            const float x = 0.16f + 0.17f * static_cast<float>(h);
            slot.Hearts.emplace_back(&AddPicture(card, "Heart" + std::to_string(h), {x, 0.16f},
                                                 {38.0f, 36.0f}, art::EmptyHeartSprite));
        }
        friends.Elements.push_back(std::move(slot));
    }
    journal.frindsPage = engine::Ref<FriendsPageController>(&friends);
}

// Treasures, fish and plants share this layout and controller type. The controller is returned
// rather than stored, so the caller decides which of the journal's page fields it belongs to. The
// page name prefixes the card names, keeping them distinct across the three pages.
FishPageController& AddCollectionPage(engine::Object& frame, const std::string& name) {
    engine::Object& page = AddPage(frame, name);
    FishPageController& collection = page.AddComponent<FishPageController>();
    for (int i = 0; i < CollectionSlots; ++i) {
        engine::Object& card =
            AddSlotCard(page, name + "Slot" + std::to_string(i), i, CollectionSlots, 0.8f, 0.2f);
        FishJornalObject slot;
        slot.slot = engine::Ref<engine::Object>(&card);
        slot.fishImgeContainer =
            engine::Ref<engine::ui::Image>(&AddPicture(card, "Item", {0.5f, 0.55f}, {110.0f, 110.0f}));
        engine::ui::Image& ribbon =
            AddPicture(card, "Registered", {0.78f, 0.2f}, {42.0f, 48.0f}, art::RegisteredSprite);
        // The slot keeps the ribbon's object and not its image, so the ribbon is shown by
        // activating that object.
        ribbon.GetObject().SetActive(false);
        slot.RegisterObject = engine::Ref<engine::Object>(&ribbon.GetObject());
        collection.elements.push_back(std::move(slot));
    }
    return collection;
}

// The notes form a grid stored by column first: Fills[2].fills[0] is the top mark of the third
// column. Anything that reads or fills the slots must keep that order.
void AddMusicPage(engine::Object& frame, JornalWindowController& journal) {
    engine::Object& page = AddPage(frame, "MusicPage");
    MusicPageController& music = page.AddComponent<MusicPageController>();
    for (int i = 0; i < SongSlots; ++i) {
        engine::Object& card = AddSlotCard(page, "Song" + std::to_string(i), i, SongSlots);
        JornalMusicObject slot;
        slot.slot = engine::Ref<engine::Object>(&card);
        slot.songImgeContainer = engine::Ref<engine::ui::Image>(
            &AddPicture(card, "SongPicture", {0.5f, 0.8f}, {90.0f, 90.0f}, art::QuestionSprite));
        engine::Object& staff = AddRect(card, "Notes", {0.1f, 0.06f}, {0.9f, 0.62f});
        AddFrame(staff, art::PanelSprite).raycastTarget = false;
        for (int column = 0; column < SongColumns; ++column) {
            FillMusicJornal fills;
            for (int row = 0; row < SongRows; ++row) {
                // Columns run from 0.14 to 0.86 across the staff, and rows from 0.84 down to 0.16.
                const float x = 0.14f + 0.18f * static_cast<float>(column);
                const float y = 0.84f - 0.17f * static_cast<float>(row); // top row first
                engine::ui::Image& mark =
                    AddPicture(staff, "Note" + std::to_string(column) + std::to_string(row), {x, y},
                               {30.0f, 30.0f}, art::NoteMarkSprite);
                // A mark starts hidden and its object is what the slot holds, so an untouched song
                // shows an empty staff.
                mark.GetObject().SetActive(false);
                fills.fills.emplace_back(&mark.GetObject());
            }
            slot.Fills.push_back(std::move(fills));
        }
        music.Elements.push_back(std::move(slot));
    }
    journal.musicPage = engine::Ref<MusicPageController>(&music);
}

void AddSelfiesPage(engine::Object& frame, JornalWindowController& journal) {
    engine::Object& page = AddPage(frame, "SelfiesPage");
    SelfiesPageController& selfies = page.AddComponent<SelfiesPageController>();
    for (int i = 0; i < SelfieSlots; ++i) {
        engine::Object& card = AddSlotCard(page, "Selfie" + std::to_string(i), i, SelfieSlots);
        // The question mark is not kept in the slot, so nothing switches it off through there. The
        // selfie shares its centre and is larger, 300 by 225 against 120 by 120, so it covers the
        // mark once activated.
        AddPicture(card, "Locked", {0.5f, 0.5f}, {120.0f, 120.0f}, art::QuestionSprite);
        SelfieJournalObject slot;
        slot.slot = engine::Ref<engine::Object>(&card);
        engine::ui::Image& picture = AddPicture(card, "SelfiePicture", {0.5f, 0.5f}, {300.0f, 225.0f});
        AddFrame(picture.GetObject().CreateChild("Back"), art::PanelSprite);
        slot.selfieImage = engine::Ref<engine::ui::Image>(&picture);
        slot.selfieObject = engine::Ref<engine::Object>(&picture.GetObject());
        picture.GetObject().SetActive(false);
        selfies.elements.push_back(std::move(slot));
    }
    journal.selfiesPage = engine::Ref<SelfiesPageController>(&selfies);
}

// The book's parts pop into place each time the journal opens; the world goes on meanwhile.
void AddOpeningPop(engine::Object& part, JornalWindowController& journal) {
    // The tween belongs to the part itself and starts when the part is activated; the journal also
    // gets a Ref to it in tweenItems. OutBack carries the scale a little past 1 before it settles,
    // and z stays at 1 throughout.
    TweenUtilities& pop = part.AddComponent<TweenUtilities>();
    TweenSettings grow;
    grow.tweenType = TweenType::Scale;
    grow.initialValue = {0.6f, 0.6f, 1.0f};
    grow.endValue = {1.0f, 1.0f, 1.0f};
    grow.tweenDuration = 0.25f;
    grow.ease = engine::Ease::OutBack;
    pop.tweens.push_back(std::move(grow));
    pop.startTweenOnActivate = true;
    journal.tweenItems.emplace_back(&pop);
}

// Tabs are built left to right, and the same order goes into the journal's label list, the click
// index and the navigation chain. These must stay in step, or a click would select one label while
// another is the one at that index.
void AddTabs(engine::Object& frame, JornalWindowController& journal) {
    const engine::Ref<JornalWindowController> journalRef(&journal);
    std::vector<engine::ui::Selectable*> chain;
    for (int i = 0; i < JornalWindowController::TabCount; ++i) {
        // Six tabs stand at 0.1, 0.26 and so on up to 0.9.
        const float x = 0.1f + 0.16f * static_cast<float>(i);
        engine::ui::Button& tab =
            AddButton(frame, std::string("JournalTab") + TabNames[i], TabNames[i], x, 0.84f, 170.0f, 66.0f);
        JornalLabelController& label = tab.GetObject().AddComponent<JornalLabelController>();
        label.Buton = engine::Ref<engine::ui::Image>(tab.GetObject().GetComponent<engine::ui::Image>());
        label.NormalButon = art::Art(art::ButtonSprite);
        label.HighlitedButon = art::Art(art::CardSprite);
        label.PresedButon = art::Art(art::PlateSprite);
        // The listener outlives this function, so it copies the Ref and the index. The journal is
        // looked up at each click, and the click does nothing if the Ref is empty.
        tab.onClick.AddListener([journalRef, i] {
            if (JornalWindowController* open = journalRef.Get()) open->ChangeOfLabel(i);
        });
        journal.labesl.emplace_back(&label);
        chain.push_back(&tab);
        AddOpeningPop(tab.GetObject(), journal);
    }
    // Linking waits until the loop ends, because the chain needs every tab.
    ChainHorizontally(chain);
}

// The arrows tell the journal only the direction, false for back and true for forward; which page
// is open and where its range ends is left to ChangePage. The number's box is centred at 0.48,
// midway between the arrows at 0.36 and 0.6.
void AddPaging(engine::Object& frame, JornalWindowController& journal) {
    const engine::Ref<JornalWindowController> journalRef(&journal);
    engine::ui::Button& previous = AddButton(frame, "JournalPrevious", "<", 0.36f, 0.2f, 100.0f, 64.0f);
    previous.onClick.AddListener([journalRef] {
        if (JornalWindowController* open = journalRef.Get()) open->ChangePage(false);
    });
    engine::ui::Button& next = AddButton(frame, "JournalNext", ">", 0.6f, 0.2f, 100.0f, 64.0f);
    next.onClick.AddListener([journalRef] {
        if (JornalWindowController* open = journalRef.Get()) open->ChangePage(true);
    });
    journal.textNumberPages = engine::Ref<engine::ui::Text>(
        &AddTextBox(frame, "JournalPageNumber", "1", 44.0f, {0.42f, 0.15f}, {0.54f, 0.25f}));
    ChainHorizontally({&previous, &next});
}

} // namespace

// Meant to run once per journal: tabs, tweens and friends are appended to the journal's lists, so
// a second call would double them, while the single fields would simply be replaced.
void AddJournalPages(engine::Object& frame, JornalWindowController& journal) {
    AddTabs(frame, journal);
    journal.tittleIconImage = engine::Ref<engine::ui::Image>(
        &AddPicture(frame, "JournalTitleIcon", {0.08f, 0.95f}, {76.0f, 76.0f}));
    // The icon must already be stored, since it is reached here through the journal's own Ref.
    AddOpeningPop(journal.tittleIconImage->GetObject(), journal);
    journal.heartTittleIcon = art::Art(art::HeartSprite);
    journal.treasureTittleIcon = art::Art(art::TreasureIconSprite);
    journal.fishTittleIcon = art::Art(art::FishIconSprite);
    journal.plantTittleIcon = art::Art(art::PlantIconSprite);
    journal.musicTittleIcon = art::Art(art::MusicIconSprite);
    journal.selfieTitleIcon = art::Art(art::SelfieIconSprite);
    journal.interogationSprite = art::Art(art::QuestionSprite);
    AddPicture(frame, "JournalHeartCountIcon", {0.1f, 0.2f}, {46.0f, 44.0f}, art::HeartSprite);
    journal.heartCountText = engine::Ref<engine::ui::Text>(&AddTextBox(
        frame, "JournalHeartCount", "0", 40.0f, {0.13f, 0.15f}, {0.25f, 0.25f}, TextAlignment::Left));
    AddFriendsPage(frame, journal);
    // All three fields have the same type, so the compiler would not catch a page stored in the
    // wrong one.
    journal.treasurePage = engine::Ref<FishPageController>(&AddCollectionPage(frame, "TreasurePage"));
    journal.fishesPage = engine::Ref<FishPageController>(&AddCollectionPage(frame, "FishPage"));
    journal.flowersPage = engine::Ref<FishPageController>(&AddCollectionPage(frame, "FlowersPage"));
    AddMusicPage(frame, journal);
    AddSelfiesPage(frame, journal);
    AddPaging(frame, journal);
    // The village's friends are listed before the player first walks there.
    journal.friends.frinedsJornal.push_back({OwlName, art::Art(art::PortraitName(OwlName))});
    // The dog's id and its portrait name are separate values, whereas the owl's name serves as
    // both.
    journal.friends.frinedsJornal.push_back({DogId, art::Art(art::PortraitName("Dog"))});
}

// The window lives on the canvas and is registered both with the hub, as flowerUIController, and
// with the window stack. Its cards start blank, with "0.0" for the days.
void AddFlowerStoreWindow(engine::Object& canvas, WindowsController& stack, GameController& hub) {
    ShadedWindow shown = AddShadedWindow(canvas, "FlowersStoreWindow", "Flower store", 1100.0f, 620.0f);
    FlowersStoreUIController& store = shown.window.GetObject().AddComponent<FlowersStoreUIController>();
    store.window = engine::Ref<WindowManager>(&shown.window);
    engine::Object& page = AddRect(shown.frame, "FlowersStorePage", {0.04f, 0.28f}, {0.96f, 0.86f});
    FlowersShopUIContainer& container = page.AddComponent<FlowersShopUIContainer>();
    for (int i = 0; i < FlowerStoreSlots; ++i) {
        engine::Object& card = AddSlotCard(page, "Flower" + std::to_string(i), i, FlowerStoreSlots);
        FlowersShopUI slot;
        slot.slot = engine::Ref<engine::Object>(&card);
        slot.flowerImage = engine::Ref<engine::ui::Image>(
            &AddPicture(card, "FlowerPicture", {0.5f, 0.62f}, {120.0f, 120.0f}));
        AddTextBox(card, "DaysLabel", "days", 30.0f, {0.52f, 0.06f}, {0.95f, 0.3f}, TextAlignment::Left);
        // The number is aligned right and ends at 0.5, while its label is aligned left from 0.52,
        // so the two read as one phrase however long the number is.
        slot.textDaysToFullyGrow = engine::Ref<engine::ui::Text>(
            &AddTextBox(card, "Days", "0.0", 40.0f, {0.05f, 0.06f}, {0.5f, 0.3f}, TextAlignment::Right));
        container.elements.push_back(std::move(slot));
    }
    const engine::Ref<GameController> hubRef(&hub);
    // Makes a click handler for one direction. The handler holds its own copies of the Ref and the
    // flag, so it stays valid after this local is gone. It goes through the hub at each click and
    // therefore uses whichever journal the hub holds then, or does nothing if there is none.
    auto turn = [hubRef](bool toNext) {
        return [hubRef, toNext] {
            if (GameController* h = hubRef.Get())
                if (JornalWindowController* journal = h->jornalWindow.Get())
                    journal->ChangePageFlowersShop(toNext);
        };
    };
    engine::ui::Button& previous =
        AddButton(shown.frame, "FlowersStorePrevious", "<", 0.3f, 0.16f, 100.0f, 64.0f);
    previous.onClick.AddListener(turn(false));
    engine::ui::Button& next = AddButton(shown.frame, "FlowersStoreNext", ">", 0.54f, 0.16f, 100.0f, 64.0f);
    next.onClick.AddListener(turn(true));
    engine::ui::Text& number =
        AddTextBox(shown.frame, "FlowersStorePageNumber", "1", 44.0f, {0.36f, 0.1f}, {0.48f, 0.22f});
    engine::ui::Button& close =
        AddButton(shown.frame, "FlowersStoreClose", "Close", 0.82f, 0.16f, 220.0f, 72.0f);
    Translate(LabelOf(close), "Menu_Close");
    const engine::Ref<FlowersStoreUIController> storeRef(&store);
    close.onClick.AddListener([storeRef] {
        if (FlowersStoreUIController* open = storeRef.Get()) open->CloseWindow();
    });
    ChainHorizontally({&previous, &next, &close});
    // The next arrow, not Close, is given to the window as its start button.
    shown.window.StartButon = engine::Ref<engine::Object>(&next.GetObject());
    // Without a journal the window is still built and registered, but the journal never receives
    // the container or the number, and a later journal would not be linked by itself.
    if (JornalWindowController* journal = hub.jornalWindow.Get()) {
        journal->flowersShopPage = engine::Ref<FlowersShopUIContainer>(&container);
        journal->textNumberFlowerStorePages = engine::Ref<engine::ui::Text>(&number);
    }
    hub.flowerUIController = engine::Ref<FlowersStoreUIController>(&store);
    stack.windows.push_back(engine::Ref<WindowManager>(&shown.window));
}

} // namespace content
