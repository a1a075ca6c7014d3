/*
 * Builds the hub's collection objects and leaves a reference to each in the GameController. The
 * three journal registries each get a catalogue, a list of items built from ids or from the plant
 * table. The two aquarium windows are made from fixed lists of pictures and captions, and do not
 * read those catalogues. The hub's flower table and window stack are looked up while this runs, so
 * they should be in place before the call.
 */
#include "content/scenes/boot/HubCollections.h"
#include "activities/garden/FlowerTypePhases.h"
#include "content/art/ArtLibrary.h"
#include "content/art/InterfaceArt.h"
#include "content/data/FishingTables.h"
#include "content/data/FlowerPhases.h"
#include "content/data/Items.h"
#include "content/kit/ScenesUi.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h"
#include "items/catalogue/ItemData.h"
#include "items/catalogue/ItemDataSaveController.h"
#include "screens/hud/BagOverwritter.h"
#include "screens/journal/CaptureFishesData.h"
#include "screens/journal/FishesAquariumUI.h"
#include "screens/journal/FishesController.h"
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>

namespace content {

namespace {

// The catalogues in journal order, by item id. The fish and the cut flowers join theirs as the
// fishing and the garden bring their items; an id the database holds only a placeholder for is
// left out, so no collection waits for an item the game cannot give.
std::shared_ptr<CaptureFishesData> Catalogue(const char* name, std::initializer_list<int> ids) {
    // Keeps the order of the ids as given. Nothing here removes repeats, so an id listed twice
    // would appear twice in the journal.
    auto data = std::make_shared<CaptureFishesData>();
    data->name = name;
    for (int id : ids)
        if (std::shared_ptr<ItemData> item = FindItem(id);
            item && !ItemDataSaveController::IsPlaceholder(*item))
            data->fisesData.push_back(std::move(item));
    return data;
}

// The farming tab lists every cut plant the garden grows, each colour once, in the plant table's order.
std::shared_ptr<CaptureFishesData> FlowerCatalogue(const FlowerTypePhases& phases) {
    auto data = std::make_shared<CaptureFishesData>();
    data->name = "FlowersData";
    for (const FlowersTypes& type : phases.typesOfFlowers)
        for (const FlowerStages& variant : type.flowerStages) {
            const std::shared_ptr<ItemData>& item = variant.plantAlone;
            if (!item || ItemDataSaveController::IsPlaceholder(*item)) continue;
            // Compares ids rather than pointers, because several variants can give the same cut
            // plant. Variants with plants 7, 7 and 9 leave 7 and 9, each at the place where it was
            // first met.
            const bool listed =
                std::any_of(data->fisesData.begin(), data->fisesData.end(),
                            [&](const std::shared_ptr<ItemData>& each) { return each->id == item->id; });
            if (!listed) data->fisesData.push_back(item);
        }
    return data;
}

// Each registry sits on its own child of the hub, and `type` sets which kind of journal save data
// it stands for, so two registries should not share one.
FishesController& AddRegistry(engine::Object& hubObject, const char* name, Enums::JournalSaveDataTypes type,
                              std::shared_ptr<CaptureFishesData> catalogue) {
    FishesController& registry = hubObject.CreateChild(name).AddComponent<FishesController>();
    registry.type = type;
    registry.fishesData = std::move(catalogue);
    return registry;
}

// One page: the water behind the glass and what lives there, by the pictures of the game's items.
engine::Object& AddPage(engine::Object& frame, const std::string& name,
                        std::initializer_list<const char*> pictures, const std::string& caption) {
    // Every page of a window fills the same part of the frame, so pages lie on top of one another.
    engine::Object& page = AddRect(frame, name, {0.08f, 0.24f}, {0.92f, 0.84f});
    engine::ui::Image& water = page.AddComponent<engine::ui::Image>();
    water.sprite = art::Art(art::CardSprite);
    water.color = {0.55f, 0.8f, 0.95f, 1.0f};
    water.raycastTarget = false;
    float x = 0.2f;
    // Spreads the pictures evenly from 0.2 to 0.8 of the width: three get a step of 0.3 and stand
    // at 0.2, 0.5 and 0.8, two stand at 0.2 and 0.8. The test avoids dividing by zero for one
    // picture, which is centred at 0.5 below, and keeps the unsigned size from wrapping for none.
    const float step = pictures.size() > 1 ? 0.6f / static_cast<float>(pictures.size() - 1) : 0.0f;
    if (pictures.size() == 1) x = 0.5f;
    for (const char* picture : pictures) {
        // Both anchors are the same point, so the picture keeps its fixed 140 by 140 size whatever
        // the size of the page. A picture used twice on a page gives two children of the same
        // name, so do not look them up by name.
        engine::Object& shown = AddRect(page, name + picture, {x, 0.55f}, {x, 0.55f}, {140.0f, 140.0f});
        engine::ui::Image& image = shown.AddComponent<engine::ui::Image>();
        image.sprite = art::Art(picture);
        image.preserveAspect = true;
        image.raycastTarget = false;
        x += step;
    }
    AddTextBox(page, name + "Caption", caption, 36.0f, {0.05f, 0.06f}, {0.95f, 0.26f});
    // Starts hidden, as otherwise the stacked pages would all show at once.
    page.SetActive(false);
    return page;
}

void AddPages(FishesAquariumUI& aquarium, engine::Object& frame, const std::string& name,
              std::initializer_list<std::initializer_list<const char*>> pages,
              std::initializer_list<const char*> captions) {
    // Numbers the pages from 0 in their object names, as in "FishesVillageWindowPage0".
    int i = 0;
    // Captions are paired with pages by position. A page past the last caption gets an empty one,
    // and captions left over are ignored.
    auto caption = captions.begin();
    for (std::initializer_list<const char*> pictures : pages) {
        engine::Object& page = AddPage(frame, name + "Page" + std::to_string(i++), pictures,
                                       caption != captions.end() ? *caption++ : "");
        aquarium.pages.emplace_back(&page);
    }
}

void AddAquariumWindow(engine::Object& canvas, WindowsController* stack, const std::string& name,
                       const std::string& title, engine::Ref<FishesAquariumUI>& slot,
                       std::initializer_list<std::initializer_list<const char*>> pages,
                       std::initializer_list<const char*> captions) {
    ShadedWindow shown = AddShadedWindow(canvas, name, title, 1000.0f, 700.0f);
    // The viewer lives on the window's own object and is given that window, the page number text
    // and the pages in order.
    FishesAquariumUI& aquarium = shown.window.GetObject().AddComponent<FishesAquariumUI>();
    aquarium.window = engine::Ref<WindowManager>(&shown.window);
    AddPages(aquarium, shown.frame, name, pages, captions);
    aquarium.textPageNumber = engine::Ref<engine::ui::Text>(
        &AddTextBox(shown.frame, name + "PageNumber", "1", 40.0f, {0.42f, 0.08f}, {0.58f, 0.2f}));
    // The listeners outlive this function, so they copy this reference instead of capturing the
    // local one, and test it on each press. With no viewer behind it a press does nothing.
    const engine::Ref<FishesAquariumUI> aquariumRef(&aquarium);
    engine::ui::Button& previous =
        AddButton(shown.frame, name + "Previous", "<", 0.28f, 0.14f, 120.0f, 72.0f);
    previous.onClick.AddListener([aquariumRef] {
        if (FishesAquariumUI* open = aquariumRef.Get()) open->PreviousPage();
    });
    engine::ui::Button& next = AddButton(shown.frame, name + "Next", ">", 0.72f, 0.14f, 120.0f, 72.0f);
    next.onClick.AddListener([aquariumRef] {
        if (FishesAquariumUI* open = aquariumRef.Get()) open->NextPage();
    });
    ChainHorizontally({&previous, &next});
    shown.window.StartButon = engine::Ref<engine::Object>(&next.GetObject());
    // The stack is optional: without one the window is still built and reachable through `slot`,
    // but no stack knows about it.
    if (stack) stack->windows.push_back(engine::Ref<WindowManager>(&shown.window));
    // `slot` is the GameController's own field, passed in by reference.
    slot = aquariumRef;
}

} // namespace

void AddHubCollections(engine::Object& hubObject, engine::Object& canvas, GameController& hub) {
    hub.fishesController = engine::Ref<FishesController>(
        &AddRegistry(hubObject, "FishesController", Enums::JournalSaveDataTypes::Fishes,
                     Catalogue("FishesData", {MinnowItemId, CarpItemId, TroutItemId, SeaBreamItemId})));
    // Uses the hub's plant table if it has one, otherwise a freshly made one. That one may be gone
    // after this statement, which does no harm: the catalogue shares ownership of the items and
    // keeps nothing of the table.
    hub.flowerController = engine::Ref<FishesController>(
        &AddRegistry(hubObject, "FlowersController", Enums::JournalSaveDataTypes::Flowers,
                     FlowerCatalogue(hub.flowerPhases ? *hub.flowerPhases : *MakeFlowerPhases())));
    hub.treasuresController = engine::Ref<FishesController>(
        &AddRegistry(hubObject, "TreasuresController", Enums::JournalSaveDataTypes::Treasures,
                     Catalogue("TreasuresData", {433, 434})));

    // May be null, which AddAquariumWindow accepts.
    WindowsController* stack = hubObject.GetComponent<WindowsController>();
    AddAquariumWindow(
        canvas, stack, "FishesVillageWindow", "Village aquarium", hub.fishesVillage,
        {{"Item.Fish.Minnow", "Item.Fish.Carp", "Item.Fish.Trout"}, {"Item.AncientCoin", "Item.Crown"}},
        {"The village's fish tank: the lake's fish", "Treasures at the bottom"});
    // The second page names the same picture three times on purpose of layout: they stand side by
    // side at 0.2, 0.5 and 0.8.
    AddAquariumWindow(canvas, stack, "FishesBeachWindow", "Beach aquarium", hub.fishesBeach,
                      {{"Item.Fish.Bream", "Item.SeaStar"}, {"Item.SeaStar", "Item.SeaStar", "Item.SeaStar"}},
                      {"The beach's rock pool", "Sea stars of the shore"});

    // Needs no wiring here beyond its own child object and the reference in the hub.
    hub.bagOverwritter =
        engine::Ref<BagOverwritter>(&hubObject.CreateChild("BagOverwritter").AddComponent<BagOverwritter>());
}

} // namespace content
