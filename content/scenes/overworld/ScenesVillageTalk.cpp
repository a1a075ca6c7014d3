/*
 * Teaches the Owl to talk and puts two villagers behind counters in the village: a rabbit at the
 * bank and a cat at the café. AddCounterVillager builds a villager that is still inactive,
 * AddTalkSpot adds the place to talk from, and the caller wires what is particular to it before
 * switching it on. The talk zones share one name on the hero, npcNameToInteract, which says whom
 * he is talking to. The Owl is looked up rather than created, so it has to be in the scene first.
 * The last two functions lend the villager and the talk spot to other code.
 */
#include "content/scenes/overworld/ScenesVillageTalk.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/CraftingArt.h"
#include "content/art/InterfaceArt.h"
#include "content/art/TalkArt.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/data/Items.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/SharedPieces.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/VillagerBubbles.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "content/names/WorldScenes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/util/CollisionListener.h"
#include "npc/dialogue/NPCInfoDictionary.h"
#include "npc/friendship/FriendshipController.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/NPCController.h"
#include "npc/talk/NPCTalk.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "player/movement/FacingParameter.h"
#include "player/movement/Movement.h"
#include "quests/cafeteria/Cafeteria_Raglan.h"
#include "screens/journal/JornalWindowController.h"
#include "world/scenery/DepthSort.h"
#include <algorithm>
#include <string>
#include <utility>

