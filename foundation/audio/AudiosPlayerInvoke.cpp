/*
 * Tracks the floor under the hero in currentFloorType and plays the matching footstep when the
 * PlayStepsCement handler runs. Trigger callbacks set the floor by the tag of the area. Scene
 * loads also reset it to concrete on the tower, through a subscription made shortly after start.
 */
#include "foundation/audio/AudiosPlayerInvoke.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/audio/Audios.h"
#include "foundation/core/SceneController.h"
#include "foundation/faces/HubWorld.h"

namespace {

// The floor set while touching an area with this tag, and the one set on leaving it.
struct FloorArea {
    std::string_view tag;
    AudiosPlayerInvoke::FloorType inside;
    AudiosPlayerInvoke::FloorType leaving;
};

using Floor = AudiosPlayerInvoke::FloorType;
// Most areas fall back to concrete on leaving. The shore differs: leaving Water or WetSand sets
// WetSand, so steps out of the water still sound wet.
constexpr FloorArea FloorAreas[] = {
    {"Grass", Floor::Grass, Floor::Concrete},       {"Wood", Floor::Wood, Floor::Concrete},
    {"Concrete", Floor::Concrete, Floor::Concrete}, {"Dirt", Floor::Dirt, Floor::Concrete},
    {"Sand", Floor::Sand, Floor::Concrete},         {"WetSand", Floor::WetSand, Floor::WetSand},
    {"Water", Floor::Water, Floor::WetSand},
};

// Null for a tag outside the table, which lets other triggers pass without changing the floor.
const FloorArea* FindArea(std::string_view tag) {
    for (const FloorArea& area : FloorAreas)
        if (area.tag == tag) return &area;
    return nullptr;
}

} // namespace

const char* AudiosPlayerInvoke::StepSound(FloorType floor) {
    switch (floor) {
    case FloorType::Grass:
        return Audios::LV_00_ZAD_FS_GRASS_01;
    case FloorType::Concrete:
        return Audios::LV_00_ZAD_FS_CONCRETE_01;
    case FloorType::Wood:
        return Audios::LV_00_ZAD_FS_WOOD_01;
    case FloorType::Dirt:
        return Audios::LV_00_ZAD_FS_DIRT_01;
    case FloorType::Sand:
        return Audios::LV_02_ZAD_FS_SAND_01;
    case FloorType::WetSand:
        return Audios::LV_02_ZAD_FS_SAND_WATER_01;
    case FloorType::Water:
        return Audios::LV_03_ZAD_FS_WATER_01;
    }
    // Reached only by a value outside the enumerators, since the switch handles each of them.
    return Audios::LV_00_ZAD_FS_CONCRETE_01;
}

void AudiosPlayerInvoke::OnCreate() {
    RegisterHandler("PlayStepsCement", [this] { PlayStepsCement(); });
}

void AudiosPlayerInvoke::OnStart() {
    StartRoutine(ListenToSceneLoads());
}

engine::Routine AudiosPlayerInvoke::ListenToSceneLoads() {
    // The hub is looked up after this wait, and scene loads before the subscription below do not
    // reset the floor.
    co_await engine::WaitForSeconds{ListenDelay};
    HubWorld* hub = HubWorld::Current();
    SceneController* scenes = hub ? hub->GetSceneController() : nullptr;
    if (!scenes) {
        engine::Log::Warning("AudiosPlayerInvoke on " + GetObject().name +
                                 " found no scene controller; tower floors keep the last floor sound.",
                             &GetObject());
        co_return;
    }
    // The subscription must be kept in the member, because its lifetime bounds how long the
    // callback, which captures this, can be called.
    sceneLoaded = scenes->SceneLoaded.Subscribe([this] { AssignStepsOnTower(); });
}

void AudiosPlayerInvoke::AssignStepsOnTower() {
    // A load that arrives while the object is inactive is skipped and the floor stays as it was.
    if (GetObject().ActiveInHierarchy()) StartRoutine(SetFloorToDefault());
}

engine::Routine AudiosPlayerInvoke::SetFloorToDefault() {
    co_await engine::WaitForSeconds{TowerResetDelay};
    // Looked up after the wait, as the hub may have changed or gone during that second.
    HubWorld* hub = HubWorld::Current();
    if (hub && hub->CheckIfPlayerOnTower()) currentFloorType = FloorType::Concrete;
}

void AudiosPlayerInvoke::EnterFloor(std::string_view tag) {
    if (const FloorArea* area = FindArea(tag)) currentFloorType = area->inside;
}

void AudiosPlayerInvoke::OnTriggerEnter2D(engine::Collider2D& other) {
    EnterFloor(other.GetObject().tag);
}

void AudiosPlayerInvoke::OnTriggerStay2D(engine::Collider2D& other) {
    // Setting the floor again while inside repairs overlaps: leaving Grass while still in Wood
    // sets Concrete, and the next stay callback for Wood sets Wood.
    EnterFloor(other.GetObject().tag);
}

void AudiosPlayerInvoke::OnTriggerExit2D(engine::Collider2D& other) {
    if (const FloorArea* area = FindArea(other.GetObject().tag)) currentFloorType = area->leaving;
}

void AudiosPlayerInvoke::PlayStepsCement() {
    AudioManagerController* service = AudioManagerController::Instance();
    if (!service) {
        engine::Log::Warning("No sound service for the footsteps of " + GetObject().name + ".", &GetObject());
        return;
    }
    service->PlaySFX(StepSound(currentFloorType));
}
