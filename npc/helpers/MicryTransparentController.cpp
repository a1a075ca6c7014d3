/*
 * Switches a villager between see-through and solid by writing one value to its body parts. At
 * start the saved flag picks the look. InitializeGame and EndGame change that flag alone, so the
 * look follows only from a separate call to a Turn method or at the next start.
 */
#include "npc/helpers/MicryTransparentController.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/save/SaveData.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Animation.h"

void MicryTransparentController::OnStart() {
    if (SaveData::current().isOnMicryGame != 0)
        TurnMicryInvisible();
    else
        TurnMicryVisible();
}

void MicryTransparentController::SetMasterValue(float value) {
    NPCMainController* character = micryController.Get();
    NPC_Animation* animation = character ? character->Anim() : nullptr;
    if (!animation) {
        engine::Log::Error("MicryTransparentController: set micryController to the hiding villager",
                           &GetObject());
        return;
    }
    // A value of 0.8 leaves each sprite an alpha of about 0.2, and 0 brings it back to 1. Empty
    // part references are skipped, so one gap does not stop the rest.
    for (const engine::Ref<engine::SpriteRenderer>& part : animation->BodyParts()) {
        engine::SpriteRenderer* renderer = part.Get();
        if (!renderer) continue;
        // The renderer draws no material parameter: its alpha shows what the body material would.
        renderer->color.a = 1.0f - value;
        // Its own copy: the villagers share one material, and the others must stay solid.
        if (std::shared_ptr<engine::Material> material = renderer->GetMaterial()) {
            material->SetFloat(MasterValue, value);
            continue;
        }
        // A part without a material gets a new one to hold the value, so later calls find it and
        // take the branch above.
        auto material = std::make_shared<engine::Material>();
        material->name = "MicryBody";
        material->SetFloat(MasterValue, value);
        renderer->SetSharedMaterial(material);
    }
}

void MicryTransparentController::TurnMicryInvisible() {
    SetMasterValue(SeeThrough);
    if (engine::Object* icon = iconObject.Get()) icon->SetActive(true);
}

void MicryTransparentController::TurnMicryVisible() {
    SetMasterValue(0.0f);
    if (engine::Object* icon = iconObject.Get()) icon->SetActive(false);
}

void MicryTransparentController::InitializeGame() {
    SaveData::current().isOnMicryGame = 1;
}

void MicryTransparentController::EndGame() {
    SaveData::current().isOnMicryGame = 0;
}
