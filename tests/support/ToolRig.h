#pragma once
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "foundation/core/GameController.h"
#include "tests/support/HeroRig.h"
#include "tests/support/TestWorld.h"
#include <initializer_list>

// The hero of HeroRig with what the hand tools touch: the tools' animator parameters, a right hand
// and a centre, the hint bubble and the close-up camera.
struct ToolRig : HeroRig {
    engine::Object* rightHand = nullptr;
    engine::Object* centre = nullptr;
    engine::Object* hint = nullptr;
    engine::Object* closeUp = nullptr;

    explicit ToolRig(TestWorld& world) : HeroRig(world) {
        using Type = engine::AnimatorParameterType;
        for (const char* trigger : {"ShovelTrigger", "ShovelAction", "ShovelEndTrigger", "ShovelFill",
                                    "PlantingSeeds", "WaterPlants", "PlayUkulele", "PlayBongos",
                                    "PlayMelodica", "PlayFlute", "PlaySax", "StopPlayingInstrument"})
            animator->controller->AddParameter(trigger, Type::Trigger);
        animator->controller->AddParameter("pushing", Type::Bool);
        animator->controller->AddParameter("TryToPush", Type::Bool);
        animator->controller->AddParameter("pushState", Type::Float);
        animator->Rebind();
        rightHand = &object->CreateChild("RightHand");
        rightHand->transform.SetLocalPosition({0.3f, 0.2f, 0.0f});
        centre = &object->CreateChild("Centre");
        centre->transform.SetLocalPosition({0.0f, 0.5f, 0.0f});
        hint = &object->CreateChild("Hint");
        hint->SetActive(false);
        closeUp = &object->CreateChild("CloseUp");
        closeUp->SetActive(false);
        hero->rightHand = &rightHand->transform;
        hero->center = &centre->transform;
        hero->HintObject = engine::Ref<engine::Object>(hint);
        hero->interactionCamera = engine::Ref<engine::Object>(closeUp);
    }

    // The hub the tools report to, on the rig's registry and input.
    static GameController& SpawnHub(TestWorld& world, ToolRig& rig) {
        GameController& hub = world.Spawn<GameController>();
        hub.gameData = rig.gameData;
        hub.inputController = engine::Ref<InputController>(rig.input);
        return hub;
    }
    // The main camera the tools aim through, at `at`.
    static engine::Object& AddMainCamera(TestWorld& world, engine::Vector3 at) {
        engine::Object& view = world.CreateObject("MainCamera");
        view.tag = "MainCamera";
        view.transform.SetPosition(at);
        view.AddComponent<engine::Camera>();
        return view;
    }
};
