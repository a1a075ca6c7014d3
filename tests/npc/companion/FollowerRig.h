/*
 * Shared ground for the companion tests: a new save, a hero, the hub and, on request, a follower
 * with three puppets on a walkable floor. The constructor makes everything but the follower, so a
 * test can prepare the save, with SaveOut for example, and then call Build. The pointers follower
 * and agent stay null until Build has run, and the helpers that read puppets depend on it.
 */
#pragma once
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "npc/companion/NPCFollower.h"
#include "player/PlayerController.h"
#include "player/movement/Movement.h"
#include "tests/support/TestWorld.h"
#include <memory>
#include <string>

// A hero, the hub and a companion with three puppets, all persistent, over a scene with a floor.
struct FollowerRig {
    static constexpr int PuppetCount = 3;

    explicit FollowerRig(bool floor = true) {
        // The current save is shared by the whole program, so each rig replaces it and no test
        // sees the records of another.
        SaveData::current(std::make_shared<SaveData>());
        if (floor) AddFloor(world.TestScene());
        engine::Object& heroObject = world.CreateObject("Zad");
        heroObject.tag = "Player";
        // The hero is switched on only after its movement is attached, so PlayerController never
        // starts without it.
        heroObject.SetActive(false);
        mover = &heroObject.AddComponent<Movement>();
        hero = &heroObject.AddComponent<PlayerController>();
        hero->movement = engine::Ref<Movement>(mover);
        heroObject.SetActive(true);
    }

    static void AddFloor(engine::Scene& scene) {
        scene.CreateObject("Floor").AddComponent<engine::NavMeshSurface>().AddRectangle({0.0f, 0.0f},
                                                                                        {60.0f, 60.0f});
    }

    // The save names companion `id` out and following, as a choice at the camp leaves it.
    static void SaveOut(int id) {
        // Replaces the whole list and marks one record: SaveOut(1) leaves 0, 1, 0 in isFollowing.
        // An id outside 0 to 2 would mark no record but would still be written as the active
        // companion.
        SaveData& save = SaveData::current();
        save.CompanionSaveData = {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}};
        for (CompanionSaveData& record : save.CompanionSaveData)
            record.isFollowing = record.id == id;
        save.currentActiveCompanionID = id;
        save.isCompanionFollowingPlayer = 1;
    }

    NPCFollower& Build(engine::Vector3 at = {}) {
        engine::Object& root = world.CreateObject("NPCFollower");
        // Switched off while it is put together, so the follower starts with its agent, its
        // puppets and the shadow in place, and reads the save as it stands at the end of Build.
        root.SetActive(false);
        root.transform.SetPosition(at);
        agent = &root.AddComponent<engine::NavMeshAgent>();
        agent->speed = 4.0f;
        // One controller serves all three puppets. Its parameter "walking" is the one that
        // Walking() reads back.
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddParameter("walking", engine::AnimatorParameterType::Bool);
        controller->AddParameter("thanks", engine::AnimatorParameterType::Trigger);
        controller->AddState("Idle");
        follower = &root.AddComponent<NPCFollower>();
        follower->agent = engine::Ref<engine::NavMeshAgent>(agent);
        for (int i = 0; i < PuppetCount; ++i) {
            engine::Object& puppet = root.CreateChild("Puppet" + std::to_string(i));
            engine::Animator& look = puppet.AddComponent<engine::Animator>();
            look.controller = controller;
            // The order of creation makes the place in this list the companion's id, which
            // PuppetShown relies on.
            follower->puppets.push_back(engine::Ref<engine::Animator>(&look));
        }
        engine::Object& shadow = root.CreateChild("Shadow");
        follower->objToDisable.push_back(engine::Ref<engine::Object>(&shadow));
        root.SetActive(true);
        return *follower;
    }

    void LoadScene(const std::string& name, bool floor = true) {
        // A name is registered once, so the floor chosen in the first call for it also holds for
        // later loads. The flag is captured by value because the builder runs after this call has
        // moved on.
        if (!world.runtime.Scenes().Exists(name))
            world.runtime.Scenes().RegisterScene(name, [floor](engine::Scene& scene) {
                if (floor) AddFloor(scene);
            });
        world.StepFrames(1); // whatever was just built has started and listens for loads
        world.runtime.Scenes().LoadScene(name);
        world.StepFrames(1);
    }

    bool PuppetShown(int id) const {
        return follower->puppets[static_cast<std::size_t>(id)]->GetObject().ActiveSelf();
    }
    // False as well when there is no current puppet, so a false result alone does not prove that a
    // companion is standing still.
    bool Walking() const {
        return follower->GetCurrentPuppet() && follower->GetCurrentPuppet()->GetBool("walking");
    }

    // Must stay above the hub, whose initialiser spawns it in this world.
    TestWorld world{0.02f};
    GameController& hub = world.Spawn<GameController>();
    Movement* mover = nullptr;
    PlayerController* hero = nullptr;
    NPCFollower* follower = nullptr;
    engine::NavMeshAgent* agent = nullptr;
};
