/*
 * Builds crafting in two halves that do not touch each other here. AddVillageCrafting puts the
 * bear and his bench in the scene, with a StoreUtility that holds the recipes and answers the
 * hero's press. AddCraftWindow builds the window on a canvas, fills in the CraftWindowController's
 * references and cell builders, and leaves the controller in the hub's craftSpace. The
 * controller's buttons, texts and shakes are made here, but what they show and when they play is
 * up to it.
 */
#include "content/scenes/overworld/VillageCrafting.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/CraftingArt.h"
#include "content/art/InterfaceArt.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/data/Items.h"
#include "content/kit/CraftCaption.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/SharedPieces.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/WorldPieces.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h"
#include "items/catalogue/ItemData.h"
#include "items/crafting/CraftWindowController.h"
#include "items/crafting/CraftableData.h"
#include "items/shop/StoreUtility.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Animation.h"
#include "npc/villagers/NPC_Movement.h"
#include "npc/villagers/VillagerFacing.h"
#include "player/interaction/InteractionSource.h"
#include "world/scenery/DepthSort.h"
#include <memory>
#include <string>

namespace content {

namespace {

using engine::ui::TextAlignment;

constexpr const char* BearLook = "Bear";

// Turns a length in art pixels into world units, so offsets taken from the sprite sheets follow
// the art's scale.
float Pixels(float count) {
    return count / art::PixelsPerUnit;
}

template <class T> engine::Ref<T> RefTo(T& object) {
    return engine::Ref<T>(&object);
}

// The recipe data is shared through the resource store: the first call makes and adds it, later
// calls return the same object, so a reloaded village keeps the data it had.
std::shared_ptr<CraftableData> Workbench() {
    engine::ResourceStore& store = engine::Resources::Store();
    if (std::shared_ptr<CraftableData> known = store.Load<CraftableData>(VillageCraftSpacePath)) return known;
    auto made = std::make_shared<CraftableData>();
    made->name = "VillageWorkbench";
    made->CraftSpaceIndex = VillageCraftSpaceIndex;
    // An item that is not found is left out, so the recipe list may be empty but never holds a
    // null.
    if (std::shared_ptr<ItemData> kit = FindItem(BenchKitId)) made->ObjectsToCraft.push_back(kit);
    made->moneyToGetHeart1 = 10;
    made->moneyToGetHeart2 = 40;
    made->moneyToGetHeart3 = 90;
    store.Add(VillageCraftSpacePath, made);
    return made;
}

std::shared_ptr<engine::AnimatorController> BearAnimator() {
    return SharedVillagerAnimator(BearLook);
}

NPCMainController& AddCarpenter(engine::Scene& scene, engine::Vector2 at) {
    engine::Object& bear = scene.CreateObject(CarpenterId);
    // The bear stays inactive until his movement, animation and facing components know one
    // another; they are wired in that order because each refers to ones made before it.
    bear.SetActive(false);
    bear.transform.SetPosition({at.x, at.y, 0.0f});
    engine::NavMeshAgent& agent = bear.AddComponent<engine::NavMeshAgent>();
    agent.SetEnabled(false); // he keeps to his bench
    engine::Animator& animator = bear.AddComponent<engine::Animator>();
    animator.controller = BearAnimator();
    engine::Object& graphics = bear.CreateChild("Graphics");
    engine::SpriteRenderer& look = graphics.AddComponent<engine::SpriteRenderer>();
    // Shows the first idle frame, facing down, as the picture he has before the animator sets one.
    look.sprite = art::Art(art::FrameName(BearLook, "Idle", art::Facing::Down, 0));
    animator.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&look);
    graphics.AddComponent<engine::SortingGroup>();
    // The object's origin is at the body's centre, so depth sorting is given the distance down to
    // the feet. He is then ordered against the scenery by where he stands.
    graphics.AddComponent<DepthSort>().footOffset = Pixels(static_cast<float>(art::BodyCentreAboveFeet));
    engine::BoxCollider2D& feet = bear.AddComponent<engine::BoxCollider2D>();
    feet.size = {0.6f, 0.3f};
    // The centre is raised by half the box's height of 0.3, so its lower edge lies exactly at the
    // feet and the box covers the lowest 0.3 of the body.
    feet.offset = {0.0f, -Pixels(static_cast<float>(art::BodyCentreAboveFeet)) + 0.15f};

