/*
 * Builds the mirror where Zad and his companion change clothes: the object in the world, the spots
 * where they stand, a close camera and the wardrobe window. One DisplayZadClothing on the mirror
 * holds the state, and the buttons reach it through a reference that they check before each call.
 * Using the mirror brings a following companion in and opens the window; a tab then swaps the page
 * and runs its fill event, and the arrows page through the outfits. Zad and the companion have
 * separate panels and tab groups, with the Switch button moving between them. The window, the
 * camera and the companion's panel are built switched off.
 */
#include "content/scenes/overworld/WardrobeMirror.h"
#include "activities/wardrobe/DisplayZadClothing.h"
#include "activities/wardrobe/TabButton.h"
#include "activities/wardrobe/TabGroup.h"
#include "activities/wardrobe/ZadClothingInfo.h"
#include "content/art/ArtLibrary.h"
#include "content/art/InterfaceArt.h"
#include "content/art/PhotoWardrobeArt.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/WorldPieces.h"
#include "content/scenes/boot/HeroOutfit.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/save/SaveData.h"
#include "npc/companion/NPCFollower.h"
#include "player/interaction/InteractionSource.h"
#include <memory>
#include <string>

namespace content {

namespace {

constexpr int WardrobeCanvasOrder = 30;
// Each outfit kind registers this many pictures with the wardrobe, one for every slot on its page.
constexpr int SlotsPerPage = 3;
constexpr float CloseViewSize = 3.2f;

// Holds what differs between the outfit pages. The member pointers let one function build each of
// these pages, whichever fill, paging call and picture list it uses.
struct TabSpec {
    // Goes into the names of the page, slots, arrows and tab, so it must differ between specs. The
    // label may repeat: Zad's and the companion's shirts are both called Shirts.
    const char* name;
    const char* label;
    void (DisplayZadClothing::*fill)();
    // Pages forward on true and back on false.
    void (DisplayZadClothing::*page)(bool);
    std::vector<engine::Ref<engine::ui::Image>> DisplayZadClothing::*spaces;
};

// Kept out of ZadTabs because it belongs to the companion's own panel and tab group.
const TabSpec CompanionTab = {"CompanionTorso", "Shirts", &DisplayZadClothing::FillCompanionTorsoWindow,
                              &DisplayZadClothing::NextCompanionTorsos,
                              &DisplayZadClothing::companionTorsoSpaces};

// The order sets the tabs from left to right and the index of each page in the tab group; the
// first row is the page shown at the start. The hats are filled by FillZadTailWindow, though their
// paging and pictures go by the name of hats.
const TabSpec ZadTabs[] = {
    {"Torso", "Shirts", &DisplayZadClothing::FillZadTorsoWindow, &DisplayZadClothing::NextTorsos,
     &DisplayZadClothing::torsoSpaces},
    {"Boots", "Boots", &DisplayZadClothing::FillZadBootsWindow, &DisplayZadClothing::NextBoots,
     &DisplayZadClothing::bootsSpaces},
    {"Hats", "Hats", &DisplayZadClothing::FillZadTailWindow, &DisplayZadClothing::NextHats,
     &DisplayZadClothing::hatSpaces},
    {"Glasses", "Glasses", &DisplayZadClothing::FillZadGlassesWindow, &DisplayZadClothing::NextExtras,
     &DisplayZadClothing::extraSpaces},
};

// A page of outfit slots with its two arrows; each slot's picture holds the button the wardrobe
// points at whichever outfit the page shows.
engine::Object& AddSlotsPage(engine::Object& frame, DisplayZadClothing& wardrobe, const TabSpec& tab) {
    // The anchors are fractions of the frame. The page ends at 0.7, just below the tab bar, which
    // starts at 0.74.
    engine::Object& page = AddRect(frame, std::string("Page") + tab.name, {0.05f, 0.12f}, {0.95f, 0.7f});
    const engine::Ref<DisplayZadClothing> shown(&wardrobe);
    for (int i = 0; i < SlotsPerPage; ++i) {
        // Spreads the three slots evenly about the middle, at 0.22, 0.5 and 0.78.
        const float x = 0.22f + 0.28f * static_cast<float>(i);
        engine::Object& slot = AddRect(page, std::string(tab.name) + "Slot" + std::to_string(i), {x, 0.55f},
                                       {x, 0.55f}, {170.0f, 170.0f});
        // The card behind the picture must not catch the pointer, since the button is on the
        // picture.
        AddFrame(slot, art::CardSprite).raycastTarget = false;
        engine::Object& face = AddRect(slot, std::string(tab.name) + "SlotPicture" + std::to_string(i),
                                       {0.12f, 0.12f}, {0.88f, 0.88f});
        engine::ui::Image& picture = face.AddComponent<engine::ui::Image>();
        picture.preserveAspect = true;
        // Gets no listener here, unlike the eyes' buttons: what a press puts on changes with the
        // page of outfits being shown.
        engine::ui::Button& button = face.AddComponent<engine::ui::Button>();
        button.targetGraphic = engine::Ref<engine::ui::Graphic>(&picture);
        button.colors.selectedColor = {1.0f, 0.85f, 0.5f, 1.0f};
        (wardrobe.*tab.spaces).push_back(engine::Ref<engine::ui::Image>(&picture));
    }
    engine::ui::Button& previous =
        AddButton(page, std::string(tab.name) + "Previous", "<", 0.12f, 0.1f, 110.0f, 76.0f);
    // The listener keeps its own copies of the reference and the spec, so it does not depend on
    // anything local to this function. If the wardrobe is gone, a press does nothing.
    previous.onClick.AddListener([shown, tab] {
        if (DisplayZadClothing* w = shown.Get()) (w->*tab.page)(false);
    });
    engine::ui::Button& next =
        AddButton(page, std::string(tab.name) + "Next", ">", 0.88f, 0.1f, 110.0f, 76.0f);
    next.onClick.AddListener([shown, tab] {
        if (DisplayZadClothing* w = shown.Get()) (w->*tab.page)(true);
    });
    return page;
}

// A button between a page's arrows: `take` takes the piece off.
void AddOffButton(engine::Object& page, const std::string& name, const std::string& label,
                  DisplayZadClothing& wardrobe, void (DisplayZadClothing::*take)()) {
    const engine::Ref<DisplayZadClothing> shown(&wardrobe);
    AddButton(page, name, label, 0.5f, 0.1f, 220.0f, 76.0f).onClick.AddListener([shown, take] {
        if (DisplayZadClothing* w = shown.Get()) (w->*take)();
    });
}

// The eyes' page: one button per pair of eyes.
engine::Object& AddEyesPage(engine::Object& frame, DisplayZadClothing& wardrobe) {
    engine::Object& page = AddRect(frame, "PageEyes", {0.05f, 0.12f}, {0.95f, 0.7f});
    const engine::Ref<DisplayZadClothing> shown(&wardrobe);
    for (int n = 0; n < art::ZadEyeCount; ++n) {
        // Centres the row whatever the number of eyes. Three pairs would stand at 0.22, 0.5 and
        // 0.78, and two at 0.36 and 0.64.
        const float x = 0.5f + (static_cast<float>(n) - (art::ZadEyeCount - 1) * 0.5f) * 0.28f;
        engine::Object& slot =
            AddRect(page, "EyesSlot" + std::to_string(n), {x, 0.55f}, {x, 0.55f}, {170.0f, 170.0f});
        AddFrame(slot, art::CardSprite).raycastTarget = false;
        engine::Object& face =
            AddRect(slot, "EyesSlotPicture" + std::to_string(n), {0.12f, 0.12f}, {0.88f, 0.88f});
        engine::ui::Image& picture = face.AddComponent<engine::ui::Image>();
        picture.preserveAspect = true;
        // The number in the picture's name is the one the button passes to ChangeZadEyes, so both
        // must keep counting from 0 in the same order.
        picture.sprite = art::Art("ZadClothing/Eyes." + std::to_string(n));
        engine::ui::Button& button = face.AddComponent<engine::ui::Button>();
        button.targetGraphic = engine::Ref<engine::ui::Graphic>(&picture);
        button.colors.selectedColor = {1.0f, 0.85f, 0.5f, 1.0f};
        button.onClick.AddListener([shown, n] {
            if (DisplayZadClothing* w = shown.Get()) w->ChangeZadEyes(n);
        });
    }
    return page;
}

// A companion out with Zad waits outside his house; at the mirror it steps in beside him, to be
// dressed too. It stands still until the wardrobe walks it.
void BringCompanionIn(engine::Object& waitingSpot) {
    NPCFollower* follower = NPCFollower::Instance();
    // Nothing happens when there is no follower or the save says that none is out with Zad.
    if (!follower || SaveData::current().isCompanionFollowingPlayer == 0) return;
    engine::Object& object = follower->GetObject();
    if (!object.ActiveSelf()) object.SetActive(true); // it reads the save again as it wakes
    // Checked again after waking, because the companion may have switched itself off or may have
    // no puppet to dress.
    if (!object.ActiveSelf() || !follower->GetCurrentPuppet()) return;
    for (const engine::Ref<engine::Object>& part : follower->objToDisable)
        if (engine::Object* shown = part.Get()) shown->SetActive(true);
    // Following is turned off for the move and on again afterwards, so the new position is set
    // while the companion is not following.
    follower->DisableNPCFollower();
    engine::Vector3 spot = waitingSpot.transform.Position();
    // Only x and y come from the spot; the companion keeps its own depth.
    spot.z = object.transform.Position().z;
    object.transform.SetPosition(spot);
    follower->EnableNPCFollower();
    // Has to come after EnableNPCFollower, so that whatever that call sets, the companion ends up
    // standing still.
    follower->isActive = false;
}

TabButton& AddTab(engine::Object& bar, TabGroup& group, const std::string& name, const std::string& label,
                  float x) {
    engine::ui::Button& button = AddButton(bar, "Tab" + name, label, x, 0.5f, 134.0f, 68.0f);
    TabButton& tab = button.GetObject().AddComponent<TabButton>();
    tab.tabGroup = engine::Ref<TabGroup>(&group);
    tab.background = engine::Ref<engine::ui::Image>(button.GetComponent<engine::ui::Image>());
    tab.button = engine::Ref<engine::ui::Button>(&button);
    // Joins the group only once the tab has its group, background and button. Tabs must be added
    // in the same order as their pages and fill events are pushed, so that an index means the same
    // page throughout.
    group.Subscribe(tab);
    button.onClick.Bind(engine::Ref<TabButton>(&tab), &TabButton::Select);
    return tab;
}

} // namespace

void AddWardrobeMirror(engine::Scene& scene, engine::Vector3 at) {
    // Must run before the two outfit lists are loaded below, since they are read from this same
    // resource store.
    RegisterOutfits(scene.GetRuntime().GetResources());
    engine::Object& mirror = scene.CreateObject("WardrobeMirror");
    mirror.transform.SetPosition(at);
    AddLook(mirror, "Wardrobe.Mirror");
    engine::BoxCollider2D& foot = mirror.AddComponent<engine::BoxCollider2D>();
    foot.size = {1.4f, 0.4f};
    // Half the box's height, so the solid foot reaches from the mirror's own position up to 0.4.
    foot.offset = {0.0f, 0.2f};
    engine::Object& reach = mirror.CreateChild("WardrobeMirrorReach");
    reach.transform.SetLocalPosition({0.0f, 0.6f, 0.0f});
    InteractionSource& use = AddInteractable(reach, {2.4f, 1.8f});

    DisplayZadClothing& wardrobe = mirror.AddComponent<DisplayZadClothing>();
    wardrobe.zadClothingInfo = scene.GetRuntime().GetResources().Load<ZadClothingInfo>(ZadOutfitsPath);
    wardrobe.companionClothingInfo =
        scene.GetRuntime().GetResources().Load<ZadClothingInfo>(CompanionOutfitsPath);
    wardrobe.interrogationSprite = art::Art("Wardrobe.Unknown");
    const engine::Ref<DisplayZadClothing> shown(&wardrobe);

    // Who is dressed stands before the mirror, the other waits by the door's side.
    engine::Object& mirrorSpot = mirror.CreateChild("WardrobeMirrorSpot");
    // Both spots are children of the mirror and move with it when it is placed elsewhere.
    mirrorSpot.transform.SetLocalPosition({1.3f, -0.1f, 0.0f});
    engine::Object& outSpot = mirror.CreateChild("WardrobeWaitingSpot");
    outSpot.transform.SetLocalPosition({0.2f, -1.5f, 0.0f});
    wardrobe.mirrorPosTransform = engine::Ref<engine::Object>(&mirrorSpot);
    wardrobe.outPosTransform = engine::Ref<engine::Object>(&outSpot);
    const engine::Ref<engine::Object> waiting(&outSpot);
    use.InteractionReceived.AddListener([shown, waiting] {
        DisplayZadClothing* w = shown.Get();
        // Using the mirror again while the window is open is ignored; otherwise the companion
        // would be moved back to the waiting spot in the middle of dressing.
        if (!w || w->isOpen) return;
        // Comes before the window opens, so that the wardrobe finds the companion already in
        // place.
        if (engine::Object* spot = waiting.Get()) BringCompanionIn(*spot);
        w->ShowCustomizationUI();
        // Brought in just now, the companion is known from this opening on: it can be dressed.
        if (w->companion)
            if (engine::Object* button = w->switchCharacterUI.Get()) button->SetActive(true);
    });

    engine::Object& view = scene.CreateObject("WardrobeMirrorCamera");
    // Zad in front of the mirror stays in view left of the screen.
    view.transform.SetPosition(at + engine::Vector3{2.0f, 0.9f, 0.0f});
    engine::VirtualCamera& close = view.AddComponent<engine::VirtualCamera>();
    // Higher than the villagers' quest camera, which has 30.
    close.priority = 40;
    close.orthographicSize = CloseViewSize;
    view.SetActive(false);
    wardrobe.mirrorVCam = engine::Ref<engine::Object>(&view);

    engine::Object& canvas = AddScreenCanvas(scene, "WardrobeCanvas", WardrobeCanvasOrder);
    engine::Object& frame = AddWindowFrame(canvas, "WardrobeFrame", 740.0f, 700.0f);
    // Right of the mirror and clear of the clock and the hearts in the top corner.
    frame.GetComponent<engine::ui::RectTransform>()->anchorMin = {0.7f, 0.45f};
    // Both anchors are the same point, so the frame keeps its fixed size and only its place
    // follows the screen.
    frame.GetComponent<engine::ui::RectTransform>()->anchorMax = {0.7f, 0.45f};
    AddWindowTitle(frame, "WardrobeTitle", "Wardrobe");

    // Zad's panel: shirts, boots, hats, glasses and eyes.
    engine::Object& zadPanel = AddRect(frame, "WardrobeZad", {0.0f, 0.0f}, {1.0f, 1.0f});
    engine::Object& bar = AddRect(zadPanel, "WardrobeTabs", {0.03f, 0.74f}, {0.97f, 0.88f});
    TabGroup& group = bar.AddComponent<TabGroup>();
    // Remembered for two later uses: the selection when the window opens, and the return to Zad's
    // panel through Switch. ZadTabs is not empty, so it is set once the loop is done.
    TabButton* first = nullptr;
    // Five tabs share the bar: the four outfit tabs have their centres at 0.1, 0.3, 0.5 and 0.7,
    // and the eyes follow at 0.9. A sixth would need a smaller step.
    constexpr float TabStep = 0.2f;
    for (std::size_t i = 0; i < std::size(ZadTabs); ++i) {
        const TabSpec& spec = ZadTabs[i];
        TabButton& tab = AddTab(bar, group, spec.name, spec.label, 0.1f + TabStep * static_cast<float>(i));
        if (!first) first = &tab;
        engine::Object& page = AddSlotsPage(zadPanel, wardrobe, spec);
        page.SetActive(i == 0);
        // The picture list tells which page this is. Only hats and glasses get a button to take
        // them off; shirts and boots can be changed but not removed here.
        if (spec.spaces == &DisplayZadClothing::hatSpaces)
            AddOffButton(page, "HatOff", "No hat", wardrobe, &DisplayZadClothing::DisableHatObj);
        if (spec.spaces == &DisplayZadClothing::extraSpaces)
            AddOffButton(page, "GlassesOff", "No glasses", wardrobe, &DisplayZadClothing::DisableGlassesObj);
        group.objectsToSwap.push_back(engine::Ref<engine::Object>(&page));
        // Runs when the group swaps to this page, so the slots are filled for the outfit kind that
        // is about to be seen.
        auto fill = std::make_shared<engine::Event<>>();
        fill->AddListener([shown, spec] {
            if (DisplayZadClothing* w = shown.Get()) (w->*spec.fill)();
        });
        group.eventsOnSwap.push_back(std::move(fill));
    }
    AddTab(bar, group, "Eyes", "Eyes", 0.1f + TabStep * static_cast<float>(std::size(ZadTabs)));
    engine::Object& eyes = AddEyesPage(zadPanel, wardrobe);
    eyes.SetActive(false);
    group.objectsToSwap.push_back(engine::Ref<engine::Object>(&eyes));
    // The empty entry keeps this list as long as objectsToSwap, so index 4 stands for the eyes in
    // both.
    group.eventsOnSwap.push_back(nullptr); // the eyes' page is always the same

    // The companion's panel: its shirts, and its glasses off.
    engine::Object& companionPanel = AddRect(frame, "WardrobeCompanion", {0.0f, 0.0f}, {1.0f, 1.0f});
    engine::Object& companionBar =
        AddRect(companionPanel, "WardrobeCompanionTabs", {0.03f, 0.74f}, {0.97f, 0.88f});
    // A group of its own, so choosing the companion's tab leaves the pages of Zad's panel alone.
    TabGroup& companionGroup = companionBar.AddComponent<TabGroup>();
    TabButton& companionFirst =
        AddTab(companionBar, companionGroup, CompanionTab.name, CompanionTab.label, 0.1f);
    engine::Object& companionPage = AddSlotsPage(companionPanel, wardrobe, CompanionTab);
    // Calls the same function as Zad's glasses button, so a change to DisableGlassesObj affects
    // both panels.
    AddOffButton(companionPage, "CompanionGlassesOff", "No glasses", wardrobe,
                 &DisplayZadClothing::DisableGlassesObj);
    companionGroup.objectsToSwap.push_back(engine::Ref<engine::Object>(&companionPage));
    auto companionFill = std::make_shared<engine::Event<>>();
    companionFill->AddListener([shown] {
        if (DisplayZadClothing* w = shown.Get()) w->FillCompanionTorsoWindow();
    });
    companionGroup.eventsOnSwap.push_back(std::move(companionFill));
    // Both panels fill the whole frame and would overlap, so only Zad's starts out visible.
    companionPanel.SetActive(false);
    wardrobe.UICustomizationCompanion = engine::Ref<engine::Object>(&companionPanel);

    // Under both panels: who is dressed, and done.
    engine::ui::Button& done = AddButton(frame, "WardrobeDone", "Done", 0.7f, 0.02f, 220.0f, 70.0f);
    done.onClick.AddListener([shown] {
        if (DisplayZadClothing* w = shown.Get()) w->HideCustomizationUI();
    });
    engine::ui::Button& swap = AddButton(frame, "WardrobeSwitch", "Switch", 0.3f, 0.02f, 220.0f, 70.0f);
    const engine::Ref<TabButton> zadFirst(first);
    const engine::Ref<TabButton> companionTab(&companionFirst);
    // isZadActive is read after the change and so names the one now being dressed. Going from Zad
    // to the companion makes it false, and the companion's shirts tab is selected, which fills
    // that page.
    swap.onClick.AddListener([shown, zadFirst, companionTab] {
        DisplayZadClothing* w = shown.Get();
        if (!w) return;
        w->ChangeActiveCharacter();
        // The page counters are shared: the panel now shown fills its first page again.
        if (TabButton* tab = (w->isZadActive ? zadFirst : companionTab).Get()) tab->Select();
    });
    // The object is kept beside the button itself because the mirror's listener activates it once
    // a companion is there to switch to.
    wardrobe.switchCharacterUI = engine::Ref<engine::Object>(&swap.GetObject());
    wardrobe.butonUISwithc = engine::Ref<engine::ui::Button>(&swap);

    wardrobe.UICustomizationZad = engine::Ref<engine::Object>(&zadPanel);
    // The shirts tab, so the window opens with the selection on the page that is already active.
    wardrobe.startSelectedObject = engine::Ref<engine::Object>(&first->GetObject());
    canvas.SetActive(false);
    wardrobe.UICanvas = engine::Ref<engine::Object>(&canvas);
}

} // namespace content
