/*
 * Builds a cage in code for the room tests, wires it into a CageItemPuzzles component and answers
 * whether it is down and open. The constructor creates the objects under one root in their
 * starting state and hands references to the component, with Group making the two tweens.
 * OpenCagedRoom puts such a cage into a new world with given save records. The struct keeps plain
 * pointers and owns none of these objects, so it is of use only while they exist.
 */
#pragma once
#include "engine/core/Object.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/tween/TweenGroup.h"
#include "foundation/tween/TweenSettings.h"
#include "foundation/tween/TweenUtilities.h"
#include "tests/tower/TowerRig.h"
#include "tower/rooms/CageItemPuzzles.h"
#include <memory>
#include <string>
#include <utility>

// A hanging cage as a room's scene sets it up: raised 3 units over its lowered place with its door
// shut, two highlight cameras off, the shadow clear and the reward's pick-up area on.
struct CageRig {
    static constexpr engine::Vector3 Raised{0.0f, 3.0f, 0.0f};
    static constexpr engine::Vector3 Lowered{0.0f, 0.0f, 0.0f};
    static constexpr engine::Vector3 DoorShut{0.0f, 0.0f, 0.0f};
    // Measured from the cage's body, since the door is its child: the door keeps its local zero
    // while the body travels, and opening adds 1.2 at whatever height the body is.
    static constexpr engine::Vector3 DoorOpen{0.0f, 1.2f, 0.0f};

    CageItemPuzzles* cage = nullptr;
    engine::Object* cageBody = nullptr;
    engine::Object* door = nullptr;
    engine::Object* highlight = nullptr;
    engine::Object* highlightItem = nullptr;
    engine::SpriteRenderer* shadow = nullptr;
    engine::CapsuleCollider2D* pickUpArea = nullptr;
    engine::SortingGroup* sorting = nullptr;

    explicit CageRig(TowerRig& rig) {
        engine::Object& root = rig.CreateObject("Cage");
        cage = &root.AddComponent<CageItemPuzzles>();
        cageBody = &root.CreateChild("CageBody");
        cageBody->transform.SetLocalPosition(Raised);
        sorting = &cageBody->AddComponent<engine::SortingGroup>();
        // The layer and the order 5 both differ from the Default and 0 that the sequence ends on,
        // so a test can see the change.
        sorting->sortingLayerName = "Foreground";
        sorting->sortingOrder = 5;
        door = &cageBody->CreateChild("CageDoor");
        cage->cageGoDownTween = Group(root, "GoDown", *cageBody, Raised, Lowered, 2.0f);
        cage->cageDoorTween = Group(root, "DoorOpen", *door, DoorShut, DoorOpen, 0.5f);
        cage->sortingGroupCage = engine::Ref<engine::SortingGroup>(sorting);
        highlight = &root.CreateChild("VCamHighlight");
        highlight->SetActive(false);
        highlightItem = &root.CreateChild("VCamHighlightItem");
        highlightItem->SetActive(false);
        cage->vCamHighlight = engine::Ref<engine::Object>(highlight);
        cage->vCamHighlightItem = engine::Ref<engine::Object>(highlightItem);
        shadow = &root.CreateChild("Shadow").AddComponent<engine::SpriteRenderer>();
        shadow->color.a = 0.0f;
        cage->shadowRenderer = engine::Ref<engine::SpriteRenderer>(shadow);
        pickUpArea = &root.CreateChild("Reward").AddComponent<engine::CapsuleCollider2D>();
        pickUpArea->isTrigger = true;
        cage->collider = engine::Ref<engine::CapsuleCollider2D>(pickUpArea);
        cage->gameData = rig.data;
    }

    static engine::Ref<TweenGroup> Group(engine::Object& root, const std::string& name,
                                         engine::Object& target, engine::Vector3 from, engine::Vector3 to,
                                         float seconds) {
        // The tween sits on the object it moves, while the group that refers to it gets an object
        // of its own under root. The component is handed the group, so the cage and its door can
        // be started separately.
        TweenUtilities& tween = target.AddComponent<TweenUtilities>();
        TweenSettings move;
        move.tweenType = TweenType::Position;
        move.initialValue = from;
        move.endValue = to;
        move.tweenDuration = seconds;
        tween.tweens.push_back(std::move(move));
        TweenGroup& group = root.CreateChild(name).AddComponent<TweenGroup>();
        group.tweeners.emplace_back(&tween);
        return engine::Ref<TweenGroup>(&group);
    }

    // Compares the squared distance with 1e-6, which allows about 0.001 units of rounding; the
    // raised cage is 3 units off and gives 9.
    bool IsDown() const { return (cageBody->transform.LocalPosition() - Lowered).SqrMagnitude() < 1e-6f; }
    bool IsDoorOpen() const { return (door->transform.LocalPosition() - DoorOpen).SqrMagnitude() < 1e-6f; }
};

// A caged room's frame made afresh for a case: the world, the tower rig holding the given records and
// the cage, with the build left open for the room's own objects.
inline void OpenCagedRoom(std::unique_ptr<TestWorld>& world, std::unique_ptr<TowerRig>& rig,
                          std::unique_ptr<CageRig>& cage, std::vector<TowerQuestSaveData> records,
                          float frameSeconds = 1.0f / 50.0f) {
    world = std::make_unique<TestWorld>(frameSeconds);
    rig = std::make_unique<TowerRig>(*world);
    // The records go in before the cage and the room's own objects are made, so a component that
    // reads the save as it starts finds them there.
    rig->Records() = std::move(records);
    world->runtime.BeginBuild(&world->TestScene());
    cage = std::make_unique<CageRig>(*rig);
}