    NPC_Movement& movement = bear.AddComponent<NPC_Movement>();
    movement.agent = engine::Ref<engine::NavMeshAgent>(&agent);
    NPC_Animation& anim = bear.AddComponent<NPC_Animation>();
    anim.movement = engine::Ref<NPC_Movement>(&movement);
    anim.graphicsTransform = engine::Ref<engine::Object>(&graphics);
    anim.animator = engine::Ref<engine::Animator>(&animator);
    anim.bodyPartsRenderers = {engine::Ref<engine::SpriteRenderer>(&look)};
    VillagerFacing& facing = bear.AddComponent<VillagerFacing>();
    facing.movement = engine::Ref<NPC_Movement>(&movement);
    facing.animator = engine::Ref<engine::Animator>(&animator);

    NPCMainController& root = bear.AddComponent<NPCMainController>();
    // The same id names the object, the villager and the speaker of the bench's greeting; they
    // have to stay equal for the dialogue to match him.
    root.idName = CarpenterId;
    root.movement = engine::Ref<NPC_Movement>(&movement);
    root.anim = engine::Ref<NPC_Animation>(&anim);
    bear.SetActive(true);
    return root;
}

// A shake sideways and back, for a refusal.
TweenUtilities& AddShake(engine::Object& object, float seconds) {
    // The effect is a squash of the scale: 12 percent wider and 8 percent flatter, then back. Four
    // yoyo steps share the given time, so 1 second gives steps of 0.25. The even number matters,
    // as an odd one would end on the squashed size.
    TweenUtilities& shake = object.AddComponent<TweenUtilities>();
    // Lets the shake play while game time is slowed or stopped.
    shake.ignoreTimeScale = true;
    TweenSettings& step = shake.tweens.emplace_back();
    step.tweenType = TweenType::Scale;
    step.initialValue = {1.0f, 1.0f, 1.0f};
    step.endValue = {1.12f, 0.92f, 1.0f};
    step.tweenDuration = seconds / 4.0f;
    step.loops = 4;
    step.loopType = engine::LoopType::Yoyo;
    return shake;
}

engine::ui::Image& AddIcon(engine::Object& parent, const std::string& name, float side) {
    // Both anchors are at the parent's centre, so the icon keeps its fixed size whatever size the
    // parent has.
    engine::Object& icon = AddRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {side, side});
    engine::ui::Image& image = icon.AddComponent<engine::ui::Image>();
    // The picture takes no pointer hits, so a press on it reaches the button it lies on.
    image.raycastTarget = false;
    return image;
}

} // namespace

void AddVillageCrafting(engine::Scene& scene) {
    // The bear is made first because the bench's store needs him as its owner. He stands 1.15
    // above the bench, behind it.
    NPCMainController& bear = AddCarpenter(scene, {WorkbenchAt.x, WorkbenchAt.y + 1.15f});
    engine::Object& bench = scene.CreateObject("CarpenterWorkbench");
    bench.transform.SetPosition({WorkbenchAt.x, WorkbenchAt.y, 0.0f});
    AddLook(bench, art::WorkbenchArt);
    engine::BoxCollider2D& body = bench.AddComponent<engine::BoxCollider2D>();
    body.size = {1.5f, 0.5f};
    // Half the height as offset puts the box's lower edge at the bench's origin, so it covers y 0
    // to 0.5.
    body.offset = {0.0f, 0.25f};
    StoreUtility& store = bench.AddComponent<StoreUtility>();
    store.storeOwnerController = engine::Ref<NPCMainController>(&bear);
    store.type = StoreUtility::ShopType::Craftspace;
    store.craftData = Workbench();
    store.haveIntroDialogs = true;
    store.introDialogs = {{nullptr, art::Art(art::FrameName(BearLook, "Idle", art::Facing::Down, 0)),
                           CarpenterId, "Bear_Craft_Hello"}};
    engine::Object& spot = bench.CreateChild("Interaction");
    spot.transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    // The zone of 3 by 2 is larger than the solid box of 1.5 by 0.5, so the hero can reach it from
    // beside the bench.
    AddInteractable(spot, {3.0f, 2.0f}).InteractionReceived.Bind(RefTo(store), &StoreUtility::Interaction);
}

