/*
 * Builds the Owl's chain of three quests and attaches it, with a camera, bubble pictures and a
 * trigger area, to the villager. AddOwlQuests is the entry point: it takes the quest list from the
 * store or makes it once, then fills in the controller and the bubble it was given. The quests
 * look up their items with FindItem, so the item database has to be registered before. At run time
 * the trigger area passes the hero's coming and going to QuestBubbleZone.
 */
#include "content/data/OwlQuests.h"
#include "content/art/ArtLibrary.h"
#include "content/art/BooksArt.h"
#include "content/art/CraftingArt.h"
#include "content/art/InterfaceArt.h"
#include "content/data/Items.h"
#include "content/kit/WorldPieces.h"
#include "content/scenes/overworld/VillageOwl.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/util/CollisionListener.h"
#include "items/catalogue/ItemData.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/NPCController.h"
#include "npc/older/QuestBubbleZone.h"
#include "player/PlayerController.h"
#include "quests/older/NpcQuestController.h"
#include "quests/older/QuestSaveData.h"
#include "quests/story/NPCActionsAfterReward.h"
#include <memory>

namespace content {

namespace {

// These two ids have to match the entries for Stone and Apple in the item table.
constexpr int StoneId = 128;
constexpr int AppleId = 2;

// The three quests form a chain through their requirements: gather has none, moles needs gather
// and hanzo needs moles. Each one is therefore made before the quest that points to it.
std::shared_ptr<NpcQuestController> MakeOwlQuests() {
    auto gather = std::make_shared<QuestSaveData>();
    gather->name = OwlGatherQuestId;
    gather->IdKey = OwlGatherQuestId;
    gather->quest.type = Enums::TypeOfQuest::Gather;
    // Two stones; the reward further down is the bench kit.
    gather->quest.items = {{FindItem(StoneId), 2}};
    // One portrait serves all of the Owl's lines in the three quests.
    const std::shared_ptr<engine::Sprite> face = art::Art(art::PortraitName(OwlName));
    // Zad greets it with a picture line; the Owl asks with the stones in its own bubble, and thanks
    // him with the bench kit there.
    gather->quest.dialogueZad = {{art::Art("Emotion.Happy")}};
    // The check keeps a missing item from being dereferenced: the line then simply has no picture.
    gather->quest.dialogueNpc = {{FindItem(StoneId) ? FindItem(StoneId)->sprite : nullptr, face, OwlName,
                                  "Owl_Q1_Ask", Enums::NPCAnimations::Thoughtful}};
    gather->quest.dialogueNpcQuestCompleted = {{FindItem(BenchKitId) ? FindItem(BenchKitId)->sprite : nullptr,
                                                face, OwlName, "Owl_Q1_Thanks", Enums::NPCAnimations::Happy}};
    // Offered the wrong thing, it shows the hero where the stones go: its house's garden wall.
    gather->paneoCamRequired = true;
    // The camera aims 0.6 units below the house's own position.
    gather->paneoCamPos = {OwlHouseAt.x, OwlHouseAt.y - 0.6f, 0.0f};
    gather->rewards.items = {FindItem(BenchKitId)};
    gather->rewards.money = 10;
    gather->rewards.qntOfHearts = 1;
    // Then it tells of the moles by the pond, whose hills show from then on.
    auto moles = std::make_shared<QuestSaveData>();
    moles->name = OwlMolesQuestId;
    moles->IdKey = OwlMolesQuestId;
    // Nothing is asked for here: the quest has no items and no completion line, just the talk, the
    // money and the scene event.
    moles->quest.type = Enums::TypeOfQuest::None;
    moles->quest.dialogueNpc = {
        {art::Art("Rock.Full"), face, OwlName, "Owl_Q2_Moles", Enums::NPCAnimations::Worried}};
    moles->requirements = {gather};
    moles->rewards.money = 5;
    moles->hasSceneEvent = true;
    moles->sceneEventToTrigger = NPCActionsAfterReward::ActionToActivate::MolesDiscovered;
    // And last it sends Zad to Hanzo with an apple, where Hanzo shows him his books.
    auto hanzo = std::make_shared<QuestSaveData>();
    hanzo->name = OwlHanzoQuestId;
    hanzo->IdKey = OwlHanzoQuestId;
    hanzo->quest.type = Enums::TypeOfQuest::HanzoHouseTutorial;
    hanzo->quest.items = {{FindItem(AppleId), 1}};
    hanzo->quest.dialogueNpc = {{FindItem(AppleId) ? FindItem(AppleId)->sprite : nullptr, face, OwlName,
                                 "Owl_Q3_Ask", Enums::NPCAnimations::Thoughtful}};
    hanzo->quest.dialogueNpcQuestCompleted = {{art::Art(art::PortraitName(art::HanzoLook)), face, OwlName,
                                               "Owl_Q3_Thanks", Enums::NPCAnimations::Happy}};
    hanzo->requirements = {moles};
    hanzo->rewards.money = 5;
    auto list = std::make_shared<NpcQuestController>();
    list->name = "OwlQuests";
    list->_quest = {gather, moles, hanzo};
    return list;
}

// Searches the parents too, so a collider on a child object of the hero counts as the hero.
bool IsHero(engine::Collider2D& other) {
    return other.GetObject().GetComponentInParent<PlayerController>() != nullptr;
}

} // namespace

void AddOwlQuests(NPCController& owl, ActiveQuestIndicador& bubble) {
    engine::ResourceStore& store = engine::Resources::Store();
    std::shared_ptr<NpcQuestController> quests = store.Load<NpcQuestController>(OwlQuestsPath);
    // A second call finds the stored list and hands the same quest objects to its villager, so
    // what changes in them is seen by both.
    if (!quests) {
        quests = MakeOwlQuests();
        store.Add(OwlQuestsPath, quests);
    }
    owl.questList = quests;
    // Created in the Owl's own scene, so the two belong to the same scene.
    engine::Object& pan = owl.GetObject().GetScene()->CreateObject("OwlQuestPanCamera");
    engine::VirtualCamera& view = pan.AddComponent<engine::VirtualCamera>();
    view.priority = 30; // over the quest camera while on
    view.orthographicSize = CloseUpViewSize;
    // Starts switched off, because its high priority would otherwise take the view straight away.
    pan.SetActive(false);
    owl.cameraQuests = engine::Ref<engine::Object>(&pan);
    bubble.alertExpretion = art::Art(art::QuestMarkArt);
    // The alert and both star states share one quest mark.
    bubble.starExpretion = bubble.alertExpretion;
    bubble.starSilverExpretion = bubble.alertExpretion;
    bubble.thinkingExpretion = art::Art(art::ThinkingMarkArt);
    bubble.coinsExpretion = art::Art("Item.Coins");
    bubble.happyExpretion = art::Art("Emotion.Happy");
    bubble.sadExpretion = art::Art("Emotion.Sad");
    bubble.scareExpretion = art::Art("Emotion.Scared");
    // These five have no picture of their own and borrow the thinking mark, which is why that one
    // has to be set first.
    for (auto* icon : {&bubble.bankExpretion, &bubble.bookExpretion, &bubble.questionExpretion,
                       &bubble.readExpretion, &bubble.serioursExpretion})
        *icon = bubble.thinkingExpretion;
    // A bubble without a picture gets neither heart nor check mark, and the rest of the setup goes
    // on.
    if (engine::SpriteRenderer* picture = bubble.picture.Get()) {
        // The heart is a sibling of the picture, so the picture's object must have a parent. The
        // check mark below is a child of the picture and is placed relative to it.
        engine::Object& heart = picture->GetObject().Parent()->CreateChild("Heart");
        heart.transform.SetLocalPosition({0.32f, 0.05f, 0.0f});
        engine::SpriteRenderer& look = heart.AddComponent<engine::SpriteRenderer>();
        look.sprite = art::Art(art::HeartMarkArt);
        look.sortingLayerName = picture->sortingLayerName;
        // One step above the picture in the same layer, so the heart is drawn over it.
        look.sortingOrder = picture->sortingOrder + 1;
        heart.SetActive(false);
        bubble.heartImage = engine::Ref<engine::Object>(&heart);
        engine::Object& mark = picture->GetObject().CreateChild("CheckMark");
        mark.transform.SetLocalPosition({0.15f, -0.12f, 0.0f});
        engine::SpriteRenderer& tick = mark.AddComponent<engine::SpriteRenderer>();
        tick.sprite = art::Art("Bubble.Check");
        tick.sortingLayerName = picture->sortingLayerName;
        tick.sortingOrder = picture->sortingOrder + 1;
        mark.SetActive(false);
        bubble.checkMark = engine::Ref<engine::Object>(&mark);
    }

    // Near the Owl its bubble shows what it asks for; walking off hides it again.
    CollisionListener& near = AddArea(owl.GetObject(), "QuestBubbleZone", {0.0f, 0.0f, 0.0f}, {2.4f, 2.0f});
    // As a trigger the area reports overlaps without blocking the hero's way.
    if (engine::Collider2D* area = near.GetObject().GetComponent<engine::Collider2D>())
        area->isTrigger = true;
    QuestBubbleZone& zone = near.GetObject().AddComponent<QuestBubbleZone>();
    zone.bubble = engine::Ref<ActiveQuestIndicador>(&bubble);
    zone.villager = engine::Ref<NPCController>(&owl);
    // The listeners capture a Ref instead of a raw pointer and ask it again on each event, so a
    // zone that is gone by then is skipped.
    const engine::Ref<QuestBubbleZone> zoneRef(&zone);
    near.TriggerEnter.AddListener([zoneRef](engine::Collider2D& other) {
        if (QuestBubbleZone* shown = zoneRef.Get(); shown && IsHero(other)) shown->HeroArrived();
    });
    near.TriggerExit.AddListener([zoneRef](engine::Collider2D& other) {
        // The hero test matters here as well: another creature walking out must not hide the
        // bubble while Zad is still near.
        if (QuestBubbleZone* shown = zoneRef.Get(); shown && IsHero(other)) shown->HeroLeft();
    });
}

} // namespace content
