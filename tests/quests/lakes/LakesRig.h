/*
 * Sets up the shared ground for the lakes tests: a new save record, a hub, a hero and a guide
 * whose in-person calls are written down. Other rigs derive from it and add their own objects with
 * Flag and AnimatorWith. The save record and the earthquake event are both static, so the rig
 * replaces the first and clears it at the end, while tests compare listener counts of the second
 * before and after a step.
 */
#pragma once
#include "activities/music/WindowMusicController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "quests/guide/CoronyaEventController.h"
#include "quests/guide/CoronyaEventsData.h"
#include "quests/guide/CoronyaMirrorController.h"
#include "tests/support/TestWorld.h"
#include <memory>
#include <string>
#include <vector>

// The hub with the guide's dispatcher (events "19" and "21" both in-person), a hero with a bag, and
// a record in play whose lakes are open or closed.
struct LakesRig {
    // Owns the objects behind the raw pointers below, which are valid for as long as the rig
    // lives.
    TestWorld world;
    GameController* hub = nullptr;
    PlayerController* hero = nullptr;
    CoronyaEventController* dispatcher = nullptr;
    std::vector<std::string> guideCalls;
    engine::Subscription guideToken;

    explicit LakesRig(bool lakesOpen) {
        // The record is in place before anything is spawned, so that components that read the
        // lakes flag while starting see the state asked for.
        SaveData::current(std::make_shared<SaveData>());
        SaveData::current().areLakesUnlocked = lakesOpen ? 1 : 0;
        SaveData::current().isMirrorOnBag = 1;
        hub = &world.Spawn<GameController>();
        hero = &world.Spawn<PlayerController>();
        engine::Object& guide = world.CreateObject("Guide");
        dispatcher = &guide.AddComponent<CoronyaEventController>();
        dispatcher->mirrorController = &guide.AddComponent<CoronyaMirrorController>();
        auto events = std::make_shared<CoronyaEventsData>();
        for (const char* id : {"19", "21"}) {
            CoronyaEventsData::Event event;
            event.eventIndex = id;
            events->Events.push_back(event);
        }
        dispatcher->coronyaEventsData = events;
        hub->coronyaEventController = dispatcher;
        // The callback captures `this`, so the rig must not be copied or moved. The token is the
        // last member and is therefore destroyed first, before the vector it fills.
        guideToken =
            dispatcher->IRLEventCalled.Subscribe([this](const std::string& id) { guideCalls.push_back(id); });
    }
    // This body runs before the members are destroyed, so the record is already dropped when the
    // world is taken down.
    ~LakesRig() { SaveData::current(nullptr); }

    engine::Object& Flag(const std::string& name, bool active) {
        engine::Object& object = world.CreateObject(name);
        object.SetActive(active);
        return object;
    }

    engine::Animator& AnimatorWith(const std::string& name) {
        engine::Object& object = world.CreateObject(name);
        engine::Animator& animator = object.AddComponent<engine::Animator>();
        auto states = std::make_shared<engine::AnimatorController>();
        // One parameter set serves both the cascade's and the rocks' animators. The names must
        // match those the code under test uses.
        states->AddParameter("Break", engine::AnimatorParameterType::Trigger);
        states->AddParameter("AlreadyExploded", engine::AnimatorParameterType::Bool);
        states->AddState("Idle");
        animator.controller = states;
        return animator;
    }

    // Counts listeners from everywhere, so compare two readings instead of expecting a fixed
    // number.
    static int EarthquakeListeners() { return WindowMusicController::EarthquakeEvent.ListenerCount(); }
    static void PlayEarthquake() { WindowMusicController::EarthquakeEvent.Invoke(); }
    bool HeroFree() const { return hero->currentPlayerActionsCalls.empty(); }
};
