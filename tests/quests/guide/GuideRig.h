/*
 * Builds a working guide in a test world and offers helpers to feed her events, press the talk
 * button and look at the result. The dispatcher and both presenters are given one event table,
 * which starts empty: a test fills it with events from Make, lets the dispatcher run them, and
 * moves time on with Press or AnswerFor. Ids of finished in-person messages collect in `ended`,
 * while Held, Free and GuideShown read the state of the hero and of Coronya.
 */
#pragma once
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include "quests/guide/CoronyaEventController.h"
#include "quests/guide/CoronyaEventsData.h"
#include "quests/guide/CoronyaIRLController.h"
#include "quests/guide/CoronyaMirrorController.h"
#include "tests/support/HeroRig.h"
#include "tests/support/TestWorld.h"
#include <memory>
#include <string>
#include <vector>

// The hub's guide as the persistent scene has her: the dispatcher with both presenters, Coronya
// herself (parked and hidden) and her two paths laid out around the hero, over a hero with a mover.
struct GuideRig {
    using Event = CoronyaEventsData::Event;
    using Type = CoronyaEventsData::MessageEventType;

    // Declared first because heroRig and inject are built from it. Members die in reverse order,
    // so the world also outlives both of them and the subscription below.
    TestWorld world;
    HeroRig heroRig{world};
    GameController* hub = nullptr;
    // The same table object goes to the dispatcher and both presenters, so an entry added here
    // after construction is there for all three.
    std::shared_ptr<CoronyaEventsData> events = std::make_shared<CoronyaEventsData>();
    CoronyaEventController* dispatcher = nullptr;
    CoronyaIRLController* irl = nullptr;
    CoronyaMirrorController* mirror = nullptr;
    NPCController* coronya = nullptr;
    engine::Animator* coronyaAnimator = nullptr;
    engine::Object* paths = nullptr;
    engine::Object* bubble = nullptr;
    engine::SpriteRenderer* bubbleImage = nullptr;
    engine::InputInjector inject{world.runtime};
    std::vector<std::string> ended; // OnMessageEnded, in order
    // Declared after `ended`, so the token is destroyed before the vector its callback writes to.
    engine::Subscription endedToken;

    // References are all wired before the single frame at the end, so that no component meets its
    // first frame half set up. The callback subscribed here captures `this`, so a rig must stay
    // where it was built and not be copied or moved.
    GuideRig() {
        hub = &world.Spawn<GameController>();
        engine::Object& guideRoot = world.CreateObject("Guide");
        dispatcher = &guideRoot.AddComponent<CoronyaEventController>();
        dispatcher->coronyaEventsData = events;

        engine::Object& guide = world.CreateObject("Coronya");
        // Hidden before her components are added, so she is still parked when the rig is ready and
        // GuideShown starts out false.
        guide.SetActive(false);
        // A kinematic body is not pulled by gravity, so she stays where her mover puts her.
        guide.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        Movement& mover = guide.AddComponent<Movement>();
        mover.velocity = 4.0f;
        coronyaAnimator = &guide.AddComponent<engine::Animator>();
        // The controller declares the two flags under NPCController's own names, so that setting
        // them finds a parameter. One state is enough, as no clip is looked at.
        auto states = std::make_shared<engine::AnimatorController>();
        states->AddParameter(NPCController::Talking, engine::AnimatorParameterType::Bool);
        states->AddParameter(NPCController::Walking, engine::AnimatorParameterType::Bool);
        states->AddState("Idle");
        coronyaAnimator->controller = states;
        coronya = &guide.AddComponent<NPCController>();
        coronya->npcName = "Coronya";
        coronya->animator = engine::Ref<engine::Animator>(coronyaAnimator);
        coronya->movement = engine::Ref<Movement>(&mover);

        paths = &world.CreateObject("CoronyaPaths");
        // She comes in from x = -4 and stops at x = -1, just left of the origin; the exit path has
        // one point, back at x = -4.
        WayPoint& entering = AddPath(*paths, "Entering", {{-4.0f, 0.0f}, {-1.0f, 0.0f}}, mover);
        WayPoint& exit = AddPath(*paths, "Exit", {{-4.0f, 0.0f}}, mover);

        // The presenters hang under "Guide" and not under Coronya, so hiding her does not switch
        // them off.
        engine::Object& irlObject = guideRoot.CreateChild("InPerson");
        irl = &irlObject.AddComponent<CoronyaIRLController>();
        irl->coronyaEventsData = events;
        irl->coronyaNPCController = engine::Ref<NPCController>(coronya);
        irl->pathsParentTransform = engine::Ref<engine::Object>(paths);
        irl->enteringPath = engine::Ref<WayPoint>(&entering);
        irl->exitPath = engine::Ref<WayPoint>(&exit);

        engine::Object& mirrorObject = guideRoot.CreateChild("Mirror");
        mirror = &mirrorObject.AddComponent<CoronyaMirrorController>();
        mirror->coronyaEventsData = events;
        bubble = &mirrorObject.CreateChild("Bubble");
        bubbleImage = &bubble->CreateChild("Picture").AddComponent<engine::SpriteRenderer>();
        bubbleImage->GetTransform().SetLocalScale({0.8f, 0.8f, 0.8f});
        bubble->SetActive(false);
        mirror->dialogBubbleObject = engine::Ref<engine::Object>(bubble);
        mirror->dialogImage = engine::Ref<engine::SpriteRenderer>(bubbleImage);

        dispatcher->mirrorController = engine::Ref<CoronyaMirrorController>(mirror);
        dispatcher->irlController = engine::Ref<CoronyaIRLController>(irl);
        hub->coronyaEventController = engine::Ref<CoronyaEventController>(dispatcher);
        endedToken = irl->OnMessageEnded.Subscribe([this](const std::string& id) { ended.push_back(id); });
        world.StepFrames(1);
    }

