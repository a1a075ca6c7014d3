/*
 * Puts a beaver by the lake road with a walker, a one-quest list, a bubble and two talk areas. The
 * quest list is built on first use and then shared through the resource store. The wide zone
 * writes the beaver's name on the hero, and the smaller spot inside it passes the interaction on
 * to the villager's controller. The whole villager is assembled while inactive and switched on at
 * the end.
 */
#include "content/scenes/overworld/LakeBookRequest.h"
#include "content/art/ArtLibrary.h"
#include "content/art/BooksArt.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/CraftingArt.h"
#include "content/art/InterfaceArt.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/VillagerBubbles.h"
#include "content/kit/WorldPieces.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/NPCController.h"
#include "npc/talk/NPCTalk.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/Movement.h"
#include "quests/older/NpcQuestController.h"
#include "quests/older/QuestSaveData.h"
#include <memory>
#include <string>

namespace content {

namespace {

// One key for both the walker's look and the portrait, so the body and the face in the dialogue
// stay the same animal.
constexpr const char* BeaverLook = "Beaver";
// The store key under which the list is both looked up and added; if the two differed, a new list
// would be made on each call.
constexpr const char* QuestsPath = "Quests/Older/LakeBeaver";

float Pixels(float count) {
    return count / art::PixelsPerUnit;
}

// Makes a fresh list each time it is called, so callers go through Quests, which keeps the first
// one.
std::shared_ptr<NpcQuestController> MakeQuests() {
    auto lesson = std::make_shared<QuestSaveData>();
    // The same id serves as the asset's name and as its key.
    lesson->name = LakeBooksQuestId;
    lesson->IdKey = LakeBooksQuestId;
    // Nothing is asked of the bag: the hero's word is enough, and the reward is Hanzo's lesson.
    lesson->quest.type = Enums::TypeOfQuest::TreasureHuntTutorial;
    const std::shared_ptr<engine::Sprite> face = art::Art(art::PortraitName(BeaverLook));
    lesson->quest.dialogueZad = {{art::Art("Emotion.Happy")}};
    lesson->quest.dialogueNpc = {
        {art::Art(art::BookBubble(1)), face, LakeBeaverName, "Beaver_LakeBooks_01",
         Enums::NPCAnimations::Thoughtful},
        {art::Art(art::BookBubble(3)), face, LakeBeaverName, "Beaver_LakeBooks_02",
         Enums::NPCAnimations::Happy},
    };
    // No thanks lines: Hanzo's lesson, raised as the quest is met, has the screen from then on.
    auto list = std::make_shared<NpcQuestController>();
    list->name = "LakeBeaverQuests";
    list->_quest = {lesson};
    return list;
}

// The first call finds nothing, builds the list and stores it; the next call gets that same object
// back. Anything changed in the quest is therefore seen by every holder of the list.
std::shared_ptr<NpcQuestController> Quests() {
    engine::ResourceStore& store = engine::Resources::Store();
    if (std::shared_ptr<NpcQuestController> known = store.Load<NpcQuestController>(QuestsPath)) return known;
    std::shared_ptr<NpcQuestController> made = MakeQuests();
    store.Add(QuestsPath, made);
    return made;
}

ActiveQuestIndicador& AddBubble(engine::Object& villager) {
    ActiveQuestIndicador& feelings = AddEmotionsBubble(villager);
    // Its request asks nothing of the bag: the bubble shows the lost book it talks of.
    feelings.alertExpretion = art::Art(art::LostBookIcon(0));
    // The renderer is set as well as the field, so the book shows at once and not just when the
    // bubble next changes its picture. A bubble with no renderer keeps the field alone.
    if (engine::SpriteRenderer* icon = feelings.picture.Get()) icon->sprite = feelings.alertExpretion;
    return feelings;
}

// The zone in which the beaver is the one the hero talks to, and the spot his interaction finds.
void AddTalk(engine::Object& villager, NPCController& npc) {
    // A copy, because the listeners below hold the name for as long as they live, long after this
    // function returns.
    const std::string name = villager.name;
    AddHeroArea(
        villager, "TalkZone", {}, {2.6f, 2.2f},
        [name] {
            // Overwrites whatever name was there: where zones overlap, the last one entered wins.
            if (PlayerController* hero = PlayerController::Instance()) hero->npcNameToInteract = name;
        },
        [name] {
            PlayerController* hero = PlayerController::Instance();
            // Cleared just when the name is still the beaver's. If the hero has already stepped
            // into another villager's overlapping zone, that villager's name stays.
            if (hero && hero->npcNameToInteract == name) hero->npcNameToInteract.clear();
        });
    engine::Object& spot = villager.CreateChild("TalkSpot");
    const engine::Ref<NPCController> talker(&npc);
    AddInteractable(spot, {1.4f, 1.4f}).InteractionReceived.AddListener([talker, name] {
        PlayerController* hero = PlayerController::Instance();
        // Covers an interaction that arrives with no name set. A name already there, even another
        // villager's, is left alone, and the controller is still asked to check the interaction.
        if (hero && hero->npcNameToInteract.empty()) hero->npcNameToInteract = name;
        if (NPCController* villagerTalk = talker.Get()) villagerTalk->CheckInteraction();
    });
}

} // namespace

void AddLakeBookRequest(engine::Scene& scene, engine::Vector3 at) {
    // The object's name, which AddTalk copies for the hero, and npcName below come from the same
    // constant; keep them equal, or the name on the hero will not match the villager's.
    engine::Object& root = scene.CreateObject(LakeBeaverName);
    root.SetActive(false);
    root.transform.SetPosition(at);
    engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    engine::BoxCollider2D& feet = root.AddComponent<engine::BoxCollider2D>();
    feet.size = {0.6f, 0.3f};
    // The object's origin is the body's centre. Lowering the box by the distance to the feet and
    // raising it by half its 0.3 height puts its bottom edge exactly at the feet.
    feet.offset = {0.0f, -Pixels(static_cast<float>(art::BodyCentreAboveFeet)) + 0.15f};
    const OlderVillagerWalker walker = AddOlderVillagerWalker(root, body, BeaverLook);

    NPCController& npc = root.AddComponent<NPCController>();
    npc.npcName = LakeBeaverName;
    npc.animator = engine::Ref<engine::Animator>(&walker.animator);
    npc.movement = engine::Ref<Movement>(&walker.mover);
    npc.MoveToPlayerOnInteraction = false;
    npc.head = art::Art(art::PortraitName(BeaverLook));
    npc.questList = Quests();
    ActiveQuestIndicador& bubble = AddBubble(root);
    npc.EmotionsBubble = engine::Ref<ActiveQuestIndicador>(&bubble);
    // The feelings component sits on a child of the bubble, so the parent is handed over to stand
    // for the whole bubble.
    root.AddComponent<NPCTalk>().bubbleObject = engine::Ref<engine::Object>(bubble.GetObject().Parent());
    AddTalk(root, npc);
    // The quest list, bubble and talk areas must all be attached before this.
    root.SetActive(true);
}

} // namespace content
