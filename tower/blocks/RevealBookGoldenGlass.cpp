/*
 * Decides from the save whether the book's pedestal is already shown, and otherwise waits for the
 * golden glass to hit and plays the reveal. The start reads the record and then subscribes after a
 * delay; the hit closes the glass, holds the hero and starts the highlight, which writes the
 * record before anything is seen. The subscription and the hero hold are both let go on
 * deactivation.
 */
#include "tower/blocks/RevealBookGoldenGlass.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/ChestSaveData.h"
#include "foundation/save/SaveData.h"
#include "player/InputController.h"
#include <algorithm>

namespace {

// The pointer aims into the vector, so it is good only until records are added or removed.
ChestSaveData* FindRecord(std::vector<ChestSaveData>& records) {
    const auto found = std::find_if(records.begin(), records.end(), [](const ChestSaveData& record) {
        return record.id == RevealBookGoldenGlass::RecordId;
    });
    return found == records.end() ? nullptr : &*found;
}

} // namespace

bool RevealBookGoldenGlass::CheckOnSaveData(std::vector<ChestSaveData>& records) {
    // Only the value 1 counts as revealed.
    if (const ChestSaveData* record = FindRecord(records)) return record->hasBeenOpened == 1;
    records.push_back({RecordId, 0, 0});
    return false;
}

void RevealBookGoldenGlass::MarkRevealed(std::vector<ChestSaveData>& records) {
    ChestSaveData* record = FindRecord(records);
    // emplace_back returns the new element, so the pointer is taken after the vector has grown.
    if (!record) record = &records.emplace_back(ChestSaveData{RecordId, 0, 0});
    record->hasBeenOpened = 1;
    record->itemCollectedOptional = 1;
}

void RevealBookGoldenGlass::OnStart() {
    if (CheckOnSaveData(SaveData::current().ChestSaveData)) {
        ShowPedestal();
        if (engine::SpriteRenderer* look = pedestal.Get()) look->color = {1.0f, 1.0f, 1.0f, 1.0f};
        revealed = true;
        if (engine::Object* collider = colObject.Get()) collider->SetActive(true);
    }
    // The listener is started for a revealed book too; RevealBook then turns the hit away by the
    // revealed flag.
    StartRoutine(StartDelay());
}

// Leaving in the middle of the highlight skips the routine's own ending, so the hold and the
// camera are let go here as well.
void RevealBookGoldenGlass::OnDeactivate() {
    glassHits.Release();
    hold.Release();
    if (engine::Object* camera = vCamPedestal.Get()) camera->SetActive(false);
}

engine::Routine RevealBookGoldenGlass::StartDelay() {
    co_await engine::WaitForSeconds{ListenDelay};
    if (HubStory* hub = HubStory::Current())
        glassHits = hub->GetEventWhenGoldenGlassHits().Subscribe([this] { RevealBook(); });
}

void RevealBookGoldenGlass::RevealBook() {
    if (revealed) return;
    HubWorld* hub = HubWorld::Current();
    if (hub)
        if (InputController* input = hub->GetInputController()) input->CloseGlass();
    hold.Hold();
    eventRevealBook.Invoke();
    if (GetObject().ActiveInHierarchy()) highlightRoutine = StartRoutine(HighlightPedestal());
    glassHits.Release(); // a second hit in the same visit is not heard
}

engine::Routine RevealBookGoldenGlass::HighlightPedestal() {
    // The save is marked before the pause and the fade, so a reveal cut short still counts on the
    // next visit.
    MarkRevealed(SaveData::current().ChestSaveData);
    if (HubHud* hub = HubHud::Current()) hub->HideExitGlassUI();
    hold.Hold();
    co_await engine::WaitForSeconds{RevealPause};
    // No wait lies between this and the loop's first alpha of 0, so the pedestal does not flash up
    // opaque.
    ShowPedestal();
    if (engine::Object* camera = vCamPedestal.Get()) {
        const engine::SpriteRenderer* look = pedestal.Get();
        const engine::Vector3 at = look ? look->GetTransform().Position() : GetTransform().Position();
        camera->transform.SetPosition({at.x, at.y, CameraDepth});
        camera->SetActive(true);
    }
    while (lerpAmount < 1.0f) {
        if (engine::SpriteRenderer* look = pedestal.Get()) look->color.a = engine::Mathf::Clamp01(lerpAmount);
        // The fade counts frames: from 0 it takes about 167 steps of 0.006, near 2.8 s at 60
        // frames a second.
        lerpAmount += FadeStep;
        co_await engine::NextFrame{};
    }
    if (engine::Object* camera = vCamPedestal.Get()) camera->SetActive(false);
    if (engine::Object* source = interactionSource.Get()) source->SetActive(true);
    hold.Release();
}

void RevealBookGoldenGlass::ShowPedestal() {
    engine::SpriteRenderer* look = pedestal.Get();
    if (!look) return;
    engine::Object& object = look->GetObject();
    // The parent is switched on too, since a child of an inactive object stays unseen.
    if (engine::Transform* parent = object.transform.Parent()) parent->GetObject().SetActive(true);
    object.SetActive(true);
}
