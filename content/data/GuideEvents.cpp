/*
 * Builds the guide's story data and the objects that play it under the hub. One event table,
 * cached in the resource store, is shared by the dispatcher, the in-person controller and the
 * mirror controller. AddGuide creates the guide first, because both walking paths drive her
 * Movement, then the controllers, and finally links them to the dispatcher and the dispatcher to
 * the hub. The guide and the mirror's bubble both start switched off.
 */
#include "content/data/GuideEvents.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/GuideArt.h"
#include "content/art/InterfaceArt.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/VillagerBubbles.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameController.h"
#include "npc/older/ActiveQuestIndicador.h"
#include "npc/older/NPCController.h"
#include "player/movement/FacingParameter.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "quests/guide/CoronyaEventController.h"
#include "quests/guide/CoronyaEventsData.h"
#include "quests/guide/CoronyaIRLController.h"
#include "quests/guide/CoronyaMirrorController.h"
#include "quests/guide/MarkMapEvent.h"
#include "world/scenery/DepthSort.h"
#include <string>
#include <vector>

namespace content {

namespace {

using Type = CoronyaEventsData::MessageEventType;

constexpr float GuideSpeed = 3.0f;
constexpr float BubbleUp = 1.5f;
constexpr float BubbleAside = 0.7f;

CoronyaEventsData::Dialog Line(const char* bubble, const std::string& key) {
    return {art::Art(bubble), art::Art(art::PortraitName(art::GuideName)), art::GuideName, key};
}

// One event: its lines in person ("<id>_IRL_<n>") and in the mirror ("<id>_Mirror_<n>").
CoronyaEventsData::Event MakeEvent(const std::string& id, Type type, int irlLines, int mirrorLines,
                                   const std::string& next) {
    CoronyaEventsData::Event event;
    event.eventIndex = id;
    event.eventType = type;
    const char* pictures[] = {"Emotion.Happy", "Talk.Sun", "Item.Mirror"};
    // Counted from 1 because the number is part of the text key: event "10" with three lines asks
    // for "Coronya_10_IRL_1" to "Coronya_10_IRL_3". The pictures repeat after three, so a fourth
    // line would show the first again. A count of 0 leaves the list empty.
    for (int i = 1; i <= irlLines; ++i)
        event.IRLDialogs.push_back(
            Line(pictures[(i - 1) % 3], "Coronya_" + id + "_IRL_" + std::to_string(i)));
    for (int i = 1; i <= mirrorLines; ++i)
        event.MirrorDialogs.push_back(Line("Item.Mirror", "Coronya_" + id + "_Mirror_" + std::to_string(i)));
    event.nextIndex = next;
    return event;
}

std::shared_ptr<CoronyaEventsData> MakeGuideEvents() {
    auto data = std::make_shared<CoronyaEventsData>();
    data->name = "CoronyaEventsData";
    // Each event names its follower by id: 00, 10, 19, 21, and the last names none. When adding
    // one, change the next id of the event before it too, or nothing in the table leads to it.
    // Event 19 has no lines in person, only one in the mirror.
    data->Events = {
        MakeEvent("00", Type::Mirror, 2, 1, "10"),
        MakeEvent("10", Type::IRL, 3, 2, "19"),
        MakeEvent("19", Type::Mirror, 0, 1, "21"),
        MakeEvent("21", Type::IRL, 2, 1, ""),
    };
    return data;
}

// Builds the guide with her body on the root and her looks on a child, and hands her controller
// back through the reference parameter, which AddGuide needs to reach her Movement.
engine::Object& AddCoronya(engine::Object& hubObject, NPCController*& controller) {
    engine::Object& guide = hubObject.CreateChild(art::GuideName);
    // Switched off before anything is added, and still off when this returns, so she is not seen
    // until something activates her.
    guide.SetActive(false);
    engine::Rigidbody2D& body = guide.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    engine::BoxCollider2D& feet = guide.AddComponent<engine::BoxCollider2D>();
    feet.size = {0.6f, 0.3f};
    feet.isTrigger = true; // she walks up to Zad, never into him
    // The object's origin is the body's centre, so the box is lowered by the centre's height above
    // the feet, then raised by 0.15, half its own height. Its lower edge thus sits level with the
    // feet; change the box's height and the 0.15 must follow.
    feet.offset = {0.0f, -static_cast<float>(art::BodyCentreAboveFeet) / art::PixelsPerUnit + 0.15f};

    engine::Object& graphics = guide.CreateChild("Graphics");
    engine::Animator& animator = graphics.AddComponent<engine::Animator>();
    engine::ResourceStore& store = engine::Resources::Store();
    const std::string statesPath = std::string("Animation/Older.") + art::GuideName;
    // The animator controller is built once and kept in the store under this path; later calls
    // load the same shared one.
    std::shared_ptr<engine::AnimatorController> states = store.Load<engine::AnimatorController>(statesPath);
    if (!states) {
        states = BuildOlderVillagerAnimator(art::GuideName);
        store.Add(statesPath, states);
    }
    animator.controller = states;
    engine::SpriteRenderer& look = graphics.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art(art::FrameName(art::GuideName, "Idle", art::Facing::Down, 0));
    animator.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&look);
    graphics.AddComponent<engine::SortingGroup>();
    // The same distance from centre to feet as the collider uses, in world units, so depth is
    // sorted by where she stands.
    graphics.AddComponent<DepthSort>().footOffset =
        static_cast<float>(art::BodyCentreAboveFeet) / art::PixelsPerUnit;

