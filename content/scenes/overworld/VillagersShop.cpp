/*
 * Builds the pig's corner of the village: a shopkeeper who stays in place and three counters for
 * selling, buying and banking. The pig is made first because each counter needs its controller as
 * owner. The stall and the crate share one shop data object, held in the resource store, and an
 * interaction at a counter's front goes straight to that counter's StoreUtility.
 */
#include "content/scenes/overworld/VillagersShop.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/data/Items.h"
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
#include "items/catalogue/ItemData.h"
#include "items/pickups/ItemSource.h"
#include "items/shop/ShopData.h"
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

constexpr const char* PigLook = "Pig";
constexpr int AppleId = 2;
constexpr int StrawHatId = 7;
constexpr int StoolId = 20;

float Pixels(float count) {
    return count / art::PixelsPerUnit;
}

// Makes a fresh shop on each call, so go through GeneralStore instead, or the stall and crate
// could end up with different data. The heart prices rise from 30 to 60 to 100.
std::shared_ptr<ShopData> MakeGeneralStore() {
    auto shop = std::make_shared<ShopData>();
    shop->name = "GeneralStore";
    shop->ShopIndex = ShopData::GeneralStoreIndex;
    shop->ObjectsInShop = {
        {FindItem(AppleId), 1, true, true},
        {FindItem(StrawHatId), 1, true, false},
        {FindItem(StoolId), 1, true, false},
    };
    shop->moneyToGetHeart1 = 30;
    shop->moneyToGetHeart2 = 60;
    shop->moneyToGetHeart3 = 100;
    return shop;
}

// The first call finds nothing under the path, makes the shop and registers it; later calls get
// that same object back. Changes made to it therefore outlast a rebuild of the scene for as long
// as the store keeps it.
std::shared_ptr<ShopData> GeneralStore() {
    engine::ResourceStore& store = engine::Resources::Store();
    if (std::shared_ptr<ShopData> known = store.Load<ShopData>(GeneralStorePath)) return known;
    std::shared_ptr<ShopData> made = MakeGeneralStore();
    store.Add(GeneralStorePath, made);
    return made;
}

std::shared_ptr<engine::AnimatorController> PigAnimator() {
    return SharedVillagerAnimator(PigLook);
}

// Each line uses the pig's first idle frame, facing down, as its picture. The key is passed on as
// it is, so it has to match an existing text entry.
StoreUtility::Dialog Line(const char* key) {
    return {nullptr, art::Art(art::FrameName(PigLook, "Idle", art::Facing::Down, 0)), PigId, key};
}

NPCMainController& AddPig(engine::Scene& scene, engine::Vector2 at) {
    engine::Object& pig = scene.CreateObject(PigId);
    pig.SetActive(false);
    pig.transform.SetPosition({at.x, at.y, 0.0f});
    engine::NavMeshAgent& agent = pig.AddComponent<engine::NavMeshAgent>();
    agent.SetEnabled(false); // the pig keeps to its stall
    engine::Animator& animator = pig.AddComponent<engine::Animator>();
    animator.controller = PigAnimator();
    engine::Object& graphics = pig.CreateChild("Graphics");
    engine::SpriteRenderer& look = graphics.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art(art::FrameName(PigLook, "Idle", art::Facing::Down, 0));
    animator.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&look);
    graphics.AddComponent<engine::SortingGroup>();
    // The picture is centred on the body, so sorting by its middle would put the pig in front of
    // things too early; the offset moves the sorting point down to the feet.
    graphics.AddComponent<DepthSort>().footOffset = Pixels(static_cast<float>(art::BodyCentreAboveFeet));
    engine::BoxCollider2D& feet = pig.AddComponent<engine::BoxCollider2D>();
    feet.size = {0.6f, 0.3f};
    // Half of the box's 0.3 height is added back, which puts its lower edge exactly at the feet.
    feet.offset = {0.0f, -Pixels(static_cast<float>(art::BodyCentreAboveFeet)) + 0.15f};

    NPC_Movement& movement = pig.AddComponent<NPC_Movement>();
    // The movement component still gets the agent although it is disabled, so its reference is
    // filled while the pig stays put.
    movement.agent = engine::Ref<engine::NavMeshAgent>(&agent);
    NPC_Animation& anim = pig.AddComponent<NPC_Animation>();
    anim.movement = engine::Ref<NPC_Movement>(&movement);
    anim.graphicsTransform = engine::Ref<engine::Object>(&graphics);
    anim.animator = engine::Ref<engine::Animator>(&animator);
    anim.bodyPartsRenderers = {engine::Ref<engine::SpriteRenderer>(&look)};
    VillagerFacing& facing = pig.AddComponent<VillagerFacing>();
    facing.movement = engine::Ref<NPC_Movement>(&movement);
    facing.animator = engine::Ref<engine::Animator>(&animator);

    NPCMainController& root = pig.AddComponent<NPCMainController>();
    root.idName = PigId;
    root.movement = engine::Ref<NPC_Movement>(&movement);
    root.anim = engine::Ref<NPC_Animation>(&anim);
    // Activated only when the parts refer to each other, so none of them wakes with an empty
    // reference.
    pig.SetActive(true);
    return root;
}

