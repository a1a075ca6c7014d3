/*
 * Sets up a one-time cutscene in which a turtle joins the hero and both walk to a framed picture.
 * The save's cinematic record decides the layout while the scene is being built: once it is marked
 * done, the turtle simply stands at the picture and nothing else is made. Otherwise the code wires
 * the turtle, its head bubble, four paths and a trigger area to the cutscene component. Entering
 * the area starts the cutscene, and the cutscene's own event writes the record that the next build
 * reads.
 */
#include "content/scenes/overworld/PistachioWalk.h"
#include "content/art/ArtLibrary.h"
#include "content/art/BooksArt.h"
#include "content/art/InterfaceArt.h"
#include "content/kit/StoryWalker.h"
#include "content/kit/WorldPieces.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/save/SaveData.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "quests/story/PistachioCutscene.h"
#include <algorithm>

namespace content {

namespace {

// South-west of the square, below the pond, west of the way to Hanzo's house, from which Pistachio
// comes.
constexpr engine::Vector3 PortraitAt{-9.9f, -6.6f, 0.0f};
constexpr engine::Vector3 TurtleFrom{-4.3f, -8.3f, 0.0f};
constexpr engine::Vector3 TurtleStop{-7.4f, -6.7f, 0.0f};
constexpr engine::Vector3 TurtleAtPortrait{-9.2f, -6.8f, 0.0f};
constexpr engine::Vector3 ZadStop{-8.3f, -6.2f, 0.0f};
constexpr engine::Vector3 ZadAtPortrait{-8.6f, -6.1f, 0.0f};
constexpr engine::Vector3 TriggerAt{-8.4f, -6.6f, 0.0f};
constexpr float TurtleSpeed = 1.6f;

// Returns a pointer straight into the save's vector, or null when no record has this id. Adding a
// record can move the vector's storage, so use the pointer at once and don't keep it.
CinematicSaveData* Record() {
    std::vector<CinematicSaveData>& records = SaveData::current().CinematicsSavedData;
    auto found = std::find_if(records.begin(), records.end(), [](const CinematicSaveData& r) {
        return r.CinematicID == PistachioWalkRecord;
    });
    return found == records.end() ? nullptr : &*found;
}

bool Played() {
    const CinematicSaveData* record = Record();
    return record && record->CinematicAlreadyDone != 0;
}

// Updates the existing record where there is one and appends otherwise, so calling it twice still
// leaves a single record for this id.
void MarkPlayed() {
    if (CinematicSaveData* record = Record()) {
        record->CanDoneCinematic = 1;
        record->CinematicAlreadyDone = 1;
        return;
    }
    SaveData::current().CinematicsSavedData.push_back({PistachioWalkRecord, 1, 1});
}

// Its head bubble as a portrait holder: nothing of its own to draw, its first two children the
// bubble and the picture in it, shown together and hidden together.
void AddPortraitBubble(NPCController& turtle) {
    engine::Object& holder = turtle.GetObject().CreateChild("PortraitBubble");
    holder.transform.SetLocalPosition({0.0f, 1.25f, 0.0f});
    ActiveQuestIndicador& bubble = holder.AddComponent<ActiveQuestIndicador>();
    // Created before Picture because the holder finds its parts by child order: frame first,
    // picture second.
    engine::Object& frame = holder.CreateChild("Frame");
    engine::SpriteRenderer& back = frame.AddComponent<engine::SpriteRenderer>();
    back.sprite = art::Art("Bubble.Talk");
    back.sortingLayerName = "Foreground";
    engine::Object& shown = holder.CreateChild("Picture");
    shown.transform.SetLocalPosition({-0.31f, 0.5f, 0.0f});
    shown.transform.SetLocalScale({0.55f, 0.55f, 1.0f});
    engine::SpriteRenderer& picture = shown.AddComponent<engine::SpriteRenderer>();
    picture.sortingLayerName = "Foreground";
    picture.sortingOrder = 1;
    bubble.picture = engine::Ref<engine::SpriteRenderer>(&picture);
    frame.SetActive(false);
    shown.SetActive(false);
    turtle.EmotionsBubble = engine::Ref<ActiveQuestIndicador>(&bubble);
}

} // namespace

void AddPistachioWalk(engine::Scene& scene) {
    // Hanzo's picture framed on a stand, small enough to stand by.
    engine::Object& portrait = AddProp(scene, "HanzoPortrait", "Sign", PortraitAt, {0.8f, 0.3f});
    engine::Object& picture = portrait.CreateChild("Picture");
    picture.transform.SetLocalPosition({0.0f, 0.75f, 0.0f});
    picture.transform.SetLocalScale({0.4f, 0.4f, 1.0f});
    AddLook(picture, art::HanzoSelfie, 0.8f).sortingOrder = 1;
    const bool played = Played();
    NPCController& turtle = AddStoryWalker(scene, PistachioName, art::PistachioLook,
                                           played ? TurtleAtPortrait : TurtleFrom, TurtleSpeed);
    // Returning here leaves out the trigger and the cutscene, so a finished walk cannot start
    // again.
    if (played) {
        turtle.GetObject().SetActive(true);
        return;
    }

    AddPortraitBubble(turtle);
    engine::Object& root = scene.CreateObject("PistachioCutscene");
    // Kept inactive until the last line, so the cutscene component wakes with its paths, sprites,
    // listener and trigger already set.
    root.SetActive(false);
    PistachioCutscene& cutscene = root.AddComponent<PistachioCutscene>();
    cutscene.npcTurtle = engine::Ref<NPCController>(&turtle);
    Movement* walker = turtle.movement.Get();
    cutscene.pathTurtleArrive =
        engine::Ref<WayPoint>(&AddStoryPath(scene, "PathTurtleArrive", walker, {TurtleStop}));
    cutscene.pathTurtleToPortrait =
        engine::Ref<WayPoint>(&AddStoryPath(scene, "PathTurtleToPortrait", walker, {TurtleAtPortrait}));
    cutscene.pathZadArrive = engine::Ref<WayPoint>(&AddStoryPath(scene, "PathZadArrive", nullptr, {ZadStop}));
    cutscene.pathZadToPortrait =
        engine::Ref<WayPoint>(&AddStoryPath(scene, "PathZadToPortrait", nullptr, {ZadAtPortrait}));
    cutscene.sadExpression = art::Art("Emotion.Sad");
    cutscene.hanzoFace = art::Art(art::PortraitName(art::HanzoLook));
    // The record is written when the walk to the portrait begins, not when the hero enters the
    // area. A game left before that point still reads as not played, and the next build sets the
    // whole cutscene up again.
    cutscene.eventWhenGoToPortrait.AddListener([] {
        MarkPlayed();
        engine::Log::Info("Pistachio stays by Hanzo's portrait");
    });

    engine::Object& trigger = scene.CreateObject("PistachioTrigger");
    trigger.transform.SetPosition(TriggerAt);
    cutscene.triggerActivateCutscene = engine::Ref<engine::Object>(&trigger);
    // The area's callback holds a Ref and tests it on entry, so it does nothing if the cutscene is
    // gone by then.
    const engine::Ref<PistachioCutscene> cutsceneRef(&cutscene);
    AddHeroArea(trigger, "Zone", {}, {1.2f, 1.0f}, [cutsceneRef] {
        if (PistachioCutscene* scenePlayed = cutsceneRef.Get()) scenePlayed->StartCutscene();
    });
    root.SetActive(true);
}

} // namespace content