void AddCraftWindow(engine::Object& canvas, GameController& hub, WindowsController* stack) {
    // A caller may pass no stack; one is then looked for on the canvas and its parents. If that
    // also finds none, the window is still built and given to the hub, but joins no stack.
    if (!stack) stack = canvas.GetComponentInParent<WindowsController>();
    ShadedWindow w = AddShadedWindow(canvas, "CraftWindow", "Workbench", 1000.0f, 620.0f);
    engine::Object& frame = w.frame;
    CraftWindowController& craft = w.window.GetObject().AddComponent<CraftWindowController>();
    craft.window = RefTo(w.window);
    const engine::Ref<CraftWindowController> craftRef = RefTo(craft);
    // Makes a button listener from a controller method that takes no arguments. The listener holds
    // a Ref and checks it at each press, so a press after the controller is gone does nothing.
    auto call = [craftRef](void (CraftWindowController::*method)()) {
        return [craftRef, method] {
            if (CraftWindowController* open = craftRef.Get()) (open->*method)();
        };
    };

    engine::Object& row = AddRect(frame, "CraftRecipes", {0.1f, 0.66f}, {0.9f, 0.86f});
    craft.scrollButons = engine::Ref<engine::Object>(&row);
    // The controller calls this for each recipe button. Places 0 to 4 spread over the row at 0.12,
    // 0.31, 0.5, 0.69 and 0.88 of its width.
    craft.butonTemplate = [](engine::Object& parent, int place) -> engine::ui::Button& {
        const float x = 0.12f + 0.19f * static_cast<float>(place % 5);
        engine::ui::Button& button = AddButton(parent, "Recipe", "", x, 0.5f, 110.0f, 110.0f);
        engine::Object& icon = button.GetObject();
        AddIcon(icon, "RecipePicture", 80.0f);
        return button;
    };

    engine::Object& needs = AddRect(frame, "CraftMaterials", {0.06f, 0.3f}, {0.62f, 0.6f});
    AddFrame(needs, art::PlateSprite).raycastTarget = false;
    craft.requearimentContainer = engine::Ref<engine::Object>(&needs);
    // The shake sits on the container itself, so the cells inside it move along with the plate.
    craft.shakeRequirements = RefTo(AddShake(needs, 1.0f));
    craft.parentObjectsCraftMats = engine::Ref<engine::Object>(&needs);
    // Builds one material cell. The order in which its four children are made is part of the
    // contract, as the numbers beside them show; a child added between them would shift the later
    // ones. Places 0, 1 and 2 are centred at -180, 0 and 180.
    craft.templateCraftMats = [](engine::Object& parent, int place) -> engine::Object& {
        const float x = -180.0f + 180.0f * static_cast<float>(place);
        engine::Object& cell =
            AddRect(parent, "Material", {0.5f, 0.5f}, {0.5f, 0.5f}, {130.0f, 150.0f}, {x, 0.0f});
        engine::Object& background = AddRect(cell, "MaterialBackground", {0.0f, 0.0f}, {1.0f, 1.0f});
        AddFrame(background, art::CardSprite).raycastTarget = false;          // 0: the background
        engine::ui::Image& picture = AddIcon(cell, "MaterialPicture", 72.0f); // 1: the material
        picture.GetObject().transform.SetLocalPosition({0.0f, 20.0f, 0.0f});
        AddTextBox(cell, "MaterialCount", "0/0", 32.0f, {0.0f, 0.02f}, {1.0f, 0.34f}); // 2: held / required
        // The anchors reach past the cell's right edge on purpose. Cells are 130 wide and 180
        // apart, which leaves a gap of 50, and 0.38 of 130 is about 49, so the sign fills the gap.
        AddTextBox(cell, "MaterialSeparator", "+", 44.0f, {1.0f, 0.3f}, {1.38f, 0.7f}, TextAlignment::Center,
                   CreamOnWood); // 3: between cells
        return cell;
    };

    // The fee reads as a cost, beside a coin; the recipe's name stands over its materials.
    engine::Object& fee = AddRect(frame, "CraftFee", {0.66f, 0.44f}, {0.94f, 0.58f});
    AddFrame(fee, art::PlateSprite).raycastTarget = false;
    craft.moneyText = RefTo(AddTextBox(fee, "CraftFeeText", "+0", 40.0f, {0.05f, 0.0f}, {0.95f, 1.0f},
                                       TextAlignment::Center, CreamOnWood));
    AddTextBox(fee, "CraftCostLabel", "Cost", 30.0f, {0.04f, 0.0f}, {0.42f, 1.0f}, TextAlignment::Center,
               CreamOnWood);
    engine::ui::Image& coin = AddIcon(fee, "CraftCostCoin", 44.0f);
    coin.sprite = art::Art("Item.Coins");
    // Minimum and maximum are set to the same point, so the coin moves without being stretched. At
    // 0.52 it falls between the label, which ends at 0.42, and the amount, which begins at 0.6.
    coin.GetObject().GetComponent<engine::ui::RectTransform>()->anchorMin = {0.52f, 0.5f};
    coin.GetObject().GetComponent<engine::ui::RectTransform>()->anchorMax = {0.52f, 0.5f};
    CraftCaption& caption = w.window.GetObject().AddComponent<CraftCaption>();
    // The caption gets the controller by reference and two texts of its own, apart from the fee
    // text the controller holds.
    caption.craft = craftRef;
    caption.cost = RefTo(AddTextBox(fee, "CraftCost", "0", 40.0f, {0.6f, 0.0f}, {0.96f, 1.0f},
                                    TextAlignment::Center, CreamOnWood));
    caption.recipeName = RefTo(AddTextBox(frame, "CraftRecipeName", "", 28.0f, {0.06f, 0.6f}, {0.62f, 0.655f},
                                          TextAlignment::Center));
    craft.shakeMoney = RefTo(AddShake(fee, 1.0f));
    engine::Object& purse = AddRect(frame, "CraftPurse", {0.66f, 0.3f}, {0.94f, 0.42f});
    AddFrame(purse, art::PlateSprite).raycastTarget = false;
    AddTextBox(purse, "CraftPurseLabel", "Coins", 30.0f, {0.04f, 0.0f}, {0.5f, 1.0f}, TextAlignment::Center,
               CreamOnWood);
    craft.coinsText = RefTo(AddTextBox(purse, "CraftCoins", "0", 36.0f, {0.5f, 0.0f}, {0.96f, 1.0f},
                                       TextAlignment::Center, CreamOnWood));

    engine::ui::Text& full =
        AddTextBox(frame, "CraftBagFull", "Bag full", 34.0f, {0.06f, 0.2f}, {0.62f, 0.28f},
                   TextAlignment::Center, engine::Color{0.72f, 0.12f, 0.08f, 1.0f});
    // The notice starts with zero alpha, and so does the image added to it below; it keeps its
    // place in the window unseen until something raises the alpha.
    full.color.a = 0.0f;
    engine::ui::Image& fullMark = full.GetObject().AddComponent<engine::ui::Image>();
    fullMark.color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    fullMark.raycastTarget = false;
    craft.inventoryFull = RefTo(fullMark);
    // Half the time of the other two shakes: four steps of 0.125 seconds.
    craft.shakeInventoryFull = RefTo(AddShake(full.GetObject(), 0.5f));

    engine::ui::Button& make = AddButton(frame, "CraftMake", "Craft", 0.34f, 0.16f, 280.0f, 76.0f);
    make.onClick.AddListener(call(&CraftWindowController::CreateObject));
    engine::ui::Button& close = AddButton(frame, "CraftExit", "Close", 0.8f, 0.16f, 240.0f, 70.0f);
    close.onClick.AddListener(call(&CraftWindowController::CloseWindow));
    Translate(LabelOf(close), "Menu_Close");
    // Links the two buttons so that the arrow keys move between them; the recipe buttons do not
    // exist yet at this point and are not part of the chain.
    ChainHorizontally({&make, &close});
    craft.craftButton = RefTo(make);
    craft.exitButton = RefTo(close);
    AddTextBox(frame, "CraftKeys", "Arrows: choose  Enter: press  Esc: close", 24.0f, {0.03f, 0.02f},
               {0.6f, 0.08f}, TextAlignment::Left);
    // The Craft button is the one that gets the focus when the window opens, so Enter works
    // without a pointer.
    w.window.StartButon = engine::Ref<engine::Object>(&make.GetObject());
    // Handed to the hub last, when the controller's references and builders are set.
    hub.craftSpace = craftRef;
    if (stack) stack->windows.push_back(RefTo(w.window));
}

} // namespace content
