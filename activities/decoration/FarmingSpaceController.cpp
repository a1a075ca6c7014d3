/*
 * Switches the hero's farming tools and editor mode as he crosses the area's trigger. OnStart
 * connects the listener's enter and exit events to OnAreaEnter and OnAreaExit, which undo each
 * other. Colliders without a HeroBody are ignored.
 */
#include "activities/decoration/FarmingSpaceController.h"
#include "activities/decoration/Grid.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/util/CollisionListener.h"
#include <string>

void FarmingSpaceController::OnStart() {
    CollisionListener* listener = ColitionListener.Get();
    if (!listener) return;
    entered = listener->TriggerEnter.Subscribe([this](engine::Collider2D& other) { OnAreaEnter(other); });
    left = listener->TriggerExit.Subscribe([this](engine::Collider2D& other) { OnAreaExit(other); });
    // Made a trigger last, when both handlers are already connected.
    listener->SetAsTrigger(true);
}

void FarmingSpaceController::OnAreaEnter(engine::Collider2D& other) {
    HeroBody* hero = HeroBody::On(other.GetObject());
    if (!hero) return;
    hero->SetInEditorArea(true);
    // The area and its grid are handed over before editor mode starts, and OnAreaExit takes them
    // back after it ends, so the grid stays assigned across both calls.
    hero->SetCurrentGrid(FramGrid.Get());
    hero->EnableShovel();
    hero->EnableWaterind();
    hero->ActivateEditorMode();
    // Read after editor mode starts, so squares drawn by that call are counted.
    const Grid* grid = FramGrid.Get();
    engine::Log::Info("Editor mode on in the farm area: " +
                          (grid ? std::to_string(grid->createdScares.size()) : std::string("no")) +
                          " squares",
                      &GetObject());
}

void FarmingSpaceController::OnAreaExit(engine::Collider2D& other) {
    HeroBody* hero = HeroBody::On(other.GetObject());
    if (!hero) return;
    hero->DeActivateEditorMode();
    hero->DisableShovel();
    hero->DisableWatering();
    hero->HideFarmingBubbles();
    hero->SetInEditorArea(false);
    hero->SetCurrentGrid(nullptr);
    engine::Log::Info("Editor mode off: Zad left the farm area", &GetObject());
}