// A counter of the pig's: its look, solid where it stands, and the spot the hero talks at.
StoreUtility& AddCounter(engine::Scene& scene, const std::string& name, const char* art, engine::Vector2 at,
                         engine::Vector2 solid, NPCMainController& owner) {
    engine::Object& counter = scene.CreateObject(name);
    counter.transform.SetPosition({at.x, at.y, 0.0f});
    AddLook(counter, art);
    engine::BoxCollider2D& body = counter.AddComponent<engine::BoxCollider2D>();
    body.size = solid;
    // Raises the box by half its height so that it rests on the counter's origin: a solid 0.5 high
    // spans 0 to 0.5.
    body.offset = {0.0f, solid.y / 2.0f};
    StoreUtility& store = counter.AddComponent<StoreUtility>();
    store.storeOwnerController = engine::Ref<NPCMainController>(&owner);
    engine::Object& spot = counter.CreateChild("Interaction");
    spot.transform.SetLocalPosition({0.0f, -0.3f, 0.0f});
    // The zone is 0.6 wider than the solid part, 2.4 for the 1.8 stall, and hangs below it, so the
    // hero can reach it without entering the box.
    AddInteractable(spot, {solid.x + 0.6f, 1.2f})
        .InteractionReceived.Bind(engine::Ref<StoreUtility>(&store), &StoreUtility::Interaction);
    return store;
}

} // namespace

void AddVillagersShop(engine::Scene& scene) {
    NPCMainController& pig = AddPig(scene, {PigStallAt.x, PigStallAt.y + 0.9f});
    const std::shared_ptr<ShopData> store = GeneralStore();

    StoreUtility& stall = AddCounter(scene, "PigStall", "Stall", PigStallAt, {1.8f, 0.5f}, pig);
    stall.type = StoreUtility::ShopType::Store;
    stall.shopData = {store};
    stall.haveIntroDialogs = true;
    stall.introDialogs = {Line("Pig_Shop_Hello")};

    // At 2.4 from the stall, the solid parts leave 2.4 - 0.9 - 0.6 = 0.9 units to walk through.
    // The strongbox mirrors this on the other side.
    StoreUtility& crate =
        AddCounter(scene, "PigBuyerCrate", "Table", {PigStallAt.x - 2.4f, PigStallAt.y}, {1.2f, 0.5f}, pig);
    crate.type = StoreUtility::ShopType::Store;
    // The crate has the same shop type as the stall, and this flag alone sets it to buying.
    crate.isItBuyer = true;
    crate.shopData = {store};
    crate.haveIntroDialogs = true;
    crate.introDialogs = {Line("Pig_Buyer_Hello")};
    crate.buyerLimitDialog = Line("Pig_Buyer_Full");

    StoreUtility& strongbox =
        AddCounter(scene, "PigBank", "Shelf", {PigStallAt.x + 2.4f, PigStallAt.y}, {1.2f, 0.5f}, pig);
    // A bank trades no goods, so it gets no shop data.
    strongbox.type = StoreUtility::ShopType::Bank;
    strongbox.haveIntroDialogs = true;
    strongbox.introDialogs = {Line("Pig_Bank_Hello")};

    // Someone's savings, dropped on the way to the bank.
    AddWorldPickup(scene, "VillageCoinPurse", ItemSource::CoinsId, 120, {1.0f, -5.3f, 0.0f},
                   "VillageCoinPurse");
}

} // namespace content
