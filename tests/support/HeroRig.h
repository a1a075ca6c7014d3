/*
 * Builds a complete hero and an input hub for tests, all sharing one game data object. The
 * constructor installs a fresh save record, assembles the hero while he is inactive, then
 * activates him and steps one frame so that the start calls run. The raw pointers refer to objects
 * owned by the world, so the rig must not be used after that world is gone.
 */
#pragma once
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/core/GameData.h"
#include "foundation/save/SaveData.h"
#include "items/bag/ItemsInventory.h"
#include "player/InputController.h"
#include "player/PlayerController.h"
#include "player/interaction/PlayerInteraction.h"
#include "player/movement/Movement.h"
#include "tests/support/TestWorld.h"
#include <memory>

// A hero as a scene builds him (controller, mover, interaction, body, animator with the parameters
// the content provides, a mirrored visual) plus the input hub, both registered in one registry.
struct HeroRig {
    std::shared_ptr<GameData> gameData = std::make_shared<GameData>();
    std::shared_ptr<ItemsInventory> bag = std::make_shared<ItemsInventory>();
    engine::Object* object = nullptr;
    engine::Object* visual = nullptr;
    PlayerController* hero = nullptr;
    Movement* movement = nullptr;
    PlayerInteraction* interaction = nullptr;
    engine::Animator* animator = nullptr;
    engine::Rigidbody2D* body = nullptr;
    engine::CircleCollider2D* collider = nullptr;
    InputController* input = nullptr;

    explicit HeroRig(TestWorld& world) {
        // The record is replaced before any component exists, so nothing here starts on data left
        // by an earlier test. The rig does not remove it again.
        SaveData::current(std::make_shared<SaveData>());
        SaveData::current().isMirrorOnBag = 1; // no mirror gift unless a test asks for it

        engine::Object& hub = world.CreateObject("InputHub");
        input = &hub.AddComponent<InputController>();
        // The same game data goes to the hub, the interaction and the hero; with separate ones
        // they would not find each other through it.
        input->gameData = gameData;

        object = &world.CreateObject("Zad");
        // Kept inactive while components are added and wired, so none becomes active with its
        // references still empty.
        object->SetActive(false);
        object->tag = "Player";
        // The visual is a child object, so mirroring it leaves the body and the collider on the
        // root as they are.
        visual = &object->CreateChild("Visual");
        body = &object->AddComponent<engine::Rigidbody2D>();
        collider = &object->AddComponent<engine::CircleCollider2D>();
        collider->radius = 0.3f;
        animator = &object->AddComponent<engine::Animator>();
        auto controller = std::make_shared<engine::AnimatorController>();
        // Names and types have to match what the hero's components set. Bool and Float parameters
        // keep their value until changed, while a Trigger is a one-time signal that a transition
        // uses up.
        controller->AddParameter("walking", engine::AnimatorParameterType::Bool);
        controller->AddParameter("walkSpeed", engine::AnimatorParameterType::Float);
        controller->AddParameter("facingUp", engine::AnimatorParameterType::Bool);
        controller->AddParameter("faceBack", engine::AnimatorParameterType::Trigger);
        controller->AddParameter("faceFront", engine::AnimatorParameterType::Trigger);
        controller->AddParameter("actionTriggered", engine::AnimatorParameterType::Trigger);
        controller->AddParameter("Shake", engine::AnimatorParameterType::Trigger);
        // A single state with no transitions added here: parameters can be set and read, but they
        // do not move the animator to another state.
        controller->AddState("Idle");
        animator->controller = controller;

        movement = &object->AddComponent<Movement>();
        movement->visualContainer = engine::Ref<engine::Object>(visual);
        movement->animator = engine::Ref<engine::Animator>(animator);
        movement->velocity = 4.0f;

        interaction = &object->AddComponent<PlayerInteraction>();
        interaction->animator = engine::Ref<engine::Animator>(animator);
        interaction->gameData = gameData;

        hero = &object->AddComponent<PlayerController>();
        hero->gameData = gameData;
        hero->inventory = bag;
        hero->animator = engine::Ref<engine::Animator>(animator);
        hero->collider = engine::Ref<engine::Collider2D>(collider);
        // Activation comes after the last reference is set, and the frame below must follow it,
        // since start calls run only on active objects.
        object->SetActive(true);
        world.StepFrames(1); // start calls: both register in the registry
    }
};