    Movement& mover = guide.AddComponent<Movement>();
    mover.rigidbody2D = engine::Ref<engine::Rigidbody2D>(&body);
    // The body moves the root, while the graphics child is handed over separately as the visual
    // part. Movement, FacingParameter and NPCController all get this same animator, so they act on
    // one set of animation states.
    mover.visualContainer = engine::Ref<engine::Object>(&graphics);
    mover.animator = engine::Ref<engine::Animator>(&animator);
    mover.velocity = GuideSpeed;
    FacingParameter& facing = guide.AddComponent<FacingParameter>();
    facing.movement = engine::Ref<Movement>(&mover);
    facing.animator = engine::Ref<engine::Animator>(&animator);

    engine::Object& bubbles = guide.CreateChild("Bubbles");
    ActiveQuestIndicador& feelings = AddFeelingsBubble(bubbles);
    NPCController& npc = guide.AddComponent<NPCController>();
    npc.npcName = art::GuideName;
    npc.animator = engine::Ref<engine::Animator>(&animator);
    npc.movement = engine::Ref<Movement>(&mover);
    npc.EmotionsBubble = engine::Ref<ActiveQuestIndicador>(&feelings);
    // Her walking is laid out by the entering and exit paths instead.
    npc.MoveToPlayerOnInteraction = false;
    controller = &npc;
    return guide;
}

// Creates a path whose points are children of it, with positions local to the path. Moving the
// common parent therefore carries every path along with its shape unchanged. The points are
// visited through the waypoints list, filled in the order given.
WayPoint& AddPath(engine::Object& paths, const char* name, std::vector<engine::Vector3> points,
                  Movement& mover) {
    engine::Object& path = paths.CreateChild(name);
    WayPoint& walker = path.AddComponent<WayPoint>();
    walker.target = engine::Ref<Movement>(&mover);
    walker.ratio = 0.15f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        engine::Object& point = path.CreateChild(std::string(name) + "Point" + std::to_string(i));
        point.transform.SetLocalPosition(points[i]);
        walker.waypoints.emplace_back(&point);
    }
    return walker;
}

