/*
 * Builds the dog of the village square with its day, talk, quests and friendship, and gives the
 * persistent objects what talks need: voices, speaker names and a close-up camera. Data such as
 * the dog's schedule is made by the Make functions and kept in the resource store by path, so
 * later builds find the same object again. AddDog hangs the components on one inactive object,
 * wires them to each other by reference and wakes it at the end. An interaction on the dog's child
 * spot goes to its main controller, which holds the movement, dialogue, schedule and quest parts.
 * The voices and the camera are separate entry points, because they belong to the hub and to the
 * hero instead of the scene.
 */
#include "content/scenes/overworld/VillagersVillage.h"
#include "content/art/ArtLibrary.h"
#include "content/art/BubbleArt.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/data/VillagerQuests.h"
#include "content/kit/SharedPieces.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/VillagerBubbles.h"
#include "content/kit/WorldPieces.h"
#include "content/names/Rewards.h"
#include "content/sound/SoundRecipes.h"
#include "content/sound/SynthClips.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameController.h"
#include "npc/dialogue/DialogueSFXConfiguration.h"
#include "npc/dialogue/DialogueSFXManager.h"
#include "npc/dialogue/NPCInfoDictionary.h"
#include "npc/friendship/FriendshipController.h"
#include "npc/villagers/BehavioursData.h"
#include "npc/villagers/EmotionGraphics.h"
#include "npc/villagers/IdeologySet.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Animation.h"
#include "npc/villagers/NPC_Behaviours.h"
#include "npc/villagers/NPC_DialogsSystem.h"
#include "npc/villagers/NPC_Movement.h"
#include "npc/villagers/VillagerFacing.h"
#include "player/PlayerController.h"
#include "player/interaction/InteractionSource.h"
#include "quests/runner/NPC_QuestSystem.h"
#include "screens/journal/JornalWindowController.h"
#include "screens/reward/QuestRewardSceneContoller.h"
#include "world/scenery/DepthSort.h"
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace content {

namespace {

constexpr const char* DogLook = "Dog";
constexpr float DogSpeed = 2.0f;
constexpr float TalkZoneRadius = 1.8f;
constexpr float BubbleHeight = 1.15f; // the top of a villager's head above its place
constexpr int QuestCameraPriority = 30;
constexpr int VoiceTakes = 3;

// Turns a length counted in art pixels into world units, so placements given in pixels follow the
// art's scale if that ever changes.
float Pixels(float count) {
    return count / art::PixelsPerUnit;
}

// Returns what the store holds at the path and calls make only when nothing of type T is there.
// The new object is added under the same path, so every later caller gets that one object, and a
// change made through one holder is seen by the others. An asset already stored at the path wins
// over the one built here.
template <class T> std::shared_ptr<T> Shared(const char* path, std::shared_ptr<T> (*make)()) {
    engine::ResourceStore& store = engine::Resources::Store();
    if (std::shared_ptr<T> known = store.Load<T>(path)) return known;
    std::shared_ptr<T> made = make();
    store.Add(path, made);
    return made;
}

std::shared_ptr<EmotionGraphics> MakeEmotions() {
    using Type = EmotionGraphics::EmotionType;
    auto emotions = std::make_shared<EmotionGraphics>();
    emotions->name = "VillagerEmotions";
    // Paired by index with art::EmotionPictures, so the order here must match the order of the
    // pictures. A new emotion needs an entry in both lists and a higher loop bound below.
    const Type types[] = {Type::None, Type::Happy, Type::Sad, Type::Scared, Type::Thanks};
    for (int i = 0; i < 5; ++i)
        emotions->Emotions.push_back({types[i], art::Art(art::EmotionPictures[i])});
    return emotions;
}

// The game starts at midnight, so the dog's day opens there, not at dawn.
std::shared_ptr<BehavioursData> MakeDogDay() {
    using Type = BehavioursData::BehaviourType;
    using Facing = BehavioursData::BehaviourFacing;
    auto data = std::make_shared<BehavioursData>();
    data->name = "DogBehaviours";
    // Each entry reads as kind, starting hour, place and facing. In the first set the dog idles at
    // (8, 2.5) from 0, talks at (3.5, -4.5) from 12 and is absent by its door at (6, -1) from 20.
    // The second set keeps the same hours and changes only the noon entry.
    data->behaviourSets = {
        {{{Type::Idle, 0, DogSpots[DogIdleSpot], Facing::Left},
          {Type::Talking, 12, DogSpots[DogTalkingSpot], Facing::Right},
          {Type::Absent, 20, DogSpots[DogDoorSpot], Facing::Right}}},
        // Once the dog has its wood it spends the afternoon by its door.
        {{{Type::Idle, 0, DogSpots[DogIdleSpot], Facing::Left},
          {Type::Activity1, 12, DogSpots[DogDoorSpot], Facing::Left},
          {Type::Absent, 20, DogSpots[DogDoorSpot], Facing::Right}}},
    };
    return data;
}

// Builds two named sets, Generic with two lines and Happy with one. Each line joins a picture for
// the bubble, the dog's head and the key of its text.
std::shared_ptr<IdeologySet> MakeDogIdeologies() {
    auto set = std::make_shared<IdeologySet>();
    set->name = "DogIdeologies";
    // Fetched once and shared by all the lines, so they show the same head.
    const std::shared_ptr<engine::Sprite> head =
        art::Art(art::FrameName(DogLook, "Idle", art::Facing::Down, 0));
    auto line = [&](const char* picture, const char* key) {
        return IdeologySet::Dialog{art::Art(picture), head, DogId, key};
    };
    set->Ideologys.push_back(
        {"Generic", {{{line("Talk.Bone", "Dog_Generic_01"), line("Talk.Sun", "Dog_Generic_02")}}}});
    set->Ideologys.push_back({"Happy", {{{line("Emotion.Happy", "Dog_Happy_01")}}}});
    return set;
}

// Makes one speaker's voice: several takes of the same sound, with a pitch range around them. The
// clip names are built from the speaker's id and not from the sound, so the pig and the bear, who
// share a sound, still get separate names: NPC_PIG_01_0 and NPC_BEAR_01_0.
AudioSettings Voice(const char* soundName, const char* id, float minPitch, float maxPitch) {
    AudioSettings voice;
    voice.id = id;
    for (int take = 0; take < VoiceTakes; ++take) {
        // The recipe is fetched afresh on each pass, so a take differs from the base sound by its
        // variant alone.
        sound::SoundRecipe recipe = sound::SoundRecipes::For(soundName);
        recipe.variant = take;
        voice.clips.push_back(sound::SynthClips::Sound(recipe, std::string(id) + "_" + std::to_string(take)));
    }
    voice.volume = 0.7f;
    // Callers pass the lower pitch first; a swapped pair would turn the range around.
    voice.minRandomPitch = minPitch;
    voice.maxRandomPitch = maxPitch;
    return voice;
}

std::shared_ptr<DialogueSFXConfiguration> MakeVoices() {
    auto voices = std::make_shared<DialogueSFXConfiguration>();
    voices->name = "DialogueVoices";
    // The generic voice has its own field, apart from the list of voices tied to a speaker's id.
    // The number after the voice is the speaker's offset, the same value that closes each row of
    // the table below.
    voices->genericNpc = {"Generic", Voice("LV_00_NPC_GENERICO_M_A_NEUTRO", "Generic", 0.95f, 1.05f), 0.03f};
    // The dog: young and glad, a little higher on every blip.
    voices->configuration.push_back(
        {DogId, Voice("LV_00_NPC_GENERICO_M_M_FELIZ", DogId, 1.0f, 1.15f), 0.04f});
    // The pig at the stall: older and calm, a little lower.
    voices->configuration.push_back(
        {"NPC_PIG_01", Voice("LV_00_NPC_GENERICO_M_G_NEUTRO", "NPC_PIG_01", 0.8f, 0.9f), 0.05f});
    // The carpenter bear: slow and deep.
    voices->configuration.push_back(
        {"NPC_BEAR_01", Voice("LV_00_NPC_GENERICO_M_G_NEUTRO", "NPC_BEAR_01", 0.7f, 0.8f), 0.05f});
    // The guide: soft and a little high.
    voices->configuration.push_back(
        {"Coronya", Voice("LV_00_NPC_GENERICO_F_A_NEUTRO", "Coronya", 1.1f, 1.2f), 0.04f});
    // Every other speaker of the game, each with a voice of its own kind.
    struct Speaker {
        // Names the speaker in the list and also, through Voice, its clips, so it has to be unique
        // among the speakers.
        const char* id;
        const char* sound;
        float minPitch;
        float maxPitch;
        float offset;
    };
    // No id here repeats another row or one of the four speakers added above; keep it so when
    // adding a row. The owl goes by two ids and therefore has two rows with equal numbers.
    constexpr Speaker Others[] = {
        {"???", "LV_00_NPC_GENERICO_F_A_NEUTRO", 1.1f, 1.2f, 0.04f}, // the guide, still unnamed, at the stone
        {"h", "LV_00_NPC_GENERICO_F_A_NEUTRO", 1.05f, 1.15f, 0.04f}, // the guide's hints
        {"Zad", "LV_00_NPC_GENERICO_M_M_NEUTRO", 1.0f, 1.1f, 0.04f},
        {"Owl", "LV_00_NPC_GENERICO_M_G_NEUTRO", 0.85f, 0.95f, 0.05f},
        {"NPC_OWL_01", "LV_00_NPC_GENERICO_M_G_NEUTRO", 0.85f, 0.95f, 0.05f}, // the owl freed in the tower
        {"BankRabbit", "LV_00_NPC_GENERICO_F_A_NEUTRO", 1.0f, 1.1f, 0.04f},
        {"CafeCat", "LV_00_NPC_GENERICO_F_M_FELIZ", 1.05f, 1.15f, 0.04f},
        {"Biscuit", "LV_00_NPC_GENERICO_M_M_FELIZ", 1.05f, 1.2f, 0.04f},
        {"Mochi", "LV_00_NPC_GENERICO_F_M_NEUTRO", 1.1f, 1.2f, 0.04f},
        {"Clover", "LV_00_NPC_GENERICO_F_M_FELIZ", 1.15f, 1.3f, 0.04f},
        {"NPC_BIRD_02", "LV_00_NPC_GENERICO_F_M_FELIZ", 1.3f, 1.45f, 0.03f},     // the canary
        {"NPC_FAIRY_01", "LV_00_NPC_GENERICO_F_M_NEUTRO", 1.3f, 1.4f, 0.03f},    // the tower's fairy
        {"NPC_TURTLE_01", "LV_00_NPC_GENERICO_M_G_NEUTRO", 0.65f, 0.75f, 0.06f}, // slow and old
        {"NPC_PLATYPUS_01", "LV_00_NPC_GENERICO_M_A_NEUTRO", 0.95f, 1.05f, 0.04f},
        {"NPC_BEAR_02", "LV_00_NPC_GENERICO_F_G_NEUTRO", 0.8f, 0.9f, 0.05f}, // the musician bear
        {"NPC_BEAR_03", "LV_00_NPC_GENERICO_M_G_NEUTRO", 0.7f, 0.8f, 0.05f},
        {"NPC_BEAR_04", "LV_00_NPC_GENERICO_M_G_NEUTRO", 0.75f, 0.85f, 0.05f},
        {"NPC_COYOTE_01", "LV_00_NPC_GENERICO_M_G_NEUTRO", 0.8f, 0.9f, 0.05f},    // the coyote father
        {"NPC_COYOTE_02", "LV_00_NPC_GENERICO_M_A_NEUTRO", 0.75f, 0.85f, 0.05f},  // the cult master
        {"NPC_MOUSE_02", "LV_00_NPC_GENERICO_F_M_FELIZ", 1.35f, 1.5f, 0.03f},     // the beach's mouse
        {"TicketSeller", "LV_00_NPC_GENERICO_M_M_FELIZ", 1.25f, 1.4f, 0.03f},     // the parrot at its stall
        {"NPC_ELEPHANT_01", "LV_00_NPC_GENERICO_F_G_NEUTRO", 0.7f, 0.8f, 0.05f},  // Dorothy
        {"NPC_WOLF_01", "LV_00_NPC_GENERICO_M_A_NEUTRO", 0.8f, 0.9f, 0.05f},      // Ezra
        {"NPC_CHAMELEON_01", "LV_00_NPC_GENERICO_F_M_FELIZ", 1.2f, 1.35f, 0.03f}, // Micry
        {"NPC_BEAR_05", "LV_00_NPC_GENERICO_M_G_NEUTRO", 0.7f, 0.8f, 0.05f},      // the fraternity's bear
        {"NPC_EAGLE_01", "LV_00_NPC_GENERICO_F_A_NEUTRO", 1.1f, 1.2f, 0.04f},     // the photographer
        {"NPC_CRAFTY_01", "LV_00_NPC_GENERICO_M_A_NEUTRO", 1.0f, 1.1f, 0.04f},    // the store's eagle
        {"NPC_PARROT_01", "LV_00_NPC_GENERICO_F_M_FELIZ", 1.25f, 1.4f, 0.03f},    // the hotel's parrot
    };
    // For the turtle this makes the clips NPC_TURTLE_01_0 to NPC_TURTLE_01_2 with pitches from
    // 0.65 to 0.75. Its offset of 0.06 goes beside the voice, not into it.
    for (const Speaker& speaker : Others)
        voices->configuration.push_back({speaker.id,
                                         Voice(speaker.sound, speaker.id, speaker.minPitch, speaker.maxPitch),
                                         speaker.offset});
    return voices;
}

std::shared_ptr<NPCInfoDictionary> MakeSpeakers() {
    auto speakers = std::make_shared<NPCInfoDictionary>();
    speakers->name = "Speakers";
    // Pairs a speaker's id with the name to show. AddDialogueVoices either hands this list to the
    // hub whole or merges it entry by entry, so an id here must be spelled as the hub's list
    // spells it, or the speaker would be listed twice.
    speakers->currentNPCList = {
        {DogId, "Dog"}, {"NPC_PIG_01", "Pig"}, {"NPC_BEAR_01", "Bear"}, {"Owl", "Owl"}, {"h", "Hint"}};
    return speakers;
}

// Over the villager's head, the three kinds of bubble; all hidden until spoken.
void AddBubbles(engine::Object& villager, NPC_DialogsSystem& dialog) {
    engine::Object& bubbles = AddTalkBubbles(villager, dialog, BubbleHeight);

    engine::Object& quest = bubbles.CreateChild("QuestBubble");
    dialog.bubbleParentObject = engine::Ref<engine::Object>(&quest);
    // One background shape per number of items, counted from 1, while the list counts from 0: the
    // shape for two items uses the picture Bubble.Quest.2 and sits at index 1.
    for (int items = 1; items <= 3; ++items) {
        engine::SpriteRenderer& shape = AddBubblePart(
            quest, "Shape" + std::to_string(items), ("Bubble.Quest." + std::to_string(items)).c_str(), {}, 0);
        // The renderer is on and its object off, so from here on activating the object is all it
        // takes to show the shape. The check marks below work the same way.
        shape.SetEnabled(true);
        shape.GetObject().SetActive(false);
        dialog.questGlobeObjects.push_back(engine::Ref<engine::Object>(&shape.GetObject()));
    }
    for (int slot = 0; slot < 3; ++slot) {
        // The three slots stand one unit apart, at x 0, 1 and 2, and 16 pixels up. Each check mark
        // sits 6 pixels right of and below its item.
        const engine::Vector2 at{static_cast<float>(slot), Pixels(16.0f)};
        dialog.questGraphicRenderers.push_back(engine::Ref<engine::SpriteRenderer>(
            &AddBubblePart(quest, "Item" + std::to_string(slot), nullptr, at, 1)));
        engine::SpriteRenderer& check = AddBubblePart(quest, "Check" + std::to_string(slot), "Bubble.Check",
                                                      {at.x + Pixels(6.0f), at.y - Pixels(6.0f)}, 2);
        check.SetEnabled(true);
        check.GetObject().SetActive(false);
        // Filled in the same pass as questGraphicRenderers, so an index means the same slot in
        // both lists.
        dialog.checkMarkObjects.push_back(engine::Ref<engine::Object>(&check.GetObject()));
    }
    // Hides the whole quest bubble while its parts keep their own flags. Switching it on later
    // shows a shape or check mark only if that one was activated too.
    quest.SetActive(false);
}

// The dog: strolls on the square, talks when the hero comes to it, and speaks with a voice of its
// own. Built inactive, so that every part starts with its references in place.
engine::Object& AddDog(engine::Scene& scene) {
    engine::Object& dog = scene.CreateObject(DogId);
    dog.SetActive(false);
    dog.transform.SetPosition({DogSpots[DogIdleSpot].x, DogSpots[DogIdleSpot].y, 0.0f});

    engine::NavMeshAgent& agent = dog.AddComponent<engine::NavMeshAgent>();
    // Off until its walker switches it on: placed now, it would bake the mesh before the scene's
    // gates have made their areas triggers, and their doorways would be cut out.
    agent.SetEnabled(false);
    engine::Animator& animator = dog.AddComponent<engine::Animator>();
    // The controller comes from a shared source chosen by look, while the animator and the
    // renderer it draws to are the dog's own.
    animator.controller = SharedVillagerAnimator(DogLook);
    // The picture hangs under the dog, turned about y to face left, sorted by where its feet are.
    engine::Object& graphics = dog.CreateChild("Graphics");
    engine::SpriteRenderer& look = graphics.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art(art::FrameName(DogLook, "Idle", art::Facing::Down, 0));
    animator.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&look);
    graphics.AddComponent<engine::SortingGroup>();
    // The dog's position is its body's centre, so depth sorting needs the distance down to the
    // feet.
    graphics.AddComponent<DepthSort>().footOffset = Pixels(static_cast<float>(art::BodyCentreAboveFeet));

    // Its feet are solid; the wider ring around it is where the hero may talk to it.
    engine::BoxCollider2D& feet = dog.AddComponent<engine::BoxCollider2D>();
    feet.size = {0.6f, 0.3f};
    // Lifts the box by half its height of 0.3, so that its lower edge lies exactly on the line of
    // the feet. Changing the height means changing the 0.15 as well.
    feet.offset = {0.0f, -Pixels(static_cast<float>(art::BodyCentreAboveFeet)) + 0.15f};
    engine::CircleCollider2D& zone = dog.AddComponent<engine::CircleCollider2D>();
    // A trigger, so the hero can walk into the ring; as a solid collider it would keep him 1.8
    // units away.
    zone.isTrigger = true;
    zone.radius = TalkZoneRadius;

    NPC_Movement& movement = dog.AddComponent<NPC_Movement>();
    movement.agent = engine::Ref<engine::NavMeshAgent>(&agent);
    movement.speed = DogSpeed;
    NPC_Animation& anim = dog.AddComponent<NPC_Animation>();
    anim.movement = engine::Ref<NPC_Movement>(&movement);
    // The animation turns the child and not the dog itself, so the colliders, the bubbles and the
    // interaction spot stay as they are when the dog faces left.
    anim.graphicsTransform = engine::Ref<engine::Object>(&graphics);
    anim.animator = engine::Ref<engine::Animator>(&animator);
    anim.bodyPartsRenderers = {engine::Ref<engine::SpriteRenderer>(&look)};
    VillagerFacing& facing = dog.AddComponent<VillagerFacing>();
    facing.movement = engine::Ref<NPC_Movement>(&movement);
    facing.animator = engine::Ref<engine::Animator>(&animator);

    NPC_Behaviours& day = dog.AddComponent<NPC_Behaviours>();
    day.movement = engine::Ref<NPC_Movement>(&movement);
    day.anim = engine::Ref<NPC_Animation>(&anim);
    day.behaviourData = Shared<BehavioursData>(DogBehavioursPath, &MakeDogDay);

    NPC_DialogsSystem& dialog = dog.AddComponent<NPC_DialogsSystem>();
    dialog.ideologySet = Shared<IdeologySet>(DogIdeologyPath, &MakeDogIdeologies);
    dialog.emotionGraphics = Shared<EmotionGraphics>(VillagerEmotionsPath, &MakeEmotions);
    dialog.animations = engine::Ref<NPC_Animation>(&anim);
    // Needs the dialogue component to exist already, since it fills that component's bubble
    // references and lists.
    AddBubbles(dog, dialog);
    NPC_QuestSystem& quests = dog.AddComponent<NPC_QuestSystem>();
    quests.questsConfiguration = FindQuestList(DogId);
    quests.dialog = engine::Ref<NPC_DialogsSystem>(&dialog);

    // Added after the parts it ties together, because it takes a reference to each of them.
    NPCMainController& root = dog.AddComponent<NPCMainController>();
    root.idName = DogId;
    root.movement = engine::Ref<NPC_Movement>(&movement);
    root.anim = engine::Ref<NPC_Animation>(&anim);
    root.dialog = engine::Ref<NPC_DialogsSystem>(&dialog);
    root.behaviours = engine::Ref<NPC_Behaviours>(&day);
    root.questSystem = engine::Ref<NPC_QuestSystem>(&quests);

    // What the hero's interaction finds: a spot on the dog, answering only while he is in its zone.
    engine::Object& spot = dog.CreateChild("Interaction");
    InteractionSource& source = AddInteractable(spot, {2.4f, 1.6f});
    source.isNPCInteraction = true;
    // Interactions enter through the main controller and not the dialogue directly, so the
    // controller decides what follows from them.
    source.InteractionReceived.Bind(engine::Ref<NPCMainController>(&root), &NPCMainController::Interact);
    day.interactionSource = engine::Ref<engine::Object>(&spot);

    // A friend of the journal: its hearts, and the selfie they earn.
    FriendshipController& friendship = dog.CreateChild("Friendship").AddComponent<FriendshipController>();
    friendship.canUnlockSelfie = true;
    friendship.levelToUnlockSelfie = DogSelfieHearts;
    friendship.selfieIndexToUnlock = DogSelfieId;
    // Without a hub or a journal window the dog is still built in full; only its journal entry is
    // left out.
    if (GameController* hub = GameController::Instance())
        if (JornalWindowController* journal = hub->jornalWindow.Get()) {
            auto& friends = journal->friends.frinedsJornal;
            // The journal belongs to the hub and can outlast this scene, so a second build of the
            // village must not list the dog again.
            const bool listed =
                std::any_of(friends.begin(), friends.end(),
                            [](const JornalWindowController::FriendJornal& f) { return f.NPC == DogId; });
            if (!listed)
                friends.push_back({DogId, art::Art(art::FrameName(DogLook, "Idle", art::Facing::Down, 0))});
        }
    // Anything that needs its references on waking has to be wired above this line, the friendship
    // child included.
    dog.SetActive(true);
    return dog;
}

} // namespace