namespace content {

namespace {

// How far above the cat's position her request balloon hangs, in world units.
constexpr float BubbleHeight = 1.2f;
// Item numbers that AddCafeCat looks up with FindItem for the cat's requests.
constexpr int AppleId = 2;
constexpr int RoseId = 4;

// Turns a distance counted in art pixels into world units, so that pieces can be placed to match
// the drawing.
float Pixels(float count) {
    return count / art::PixelsPerUnit;
}

// Looks at the scene's root objects, not at their children, and gives the first with exactly this
// name, or null when there is none.
engine::Object* FindRoot(engine::Scene& scene, const std::string& name) {
    for (engine::Object* object : scene.RootObjects())
        if (object->name == name) return object;
    return nullptr;
}

// Where the hero's interaction finds the villager, and the zone in which it is the one he talks to:
// the zone he entered last names its villager.
InteractionSource& AddTalkSpot(engine::Object& villager, engine::Vector3 offset, engine::Vector2 zone) {
    engine::Object& spot = villager.CreateChild("TalkSpot");
    spot.transform.SetLocalPosition(offset);
    InteractionSource& source = AddInteractable(spot, {1.4f, 1.0f});
    // The listeners below hold their own copy of the name, so the villager has to carry its final
    // name before this call.
    const std::string name = villager.name;
    // A villager walking past may have taken the name and dropped it again: the counter he faces
    // is the one he talks to.
    source.InteractionReceived.AddListener([name] {
        // The name is filled in when it is empty and left alone otherwise. This listener is added
        // before the source is returned, so it is already in place when a caller adds one that
        // starts the talk.
        PlayerController* hero = PlayerController::Instance();
        if (hero && hero->npcNameToInteract.empty()) hero->npcNameToInteract = name;
    });
    AddHeroArea(
        villager, "TalkZone", offset, zone,
        [name] {
            if (PlayerController* hero = PlayerController::Instance()) hero->npcNameToInteract = name;
        },
        [name] {
            PlayerController* hero = PlayerController::Instance();
            // Leaving clears the name if it is still this villager's. Where two zones overlap, the
            // hero may enter the second before he leaves the first; the name is then the second's,
            // and leaving the first must not wipe it.
            if (hero && hero->npcNameToInteract == name) hero->npcNameToInteract.clear();
        });
    return source;
}

// A friend of the journal, so that its hearts are kept.
void AddFriendship(engine::Object& villager, NPCController& npc, const std::string& look) {
    if (GameController* hub = GameController::Instance())
        if (JornalWindowController* journal = hub->jornalWindow.Get()) {
            auto& friends = journal->friends.frinedsJornal;
            const std::string& name = villager.name;
            // A name already in the journal is not added again, so the scene can be built more
            // than once without doubling the friend. Without a hub or a journal this entry is
            // skipped, but the friendship component below is still made.
            if (std::none_of(friends.begin(), friends.end(),
                             [&](const JornalWindowController::FriendJornal& f) { return f.NPC == name; }))
                friends.push_back({name, art::Art(art::FrameName(look, "Idle", art::Facing::Down, 0))});
        }
    engine::Object& holder = villager.CreateChild("Friendship");
    FriendshipController& friendship = holder.AddComponent<FriendshipController>();
    friendship.tryCreateSaveDataOnStart = false; // the first talk makes the record
    friendship.NPC = engine::Ref<engine::Object>(&villager);
    npc.frindshipController = engine::Ref<FriendshipController>(&friendship);
}

// An older villager of the character generator, standing behind its counter: it turns to the hero
// to talk and walks nowhere.
NPCController& AddCounterVillager(engine::Scene& scene, const std::string& name, const std::string& look,
                                  engine::Vector2 at) {
    engine::Object& root = scene.CreateObject(name);
    // The villager is returned inactive, so that the caller can finish the wiring before its
    // components start. The caller has to switch it on, as AddBankRabbit and AddCafeCat do in
    // their last lines.
    root.SetActive(false);
    root.transform.SetPosition({at.x, at.y, 0.0f});
    engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    engine::BoxCollider2D& feet = root.AddComponent<engine::BoxCollider2D>();
    feet.size = {0.6f, 0.3f};
    // The position is the middle of the body, so the collider is moved down to the feet. Adding
    // 0.15, half its height of 0.3, puts its lower edge level with them.
    feet.offset = {0.0f, -Pixels(static_cast<float>(art::BodyCentreAboveFeet)) + 0.15f};

    const OlderVillagerWalker walker = AddOlderVillagerWalker(root, body, look);
    engine::Animator& animator = walker.animator;
    Movement& mover = walker.mover;

    NPCController& npc = root.AddComponent<NPCController>();
    npc.npcName = name;
    npc.animator = engine::Ref<engine::Animator>(&animator);
    npc.movement = engine::Ref<Movement>(&mover);
    // The villager has a mover like the walking ones, but must not leave its counter to meet the
    // hero.
    npc.MoveToPlayerOnInteraction = false;
    ActiveQuestIndicador& bubble = AddEmotionsBubble(root);
    npc.EmotionsBubble = engine::Ref<ActiveQuestIndicador>(&bubble);
    root.AddComponent<NPCTalk>().bubbleObject = engine::Ref<engine::Object>(bubble.GetObject().Parent());
    AddFriendship(root, npc, look);
    return npc;
}

// The Owl keeps its house and its day; here it learns to talk.
void TeachTheOwl(engine::Scene& scene) {
    engine::Object* owl = FindRoot(scene, OwlName);
    NPCController* npc = owl ? owl->GetComponent<NPCController>() : nullptr;
    ActiveQuestIndicador* bubble = npc ? npc->EmotionsBubble.Get() : nullptr;
    // Nothing is changed unless the Owl, its controller and its bubble are all found; a scene
    // without them simply keeps an Owl that has not learnt to talk.
    if (!npc || !bubble) return;
    npc->head = art::Art(art::PortraitName(OwlName));
    owl->AddComponent<NPCTalk>().bubbleObject = engine::Ref<engine::Object>(bubble->GetObject().Parent());
    AddFriendship(*owl, *npc, OwlName);
    // The spot stays at the Owl's own position, with no counter to reach across. It has no talk
    // zone, so hero->npcNameToInteract is not set here.
    engine::Object& spot = owl->CreateChild("TalkSpot");
    const engine::Ref<NPCController> owlRef(npc);
    AddInteractable(spot, {1.2f, 1.2f}).InteractionReceived.AddListener([owlRef] {
        if (NPCController* talker = owlRef.Get()) talker->CheckInteraction();
    });
}

void AddBankRabbit(engine::Scene& scene) {
    // The counter's position is 0.55 south of the rabbit and the talk spot 1.1 south, so the hero
    // talks to him from across the counter.
    AddProp(scene, "BankCounter", art::BankCounterArt, {BankRabbitAt.x, BankRabbitAt.y - 0.55f, 0.0f},
            {1.6f, 0.5f});
    NPCController& rabbit = AddCounterVillager(scene, BankRabbitName, "Rabbit", BankRabbitAt);
    rabbit.isItBank = true;
    rabbit.HaveBeforeDialogs = true;
    rabbit.head = art::Art(art::PortraitName("Rabbit"));
    NPCTalk& talk = *rabbit.GetComponent<NPCTalk>();
    // This line is meant to come before the bank itself opens, and goes with HaveBeforeDialogs
    // above; the portrait has to be loaded first, since the line takes it from `head`.
    talk.dialogsBeforeSystem = {{rabbit.head, "Rabbit_Bank_Before"}};
    InteractionSource& source = AddTalkSpot(rabbit.GetObject(), {0.0f, -1.1f, 0.0f}, {2.6f, 1.8f});
    const engine::Ref<NPCController> rabbitRef(&rabbit);
    source.InteractionReceived.AddListener([rabbitRef] {
        if (NPCController* talker = rabbitRef.Get()) talker->CheckInteraction();
    });
    rabbit.GetObject().SetActive(true);
}

// Unlike the rabbit, the cat gets no listener of her own here that calls CheckInteraction: the
// talk spot's source is handed to Cafeteria_Raglan together with her controller.
void AddCafeCat(engine::Scene& scene) {
    AddProp(scene, "CafeCounter", art::CafeCounterArt, {CafeCatAt.x, CafeCatAt.y - 0.55f, 0.0f},
            {2.2f, 0.5f});
    NPCController& cat = AddCounterVillager(scene, CafeCatName, "Cat", CafeCatAt);
    cat.head = art::Art(art::PortraitName("Cat"));
    engine::Object& root = cat.GetObject();
    InteractionSource& source = AddTalkSpot(root, {0.0f, -1.1f, 0.0f}, {2.8f, 1.8f});

    // Her balloon: the item she asks for and how many.
    engine::Object& balloon = root.CreateChild("RequestBalloon");
    balloon.transform.SetLocalPosition({0.0f, BubbleHeight, 0.0f});
    engine::SpriteRenderer& balloonLook = balloon.AddComponent<engine::SpriteRenderer>();
    balloonLook.sprite = art::Art("Bubble.Talk");
    balloonLook.sortingLayerName = "Foreground";
    engine::Object& fruit = balloon.CreateChild("Item");
    fruit.transform.SetLocalPosition({Pixels(-16.0f), Pixels(16.0f), 0.0f});
    fruit.transform.SetLocalScale({0.75f, 0.75f, 1.0f});
    // The item and the number get no picture here; their renderers are handed to the café
    // component. Order 1 draws them over the balloon in the same layer.
    engine::SpriteRenderer& fruitLook = fruit.AddComponent<engine::SpriteRenderer>();
    fruitLook.sortingLayerName = "Foreground";
    fruitLook.sortingOrder = 1;
    engine::Object& count = balloon.CreateChild("Count");
    count.transform.SetLocalPosition({Pixels(-4.0f), Pixels(15.0f), 0.0f});
    engine::SpriteRenderer& countLook = count.AddComponent<engine::SpriteRenderer>();
    countLook.sortingLayerName = "Foreground";
    countLook.sortingOrder = 1;

    Cafeteria_Raglan& cafe = root.AddComponent<Cafeteria_Raglan>();
    cafe.npcController = engine::Ref<NPCController>(&cat);
    cafe.interactionSource = engine::Ref<InteractionSource>(&source);
    cafe.fruitSpriteRenderer = engine::Ref<engine::SpriteRenderer>(&fruitLook);
    cafe.dialogBalloon = engine::Ref<engine::SpriteRenderer>(&balloonLook);
    cafe.dialogBalloonWithSymbol = art::Art(art::CafeBalloonArt);
    cafe.quantitySprite = engine::Ref<engine::SpriteRenderer>(&countLook);
    // The pictures go in from 0 to 9, so the place in the list is the digit it shows: entry 2 is
    // the picture for a request of two.
    for (int digit = 0; digit < 10; ++digit)
        cafe.digitSprites.push_back(art::Art(art::CountArt(digit)));
    cafe.anim = cat.animator;
    cafe.balloonObj = engine::Ref<engine::Object>(&balloon);
    cafe.thanksParticle = engine::Ref<engine::ParticleSystem>(&AddParticles(
        root, "Thanks", {0.0f, 0.6f, 0.0f}, {1.0f, 0.85f, 0.4f, 1.0f}, 24.0f, 1.0f, 0.6f, false));
    cafe.gameData = engine::Resources::Load<GameData>(GameDataPath);
    // Two apples or one rose: the number beside an item is how many she asks for.
    cafe.itemsToAskFor = {{FindItem(AppleId), 2}, {FindItem(RoseId), 1}};
    engine::Object& canvas = AddScreenCanvas(scene, "CafeBlinkCanvas", 28);
    engine::Object& cover = AddFullScreenImage(canvas, "CafeBlink", engine::Color::Black());
    engine::ui::CanvasGroup& group = cover.AddComponent<engine::ui::CanvasGroup>();
    // The black cover begins fully transparent and inactive, so it hides nothing until the café
    // component, which holds its group, makes use of it.
    group.SetAlpha(0.0f);
    cover.SetActive(false);
    cafe.canvasBlack = engine::Ref<engine::ui::CanvasGroup>(&group);
    root.SetActive(true);
}

// Their names and faces in the dialogue box; a list that already knows one keeps its own.
void AddSpeakers() {
    GameController* hub = GameController::Instance();
    // Without a hub or its dictionary the speakers are left out and the villagers are still built.
    if (!hub || !hub->NPCDictionary) return;
    const std::pair<const char*, const char*> speakers[] = {{BankRabbitName, "Bun"}, {CafeCatName, "Mimi"}};
    for (const auto& [id, name] : speakers)
        if (!hub->NPCDictionary->Find(id)) hub->NPCDictionary->currentNPCList.push_back({id, name});
}

} // namespace

void AddVillageTalks(engine::Scene& scene) {
    // TeachTheOwl expects AddVillageOwl to have run on this scene already.
    AddSpeakers();
    TeachTheOwl(scene);
    AddBankRabbit(scene);
    AddCafeCat(scene);
}

// Opens the helper above to other files. The villager comes back inactive here too, so the caller
// adds its talk spot and the rest, then switches it on.
NPCController& AddTalkingCounterVillager(engine::Scene& scene, const std::string& name,
                                         const std::string& look, engine::Vector2 at) {
    return AddCounterVillager(scene, name, look, at);
}

// The caller adds its own listener to the returned source to start the talk; the source itself
// just sees to the villager's name.
InteractionSource& AddVillagerTalkSpot(engine::Object& villager, engine::Vector3 offset,
                                       engine::Vector2 zone) {
    return AddTalkSpot(villager, offset, zone);
}

} // namespace content
