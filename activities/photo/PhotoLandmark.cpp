/*
 * Sets up a photo landmark from its save record each time it is activated. A completed landmark
 * loses both detection objects and keeps its solid collider, a glass landmark starts masked with
 * that collider off, and any other is shown plainly. RevealLandmark later moves a masked one to
 * the plain state.
 */
#include "activities/photo/PhotoLandmark.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/save/SaveData.h"
#include "foundation/util/ShowObject.h"
#include "player/InputController.h"
#include <algorithm>

void PhotoLandmark::OnActivate() {
    std::vector<PhotoQuestsSaveData>& records = SaveData::current().PhotoQuestsSaveData;
    auto record = std::find_if(records.begin(), records.end(),
                               [this](const PhotoQuestsSaveData& r) { return r.id == id; });
    if (record != records.end()) {
        isCompleted = record->isCompleted != 0;
    } else {
        // The record has to exist before a photo is kept, because PhotoModeWindow pays a quest by
        // searching these records for its id and adds none itself.
        isCompleted = false;
        PhotoQuestsSaveData fresh;
        fresh.id = id;
        records.push_back(fresh);
    }
    if (isCompleted) {
        Show(colliderCamera, false);
        Show(colliderGlass, false);
        if (engine::BoxCollider2D* body = colliderObj.Get()) body->SetEnabled(true);
        return;
    }
    if (revealWithGlass) {
        if (engine::SpriteRenderer* picture = spriteRenderer.Get()) {
            picture->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
            picture->sortingLayerName = "Masked";
            picture->sortingOrder = 5;
        }
        Show(colliderGlass, true);
        Show(colliderCamera, false);
        if (engine::BoxCollider2D* body = colliderObj.Get()) body->SetEnabled(false);
        return;
    }
    ShowPlainly();
}

// Undoes each setting the masked branch of OnActivate makes, so a new setting there needs its
// counterpart here.
void PhotoLandmark::ShowPlainly() {
    if (engine::SpriteRenderer* picture = spriteRenderer.Get()) {
        picture->maskInteraction = engine::SpriteMaskInteraction::None;
        picture->sortingLayerName = "Default";
        picture->sortingOrder = 0;
    }
    Show(colliderGlass, false);
    Show(colliderCamera, true);
    if (engine::BoxCollider2D* body = colliderObj.Get()) body->SetEnabled(true);
}

void PhotoLandmark::RevealLandmark() {
    StartRoutine(Reveal());
}

// Closes the glass and shows the landmark at once; the two second wait only keeps the highlight
// on.
engine::Routine PhotoLandmark::Reveal() {
    Show(vCamHighlight, true);
    if (HubWorld* hub = HubWorld::Current())
        if (InputController* input = hub->GetInputController()) input->CloseGlass();
    ShowPlainly();
    co_await engine::WaitForSeconds{2.0f};
    Show(vCamHighlight, false);
}