// The dog comes first because AddDogBone needs it; the other pieces take only the scene.
void AddVillagersVillage(engine::Scene& scene) {
    engine::Object& dog = AddDog(scene);
    AddDogBell(scene);
    AddDogFlowers(scene);
    AddDogBone(scene, dog);
    AddDogPennant(scene);
    AddNoticeBoard(scene);
}

void AddDialogueVoices(GameController& hub) {
    // A child of the hub, so the voices live as long as the hub does and not just for one scene.
    engine::Object& holder = hub.GetObject().CreateChild("DialogueVoices");
    DialogueSFXManager& blips = holder.AddComponent<DialogueSFXManager>();
    blips.configuration = Shared<DialogueSFXConfiguration>(DialogueVoicesPath, &MakeVoices);
    hub.dialogueSFXManager = engine::Ref<DialogueSFXManager>(&blips);
    const std::shared_ptr<NPCInfoDictionary> ours = Shared<NPCInfoDictionary>(SpeakersPath, &MakeSpeakers);
    if (!hub.NPCDictionary) {
        // The hub takes the stored list itself, so names added through the hub later also appear
        // in the list kept at SpeakersPath.
        hub.NPCDictionary = ours;
        return;
    }
    // A list the hub has already keeps its own names first.
    for (const NPCInfo& speaker : ours->currentNPCList)
        if (!hub.NPCDictionary->Find(speaker.ID)) hub.NPCDictionary->currentNPCList.push_back(speaker);
}

void AddQuestCamera(engine::Object& heroObject, PlayerController& hero) {
    engine::Object& holder = heroObject.CreateChild(QuestCameraName);
    QuestRewardSceneContoller& scene = holder.AddComponent<QuestRewardSceneContoller>();
    engine::Object& camera = holder.CreateChild("QuestCameraScene");
    // Sits under the hero through its holder, so the close-up moves along with him, 0.4 units
    // above his position.
    camera.transform.SetLocalPosition({0.0f, 0.4f, 0.0f});
    engine::VirtualCamera& view = camera.AddComponent<engine::VirtualCamera>();
    view.priority = QuestCameraPriority;
    view.orthographicSize = CloseUpViewSize;
    // Only the camera's object is off. The controller on the holder stays active and can switch
    // the view on; turning off the holder would turn off the controller with it.
    camera.SetActive(false);
    scene.cameraScene = engine::Ref<engine::Object>(&camera);
    hero.questSceneController = engine::Ref<QuestRewardSceneContoller>(&scene);
}

} // namespace content
