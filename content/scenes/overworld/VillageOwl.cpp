/*
 * Brings the Owl, its house and its lamps into the village and sets them all by the clock. The
 * Owl's day is a table of hours and places that its BehavioursHandler works through, using the
 * NPCController, the mover and the house's door. The house is therefore built first and handed to
 * the Owl. The lamps and the music keep their own hours and agree with the Owl's evening just
 * because both use 20.
 */
#include "content/scenes/overworld/VillageOwl.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/data/OwlQuests.h"
#include "content/kit/CharacterViews.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/VillagerBubbles.h"
#include "content/kit/WorldPieces.h"
#include "content/names/DataPaths.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/MusicPlayer.h"
#include "foundation/core/GameData.h"
#include "foundation/tween/TweenUtilities.h"
#include "npc/events/E_ActivateElement.h"
#include "npc/events/E_ChangeSong.h"
#include "npc/events/NPC_EventsController.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/Behaviours.h"
#include "npc/older/BehavioursHandler.h"
#include "npc/older/NPCController.h"
#include "npc/speech/DialogController.h"
#include "npc/speech/DialogObject.h"
#include "player/movement/FacingParameter.h"
#include "player/movement/Movement.h"
#include "world/hours/HouseTimeController.h"
#include "world/scenery/DepthSort.h"
#include <initializer_list>

namespace content {

namespace {

using Type = engine::AnimatorParameterType;
using Mode = engine::AnimatorConditionMode;

// Given to both the mover and the day's handler, so that the two agree on the walking pace.
constexpr float OwlSpeed = 2.5f;

// Turns a length counted in art pixels into world units.
float Pixels(float count) {
    return count / art::PixelsPerUnit;
}

std::shared_ptr<Behaviours> MakeOwlDay() {
    auto day = std::make_shared<Behaviours>();
    day->name = "OwlBehaviours";
    day->spriteCharacter = art::Art(art::FrameName(OwlName, "Idle", art::Facing::Down, 0));
    // A row gives what the Owl does, the hour it begins and where. A row lasts until the next one
    // starts, so at 15 the Owl is still in the activity that began at 12. Keep the hours rising.
    day->behaviourSet = {{{
        {BehaviourType::IdleAnimation, 6, {OwlIdleSpot}, false},
        {BehaviourType::Activity1, 12, {OwlActivitySpot}, true},
        {BehaviourType::Absent, 20, {OwlDoorSpot}, false},
    }}};
    return day;
}

// The lamps by the house, lit by its hour window, and the square's music with them.
void AddOwlLamps(engine::Scene& scene) {
    engine::Object& music = scene.CreateObject("VillageMusic");
    MusicPlayer& player = music.AddComponent<MusicPlayer>();
    player.gameData = engine::Resources::Load<GameData>(GameDataPath);
    player.musicKey = VillageDayMusic;

    engine::Object& lamps = scene.CreateObject("OwlLamps");
    lamps.SetActive(false);
    E_ActivateElement& light = lamps.AddComponent<E_ActivateElement>();
    // The lamps stand 2.9 to each side of the house, at x -9.4 and -3.6, both at y 6.2.
    for (const float x : {OwlHouseAt.x - 2.9f, OwlHouseAt.x + 2.9f}) {
        const std::string side = x < OwlHouseAt.x ? "West" : "East";
        // A lamp is two objects in one place, one lit and one dark, put in opposite lists so that
        // the event can swap them. They start as by day, with the dark one showing.
        for (const bool on : {true, false}) {
            engine::Object& lamp = scene.CreateObject("OwlLamp" + side + (on ? "On" : "Off"));
            lamp.transform.SetPosition({x, OwlHouseAt.y - 0.2f, 0.0f});
            AddLook(lamp, on ? "Lamp.On" : "Lamp.Off", 0.1f);
            (on ? light.Elements : light.ElementsToAlternate).push_back(engine::Ref<engine::Object>(&lamp));
            lamp.SetActive(!on);
        }
        // There is one post for the pair, outside the inner loop, so the hero is blocked whether
        // the lamp is lit or not.
        AddWall(scene, "OwlLampPost" + side, {x, OwlHouseAt.y - 0.2f, 0.0f}, {0.3f, 0.3f});
    }
    E_ChangeSong& song = lamps.AddComponent<E_ChangeSong>();
    song.musicPlayer = engine::Ref<MusicPlayer>(&player);
    song.normalMusicID = VillageDayMusic;
    song.specialMusicID = VillageNightMusic;
    NPC_EventsController& hours = lamps.AddComponent<NPC_EventsController>();
    // The window runs over midnight: it starts at 20 and resets at 6, so the start is the larger
    // number. The lamp and song events sit on this same object.
    hours._startTime = OwlLampsOn;
    hours._resetTime = OwlLampsOff;
    lamps.SetActive(true);
}

// The Owl's house: its door is shut whatever the hour, until the Owl walks in.
HouseTimeController& AddOwlHouse(engine::Scene& scene) {
    HouseTimeController& hours =
        AddTimedHouse(scene, "OwlHouse", {OwlHouseAt.x, OwlHouseAt.y, 0.0f}, {4.6f, 1.8f});
    hours.hoursToOpen = -1; // no opening hours: the door answers the Owl alone
    hours.hoursToClose = -1;
    return hours;
}

std::shared_ptr<DialogObject> MakeOwlSpeech() {
    auto speech = std::make_shared<DialogObject>();
    speech->name = "OwlGoodNight";
    speech->speechName = "Good night";
    speech->Dialogs = {{DialogObject::Speaker::NPC, art::Art("Talk.Sun")},
                       {DialogObject::Speaker::NPC, art::Art("Emotion.Happy")}};
    return speech;
}

void AddOwl(engine::Scene& scene, HouseTimeController& house) {
    engine::Object& owl = scene.CreateObject(OwlName);
    owl.SetActive(false);
    // The Owl is placed at its door, the spot of its last row, and its handler takes it from
    // there.
    owl.transform.SetPosition({OwlDoorSpot.x, OwlDoorSpot.y, 0.0f});

    engine::Rigidbody2D& body = owl.AddComponent<engine::Rigidbody2D>();
    // Kinematic, so the Owl moves as its mover tells it and is not pushed about by forces.
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    engine::BoxCollider2D& feet = owl.AddComponent<engine::BoxCollider2D>();
    feet.size = {0.6f, 0.3f};
    // The Owl's origin is at the centre of its body. The box drops to the feet and rises by 0.15,
    // half its height of 0.3, so that its lower edge rests on the foot line.
    feet.offset = {0.0f, -Pixels(static_cast<float>(art::BodyCentreAboveFeet)) + 0.15f};

    engine::Object& graphics = owl.CreateChild("Graphics");
    engine::Animator& animator = graphics.AddComponent<engine::Animator>();
    engine::ResourceStore& store = engine::Resources::Store();
    std::shared_ptr<engine::AnimatorController> states =
        store.Load<engine::AnimatorController>("Animation/Older.Owl");
    // The states are built once and kept in the store, so a later visit to the scene takes the
    // same ones. The schedule below is handled likewise.
    if (!states) {
        states = BuildOlderVillagerAnimator(OwlName);
        store.Add("Animation/Older.Owl", states);
    }
    animator.controller = states;
    engine::SpriteRenderer& look = graphics.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art(art::FrameName(OwlName, "Idle", art::Facing::Down, 0));
    animator.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&look);
    graphics.AddComponent<engine::SortingGroup>();
    // Depth is judged at the feet, not at the body's centre, so that the Owl passes properly
    // before and behind things.
    graphics.AddComponent<DepthSort>().footOffset = Pixels(static_cast<float>(art::BodyCentreAboveFeet));

