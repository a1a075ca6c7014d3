#include "content/scenes/overworld/WardrobeMirror.h"
#include "activities/wardrobe/DisplayZadClothing.h"
#include "activities/wardrobe/TabButton.h"
#include "activities/wardrobe/TabGroup.h"
#include "activities/wardrobe/ZadClothingInfo.h"
#include "content/art/ArtLibrary.h"
#include "content/art/InterfaceArt.h"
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
#include "player/interaction/InteractionSource.h"
#include <memory>
#include <string>

namespace content {

namespace {

constexpr int WardrobeCanvasOrder = 30;
constexpr int SlotsPerPage = 3;
constexpr float CloseViewSize = 3.2f;

struct TabSpec {
    const char* name;
    const char* label;
    void (DisplayZadClothing::*fill)();
    void (DisplayZadClothing::*page)(bool);
    std::vector<engine::Ref<engine::ui::Image>> DisplayZadClothing::*spaces;
};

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
    engine::Object& page = AddRect(frame, std::string("Page") + tab.name, {0.05f, 0.12f}, {0.95f, 0.7f});
    const engine::Ref<DisplayZadClothing> shown(&wardrobe);
    for (int i = 0; i < SlotsPerPage; ++i) {
        const float x = 0.22f + 0.28f * static_cast<float>(i);
        engine::Object& slot = AddRect(page, std::string(tab.name) + "Slot" + std::to_string(i), {x, 0.55f},
                                       {x, 0.55f}, {170.0f, 170.0f});
        AddFrame(slot, art::CardSprite).raycastTarget = false;
        engine::Object& face = AddRect(slot, std::string(tab.name) + "SlotPicture" + std::to_string(i),
                                       {0.12f, 0.12f}, {0.88f, 0.88f});
        engine::ui::Image& picture = face.AddComponent<engine::ui::Image>();
        picture.preserveAspect = true;
        engine::ui::Button& button = face.AddComponent<engine::ui::Button>();
        button.targetGraphic = engine::Ref<engine::ui::Graphic>(&picture);
        button.colors.selectedColor = {1.0f, 0.85f, 0.5f, 1.0f};
        (wardrobe.*tab.spaces).push_back(engine::Ref<engine::ui::Image>(&picture));
    }
    engine::ui::Button& previous =
        AddButton(page, std::string(tab.name) + "Previous", "<", 0.12f, 0.1f, 110.0f, 76.0f);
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

TabButton& AddTab(engine::Object& bar, TabGroup& group, const std::string& name, const std::string& label,
                  float x) {
    engine::ui::Button& button = AddButton(bar, "Tab" + name, label, x, 0.5f, 168.0f, 68.0f);
    TabButton& tab = button.GetObject().AddComponent<TabButton>();
    tab.tabGroup = engine::Ref<TabGroup>(&group);
    tab.background = engine::Ref<engine::ui::Image>(button.GetComponent<engine::ui::Image>());
    tab.button = engine::Ref<engine::ui::Button>(&button);
    group.Subscribe(tab);
    button.onClick.Bind(engine::Ref<TabButton>(&tab), &TabButton::Select);
    return tab;
}

} // namespace

void AddWardrobeMirror(engine::Scene& scene, engine::Vector3 at) {
    RegisterOutfits(scene.GetRuntime().GetResources());
    engine::Object& mirror = scene.CreateObject("WardrobeMirror");
    mirror.transform.SetPosition(at);
    AddLook(mirror, "Wardrobe.Mirror");
    engine::BoxCollider2D& foot = mirror.AddComponent<engine::BoxCollider2D>();
    foot.size = {1.4f, 0.4f};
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
    use.InteractionReceived.AddListener([shown] {
        if (DisplayZadClothing* w = shown.Get(); w && !w->isOpen) w->ShowCustomizationUI();
    });

    engine::Object& view = scene.CreateObject("WardrobeMirrorCamera");
    // Zad in front of the mirror stays in view left of the screen.
    view.transform.SetPosition(at + engine::Vector3{2.0f, 0.9f, 0.0f});
    engine::VirtualCamera& close = view.AddComponent<engine::VirtualCamera>();
    close.priority = 40;
    close.orthographicSize = CloseViewSize;
    view.SetActive(false);
    wardrobe.mirrorVCam = engine::Ref<engine::Object>(&view);

    engine::Object& canvas = AddScreenCanvas(scene, "WardrobeCanvas", WardrobeCanvasOrder);
    engine::Object& frame = AddWindowFrame(canvas, "WardrobeFrame", 740.0f, 700.0f);
    // Right of the mirror and clear of the clock and the hearts in the top corner.
    frame.GetComponent<engine::ui::RectTransform>()->anchorMin = {0.7f, 0.45f};
    frame.GetComponent<engine::ui::RectTransform>()->anchorMax = {0.7f, 0.45f};
    AddWindowTitle(frame, "WardrobeTitle", "Wardrobe");
    engine::Object& zadPanel = AddRect(frame, "WardrobeZad", {0.0f, 0.0f}, {1.0f, 1.0f});
    engine::Object& bar = AddRect(zadPanel, "WardrobeTabs", {0.03f, 0.74f}, {0.97f, 0.88f});
    TabGroup& group = bar.AddComponent<TabGroup>();
    TabButton* first = nullptr;
    for (std::size_t i = 0; i < std::size(ZadTabs); ++i) {
        const TabSpec& spec = ZadTabs[i];
        TabButton& tab = AddTab(bar, group, spec.name, spec.label, 0.125f + 0.25f * static_cast<float>(i));
        if (!first) first = &tab;
        engine::Object& page = AddSlotsPage(zadPanel, wardrobe, spec);
        page.SetActive(i == 0);
        group.objectsToSwap.push_back(engine::Ref<engine::Object>(&page));
        auto fill = std::make_shared<engine::Event<>>();
        fill->AddListener([shown, spec] {
            if (DisplayZadClothing* w = shown.Get()) (w->*spec.fill)();
        });
        group.eventsOnSwap.push_back(std::move(fill));
    }
    engine::ui::Button& done = AddButton(zadPanel, "WardrobeDone", "Done", 0.5f, 0.02f, 240.0f, 70.0f);
    done.onClick.AddListener([shown] {
        if (DisplayZadClothing* w = shown.Get()) w->HideCustomizationUI();
    });
    wardrobe.UICustomizationZad = engine::Ref<engine::Object>(&zadPanel);
    wardrobe.startSelectedObject = engine::Ref<engine::Object>(&first->GetObject());
    canvas.SetActive(false);
    wardrobe.UICanvas = engine::Ref<engine::Object>(&canvas);
}

} // namespace content
