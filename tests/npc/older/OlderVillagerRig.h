/*
 * Builds a complete older villager for the tests and hands out references to its parts. The root
 * is created switched off, the components are added and wired to each other in the constructor,
 * and Activate sets it going. Between the two a test can still change fields or add objects.
 */
#pragma once
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "npc/older/BehavioursHandler.h"
#include "npc/older/NPCController.h"
#include "player/movement/Movement.h"
#include "tests/support/TestWorld.h"
#include <memory>
#include <string>

// Every parameter an older villager's code sets, on an animator with one idle state.
inline std::shared_ptr<engine::AnimatorController> OlderVillagerParameters() {
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const char* name :
         {"talking", "walking", "scare", "happy", "thinking", "sad", "worried", "determined", "Activity1",
          "Activity2", "Activity3", "Activity4", "Activity5", "specialActivity", "facingUp"})
        controller->AddParameter(name, engine::AnimatorParameterType::Bool);
    // These are fired once and not held, so they are triggers; tests read them with IsTriggerSet
    // instead of GetBool.
    for (const char* name : {"thanks", "faceBack", "faceFront"})
        controller->AddParameter(name, engine::AnimatorParameterType::Trigger);
    controller->AddParameter("walkSpeed", engine::AnimatorParameterType::Float);
    controller->AddState("Idle");
    return controller;
}

// An older villager as the pack builds one: a kinematic body walked by its mover, its picture on a
// child that carries the animator, the controller and, when asked, a schedule.
struct OlderVillagerRig {
    // Members are initialised in the order they are declared here, so root has to stay first and
    // graphics second: the components after them are added to those two objects.
    engine::Object& root;
    engine::Object& graphics;
    engine::Animator& animator;
    engine::SpriteRenderer& look;
    engine::BoxCollider2D& feet;
    Movement& mover;
    NPCController& npc;
    // Stays null when no schedule was passed; check it before use.
    BehavioursHandler* day = nullptr;

    OlderVillagerRig(TestWorld& world, const std::string& name, std::shared_ptr<Behaviours> schedule = {},
                     engine::Vector3 at = {})
        : root(Inactive(world, name, at)), graphics(root.CreateChild("Graphics")),
          animator(graphics.AddComponent<engine::Animator>()),
          look(graphics.AddComponent<engine::SpriteRenderer>()),
          feet(root.AddComponent<engine::BoxCollider2D>()), mover(root.AddComponent<Movement>()),
          npc(root.AddComponent<NPCController>()) {
        engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
        body.SetBodyType(engine::RigidbodyType2D::Kinematic);
        animator.controller = OlderVillagerParameters();
        mover.rigidbody2D = engine::Ref<engine::Rigidbody2D>(&body);
        mover.visualContainer = engine::Ref<engine::Object>(&graphics);
        mover.animator = engine::Ref<engine::Animator>(&animator);
        mover.velocity = 2.5f;
        npc.animator = engine::Ref<engine::Animator>(&animator);
        npc.movement = engine::Ref<Movement>(&mover);
        // Without a schedule there is no handler at all, which is the case of a villager that does
        // not walk to the hero. The pointer is tested before it is moved from and is empty
        // afterwards.
        if (schedule) {
            day = &root.AddComponent<BehavioursHandler>();
            day->behaviours = std::move(schedule);
            day->animator = engine::Ref<engine::Animator>(&animator);
            day->controller = engine::Ref<NPCController>(&npc);
            day->boxCollider = engine::Ref<engine::BoxCollider2D>(&feet);
        }
    }
    void Activate() { root.SetActive(true); }

private:
    // Static because it runs while root is being initialised, before the rig has members to use.
    // Switching the object off before any component is added keeps them from starting with their
    // references unset.
    static engine::Object& Inactive(TestWorld& world, const std::string& name, engine::Vector3 at) {
        engine::Object& object = world.CreateObject(name);
        object.SetActive(false);
        object.transform.SetPosition(at);
        return object;
    }
};