// The mirror's bubble: beside the hero's head, its picture over it.
CoronyaMirrorController& AddMirror(engine::Object& hubObject,
                                   const std::shared_ptr<CoronyaEventsData>& data) {
    engine::Object& holder = hubObject.CreateChild("CoronyaMirror");
    CoronyaMirrorController& mirror = holder.AddComponent<CoronyaMirrorController>();
    mirror.coronyaEventsData = data;
    engine::Object& bubble = holder.CreateChild("MirrorBubble");
    engine::Object& back = bubble.CreateChild("MirrorBubbleBack");
    back.transform.SetLocalPosition({BubbleAside, BubbleUp, 0.0f});
    engine::SpriteRenderer& backLook = back.AddComponent<engine::SpriteRenderer>();
    backLook.sprite = art::Art("Bubble.Talk");
    backLook.sortingLayerName = "Foreground";
    engine::Object& picture = back.CreateChild("MirrorBubblePicture");
    // Relative to the bubble's back, not to the hero: with the back at (0.7, 1.5) the picture ends
    // up at (0.4, 2.0) from the holder. It gets no sprite here, only a renderer that the mirror
    // controller is given below.
    picture.transform.SetLocalPosition({-0.3f, 0.5f, 0.0f});
    engine::SpriteRenderer& pictureLook = picture.AddComponent<engine::SpriteRenderer>();
    pictureLook.sortingLayerName = "Foreground";
    pictureLook.sortingOrder = 1;
    // Only the bubble is switched off. The controller sits on the holder above it, which stays on,
    // and keeps a reference through which the bubble can be shown.
    bubble.SetActive(false);
    mirror.dialogBubbleObject = engine::Ref<engine::Object>(&bubble);
    mirror.dialogImage = engine::Ref<engine::SpriteRenderer>(&pictureLook);
    return mirror;
}

} // namespace

// Returns the one shared table, making and storing it on the first call. Later callers get the
// same object, so a change made through one holder is seen by all.
std::shared_ptr<CoronyaEventsData> GuideEvents() {
    engine::ResourceStore& store = engine::Resources::Store();
    std::shared_ptr<CoronyaEventsData> data = store.Load<CoronyaEventsData>(GuideEventsPath);
    if (!data) {
        data = MakeGuideEvents();
        store.Add(GuideEventsPath, data);
    }
    return data;
}

void AddGuide(engine::Object& hubObject, GameController& hub) {
    const std::shared_ptr<CoronyaEventsData> data = GuideEvents();
    engine::Object& root = hubObject.CreateChild("CoronyaEvents");
    CoronyaEventController& dispatcher = root.AddComponent<CoronyaEventController>();
    dispatcher.coronyaEventsData = data;

    NPCController* coronya = nullptr;
    AddCoronya(hubObject, coronya);
    // AddCoronya has set both the controller and its movement reference by now, so neither is null
    // here.
    Movement& mover = *coronya->movement.Get();
    // Laid out around the hero when she comes: in from his right, and off down the same way.
    engine::Object& paths = hubObject.CreateChild("CoronyaPaths");
    // Offsets from the paths' parent: she comes from 7 units to the right and stops 1.4 short of
    // the centre, while the exit leads from 4 out to 8.
    WayPoint& entering = AddPath(paths, "CoronyaEntering", {{7.0f, -0.6f, 0.0f}, {1.4f, -0.9f, 0.0f}}, mover);
    WayPoint& exit = AddPath(paths, "CoronyaExit", {{4.0f, -1.2f, 0.0f}, {8.0f, -1.4f, 0.0f}}, mover);

    CoronyaIRLController& irl = root.CreateChild("CoronyaInPerson").AddComponent<CoronyaIRLController>();
    irl.coronyaEventsData = data;
    irl.coronyaNPCController = engine::Ref<NPCController>(coronya);
    irl.pathsParentTransform = engine::Ref<engine::Object>(&paths);
    irl.enteringPath = engine::Ref<WayPoint>(&entering);
    irl.exitPath = engine::Ref<WayPoint>(&exit);
    // Parks the paths at the out-of-level position that the controller itself holds, which is why
    // this waits until irl exists. The points are local, so they move along.
    paths.transform.SetPosition({irl.pathParentOutLevelPosition.x, irl.pathParentOutLevelPosition.y, 0.0f});

    CoronyaMirrorController& mirror = AddMirror(hubObject, data);
    dispatcher.irlController = engine::Ref<CoronyaIRLController>(&irl);
    dispatcher.mirrorController = engine::Ref<CoronyaMirrorController>(&mirror);
    // The hub gets only the dispatcher; the in-person and mirror controllers are reached through
    // it.
    hub.coronyaEventController = engine::Ref<CoronyaEventController>(&dispatcher);

    MarkMapEvent& marks = root.AddComponent<MarkMapEvent>();
    marks.coronyaEventIndexMarkers1 = "08";
    marks.coronyaEventIndexMarkers2 = "16";
}

} // namespace content