    Movement& mover = owl.AddComponent<Movement>();
    mover.rigidbody2D = engine::Ref<engine::Rigidbody2D>(&body);
    mover.visualContainer = engine::Ref<engine::Object>(&graphics);
    mover.animator = engine::Ref<engine::Animator>(&animator);
    mover.velocity = OwlSpeed;
    FacingParameter& facing = owl.AddComponent<FacingParameter>();
    facing.movement = engine::Ref<Movement>(&mover);
    facing.animator = engine::Ref<engine::Animator>(&animator);

    // Above its head: the bubble of its feelings and the one of its speeches, each shown on its own;
    // their holder comes and goes with the rest of the Owl.
    engine::Object& bubbles = owl.CreateChild("Bubbles");
    ActiveQuestIndicador& feelings = AddFeelingsBubble(bubbles);
    DialogController& speech = AddSpeechBubble(owl, bubbles);
    speech.conversation = MakeOwlSpeech();

    NPCController& npc = owl.AddComponent<NPCController>();
    npc.npcName = OwlName;
    npc.animator = engine::Ref<engine::Animator>(&animator);
    npc.movement = engine::Ref<Movement>(&mover);
    npc.dialogNPC = engine::Ref<DialogController>(&speech);
    npc.EmotionsBubble = engine::Ref<ActiveQuestIndicador>(&feelings);
    // Comes after the controller's fields are set, since the quests are given this controller and
    // the same bubble it shows its feelings in.
    AddOwlQuests(npc, feelings);

    BehavioursHandler& day = owl.AddComponent<BehavioursHandler>();
    std::shared_ptr<Behaviours> schedule = store.Load<Behaviours>(OwlBehavioursPath);
    if (!schedule) {
        schedule = MakeOwlDay();
        store.Add(OwlBehavioursPath, schedule);
    }
    day.behaviours = schedule;
    day.animator = engine::Ref<engine::Animator>(&animator);
    day.controller = engine::Ref<NPCController>(&npc);
    day.movementSpeed = OwlSpeed;
    day.boxCollider = engine::Ref<engine::BoxCollider2D>(&feet);
    // Lets the Owl's day work the door, which has no opening hours of its own.
    day.houseTimeController = engine::Ref<HouseTimeController>(&house);
    owl.SetActive(true);
}

} // namespace

void AddVillageOwl(engine::Scene& scene) {
    HouseTimeController& house = AddOwlHouse(scene);
    AddOwl(scene, house);
    AddOwlLamps(scene);
}

} // namespace content