    // Makes a child of `parent` with a walker that drives `mover` through the points in the order
    // given. For "Entering" with two points the children are "Entering0" and "Entering1". An empty
    // list gives a walker without waypoints.
    static WayPoint& AddPath(engine::Object& parent, const std::string& name,
                             std::vector<engine::Vector2> points, Movement& mover) {
        engine::Object& path = parent.CreateChild(name);
        WayPoint& walker = path.AddComponent<WayPoint>();
        walker.target = engine::Ref<Movement>(&mover);
        walker.ratio = 0.2f;
        for (std::size_t i = 0; i < points.size(); ++i) {
            engine::Object& point = path.CreateChild(name + std::to_string(i));
            // Local positions, so the points follow the path object if it is moved.
            point.transform.SetLocalPosition({points[i].x, points[i].y, 0.0f});
            walker.waypoints.emplace_back(&point);
        }
        return walker;
    }

    static CoronyaEventsData::Dialog Line(const std::string& key) {
        return {nullptr, nullptr, "Coronya", key};
    }

    // Builds an event without adding it to the table; the caller does that. Line keys are numbered
    // from zero: Make("05", type, 2, 1) gives "05_irl0" and "05_irl1" in person and "05_mirror0"
    // in the mirror. A count of zero leaves that list empty.
    static Event Make(const std::string& id, Type type, int irlLines, int mirrorLines,
                      const std::string& next = "") {
        Event event;
        event.eventIndex = id;
        event.eventType = type;
        for (int i = 0; i < irlLines; ++i)
            event.IRLDialogs.push_back(Line(id + "_irl" + std::to_string(i)));
        for (int i = 0; i < mirrorLines; ++i)
            event.MirrorDialogs.push_back(Line(id + "_mirror" + std::to_string(i)));
        event.nextIndex = next;
        return event;
    }

    PlayerController& Hero() const { return *heroRig.hero; }
    bool Held(const char* key) const { return heroRig.hero->IsHeld(key); }
    // True when nothing at all holds the hero, whereas Held asks about a single key.
    bool Free() const { return heroRig.hero->currentPlayerActionsCalls.empty(); }
    bool GuideShown() const { return coronya->GetObject().ActiveSelf(); }

    // One press of the talk button, and a short while for the line to close.
    void Press() {
        // The key stays down for one whole frame, so that the press is seen before the release.
        inject.PressKey(engine::Key::Space);
        world.StepFrames(1);
        inject.ReleaseKey(engine::Key::Space);
        world.StepSeconds(0.05f);
    }
    // Presses every half second for as long as asked, answering whatever line shows.
    void AnswerFor(float seconds) {
        // The number of presses is rounded up: 2.0 gives four, 1.2 gives three (t = 0, 0.5 and
        // 1.0), and zero gives none. The wait comes before the press, so the first one falls 0.45
        // s in.
        for (float t = 0.0f; t < seconds; t += 0.5f) {
            world.StepSeconds(0.45f);
            Press();
        }
    }
};
