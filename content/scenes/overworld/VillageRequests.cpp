/*
 * Sets up two ways to a stool: the Rabbit gives one for three apples, and the sawhorse makes one
 * from three pieces of wood. The Rabbit is built first, because the quest controller lists quests
 * by villager and the talk spot hangs on the Rabbit. Each talk first tries to hand the request in
 * and then plays the speech that results. Quest, request and animator states are kept in the store
 * and reused on later visits.
 */
#include "content/scenes/overworld/VillageRequests.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/CraftingArt.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/data/Items.h"
#include "content/kit/SharedPieces.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/VillagerBubbles.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameData.h"
#include "foundation/util/CollisionListener.h"
#include "items/catalogue/ItemData.h"
#include "items/crafting/ItemCrafter.h"
#include "npc/older/NPCController.h"
#include "npc/speech/DialogController.h"
#include "npc/speech/DialogObject.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/FacingParameter.h"
#include "quests/oldest/QuestController.h"
#include "quests/oldest/QuestData.h"
#include "quests/oldest/RequestData.h"
#include "world/scenery/DepthSort.h"
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace content {

namespace {

constexpr int AppleId = 2;
// Used twice, as the Rabbit's reward and as what the sawhorse makes, so a change here alters both.
constexpr int StoolId = 20;
constexpr int WoodId = 111;

float Pixels(float count) {
    return count / art::PixelsPerUnit;
}

// Makes a speech with one line per picture, all spoken by the villager. The name also appears in
// the log when the Rabbit talks.
std::shared_ptr<DialogObject> Speech(const std::string& name, std::vector<const char*> pictures) {
    auto speech = std::make_shared<DialogObject>();
    speech->name = name;
    speech->speechName = name;
    for (const char* picture : pictures)
        speech->Dialogs.push_back({DialogObject::Speaker::NPC, art::Art(picture)});
    return speech;
}

std::shared_ptr<Quest> RabbitQuest() {
    engine::ResourceStore& store = engine::Resources::Store();
    // A quest already in the store is returned as it is, so later visits share one object and
    // edits below have no effect on it.
    if (std::shared_ptr<Quest> known = store.Load<Quest>(RabbitQuestPath)) return known;
    auto quest = std::make_shared<Quest>();
    quest->name = "Rabbit_Apples";
    quest->title = "Apples for the Rabbit";
    quest->description = "Bring the Rabbit three apples.";
    quest->Type = Quest::TypeOfQuest::Gather;
    // The description says three apples in words, so change the two together.
    quest->goalValue = 3;
    quest->itemToCollect = FindItem(AppleId);
    quest->rewards = {{FindItem(StoolId), 1}};
    quest->dialog = Speech("RabbitAsksApples", {"Item.Apple", "Item.Stool"});
    store.Add(RabbitQuestPath, quest);
    return quest;
}

std::shared_ptr<QuestData> SawhorseRequest() {
    engine::ResourceStore& store = engine::Resources::Store();
    if (std::shared_ptr<QuestData> known = store.Load<QuestData>(SawhorseRequestPath)) return known;
    auto request = std::make_shared<RequestData>();
    request->requestedItem = FindItem(WoodId);
    request->requestedQuantity = 3;
    auto made = std::make_shared<QuestData>();
    made->name = "SawhorseStool";
    made->id = "SAWHORSE_STOOL";
    // The list has a single entry, three of the wood item. Further materials would be further
    // entries.
    made->requests = {request};
    store.Add(SawhorseRequestPath, made);
    return made;
}

std::shared_ptr<engine::AnimatorController> RabbitAnimator() {
    engine::ResourceStore& store = engine::Resources::Store();
    const char* path = "Animation/Older.Rabbit";
    if (std::shared_ptr<engine::AnimatorController> known = store.Load<engine::AnimatorController>(path))
        return known;
    std::shared_ptr<engine::AnimatorController> made = BuildOlderVillagerAnimator(RabbitName);
    store.Add(path, made);
    return made;
}

NPCController& AddRabbit(engine::Scene& scene) {
    engine::Object& rabbit = scene.CreateObject(RabbitName);
    rabbit.SetActive(false);
    rabbit.transform.SetPosition({RabbitAt.x, RabbitAt.y, 0.0f});
    engine::BoxCollider2D& feet = rabbit.AddComponent<engine::BoxCollider2D>();
    feet.size = {0.6f, 0.3f};
    // The origin is at the body's centre: the box goes down to the feet and back up by 0.15, half
    // its height, so that it stands on the foot line.
    feet.offset = {0.0f, -Pixels(static_cast<float>(art::BodyCentreAboveFeet)) + 0.15f};

    engine::Object& graphics = rabbit.CreateChild("Graphics");
    engine::Animator& animator = graphics.AddComponent<engine::Animator>();
    animator.controller = RabbitAnimator();
    engine::SpriteRenderer& look = graphics.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art(art::FrameName(RabbitName, "Idle", art::Facing::Down, 0));
    animator.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&look);
    graphics.AddComponent<engine::SortingGroup>();
    graphics.AddComponent<DepthSort>().footOffset = Pixels(static_cast<float>(art::BodyCentreAboveFeet));

    // Its speeches in pictures, in a bubble over its head.
    DialogController& speech = AddSpeechBubble(rabbit, rabbit);

    NPCController& npc = rabbit.AddComponent<NPCController>();
    npc.npcName = RabbitName;
    npc.animator = engine::Ref<engine::Animator>(&animator);
    npc.dialogNPC = engine::Ref<DialogController>(&speech);
    // The Rabbit is given no mover, so it must stay where it is when spoken to.
    npc.MoveToPlayerOnInteraction = false;
    rabbit.SetActive(true);
    return npc;
}

void AddRequestQuests(engine::Scene& scene, NPCController& rabbit) {
    engine::Object& holder = scene.CreateObject(RequestQuestsName);
    QuestController& quests = holder.AddComponent<QuestController>();
    quests.gameData = engine::Resources::Load<GameData>(GameDataPath);
    quests.defaulConversation = Speech("RabbitGreets", {"Talk.Sun"});
    quests.completeConversation = Speech("RabbitThanks", {"Emotion.Happy", "Item.Stool"});
    // Pairs the Rabbit's object with its list of quests, here just the one. The default and
    // closing speeches above belong to the controller, not to a quest.
    quests.questInScene = {{engine::Ref<engine::Object>(&rabbit.GetObject()), {RabbitQuest()}}};

    // Talking to the Rabbit hands its request in when the hero holds enough, then it speaks: its
    // thanks, its request, or its greeting once nothing is left to ask.
    engine::Object& talk = rabbit.GetObject().CreateChild("TalkSpot");
    talk.transform.SetLocalPosition({0.0f, 0.3f, 0.0f}); // its whole height, head to feet
    // The area is 1.4 high and centred 0.3 above the origin, so it reaches from 0.4 below to 1.0
    // above.
    InteractionSource& spot = AddInteractable(talk, {1.2f, 1.4f});
    // The listener outlives this function, so it keeps Refs and looks them up at each talk, doing
    // nothing if either object is gone.
    const engine::Ref<QuestController> questsRef(&quests);
    const engine::Ref<NPCController> rabbitRef(&rabbit);
    spot.InteractionReceived.AddListener([questsRef, rabbitRef] {
        QuestController* controller = questsRef.Get();
        NPCController* villager = rabbitRef.Get();
        if (!controller || !villager) return;
        DialogController* speech = villager->dialogNPC.Get();
        // A talk during a running speech is ignored, so the speech is not restarted and nothing is
        // handed in meanwhile.
        if (speech && speech->isDiaplaying) return;
        // Has to come before the speech starts, because the conversation is read afterwards: what
        // this call leaves there is what the Rabbit says. Started first, the Rabbit would still
        // speak its previous words.
        controller->CompleteQuest(*villager);
        if (speech && speech->conversation) speech->StartSpeech(0.0f);
        engine::Log::Info(std::string("The Rabbit says ") + (speech && speech->conversation
                                                                 ? speech->conversation->name
                                                                 : std::string("nothing")));
    });
}

void AddSawhorse(engine::Scene& scene) {
    engine::Object& sawhorse = scene.CreateObject("Sawhorse");
    sawhorse.transform.SetPosition({SawhorseAt.x, SawhorseAt.y, 0.0f});
    AddLook(sawhorse, art::SawhorseArt);
    // Walking up to it is enough: its area only reports the hero.
    CollisionListener& near = AddArea(sawhorse, "CraftArea", {0.0f, 0.2f, 0.0f}, {1.2f, 0.8f});
    // The crafter learns of the hero through the area alone; no interaction is bound. It takes its
    // materials from the stored request, and its product is set apart from it.
    ItemCrafter& crafter = sawhorse.AddComponent<ItemCrafter>();
    crafter.collisionListener = engine::Ref<CollisionListener>(&near);
    crafter.requiredItems = SawhorseRequest();
    crafter.craftedItem = FindItem(StoolId);
}

} // namespace

// The Rabbit's controller is passed on to the quests. The sawhorse depends on neither and could be
// added at any point.
void AddVillageRequests(engine::Scene& scene) {
    NPCController& rabbit = AddRabbit(scene);
    AddRequestQuests(scene, rabbit);
    AddSawhorse(scene);
}

} // namespace content
