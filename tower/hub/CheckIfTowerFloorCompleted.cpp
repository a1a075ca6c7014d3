/*
 * Runs a story portal: it tints the portal from the quest records, then on request plays one of
 * two timed routines, the hero's way to the gate or the portal's vanishing. Both share one slot,
 * so they cannot overlap, and both hold the hero while they run. The first fades the hero's
 * material from seen to gone and puts it back before the gate is activated. Deactivation cuts a
 * running routine short, restores the fade, switches the interaction camera off and releases the
 * hold.
 */
#include "tower/hub/CheckIfTowerFloorCompleted.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubHud.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/UIFader.h"
#include "foundation/util/FadeRendererUtil.h"
#include "tower/floors/TowerQuestRecords.h"
#include "world/gates/Gate.h"
#include <algorithm>

namespace {

const int ColorId = engine::Material::PropertyToID("_Color");
const int FadeId = engine::Material::PropertyToID("_Fade");

UIFader* ScreenFader() {
    HubHud* hub = HubHud::Current();
    return hub ? hub->GetFadeInGame() : nullptr;
}

} // namespace

void CheckIfTowerFloorCompleted::OnStart() {
    // Any value but 1 leaves the portal's objects and tint as the scene set them.
    if (SaveData::current().activatePortals != 1) return;
    for (const auto& shown : objToDisable)
        if (engine::Object* o = shown.Get()) o->SetActive(true);
    CheckPuzzleCompleted();
}

void CheckIfTowerFloorCompleted::CheckPuzzleCompleted() {
    if (!portalMat) return;
    const bool completed =
        TowerQuestRecords::PortalShowsCompleted(SaveData::current().Dungeonquest, RoomIndex);
    portalMat->SetColor(ColorId, completed ? completedColor : normalColor);
}

void CheckIfTowerFloorCompleted::GoToPuzzle() {
    // A call made while either routine runs is dropped, not queued.
    if (sequence.IsRunning()) return;
    sequence = StartRoutine(PortalSequence());
}

void CheckIfTowerFloorCompleted::DissapearPortal() {
    if (sequence.IsRunning()) return;
    sequence = StartRoutine(VanishSequence());
}

// Writes the fade twice, as the _Fade value and as the colour's alpha; a material without _Color
// starts from white.
void CheckIfTowerFloorCompleted::SetFade(float fade) {
    if (!zadMat) return;
    zadMat->SetFloat(FadeId, fade);
    // The renderer draws the material's colour, so the fade shows as its alpha.
    engine::Color tint = zadMat->HasProperty("_Color") ? zadMat->GetColor(ColorId) : engine::Color::White();
    tint.a = fade;
    zadMat->SetColor(ColorId, tint);
}

// The waits and the dissolve add up to 0.3 + 0.5 + 4 + 1 seconds, so the gate is activated about
// 5.8 seconds after the start.
engine::Routine CheckIfTowerFloorCompleted::PortalSequence() {
    HeroBody* hero = HeroBody::Current();
    float t = 0.0f;
    if (FadeRendererUtil* fader = shadowFader.Get())
        if (hero)
            if (engine::Object* shadow = hero->GroundShadow())
                fader->SetTarget(shadow->GetComponent<engine::SpriteRenderer>());
    hold.Hold();
    co_await engine::WaitForSeconds{0.3f};
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(PortalSound);
    if (hero) {
        if (engine::ParticleSystem* swirl = particlesZadPortal.Get())
            swirl->GetObject().transform.SetPosition(hero->GetObject().transform.Position() +
                                                     engine::Vector3{0.0f, 1.0f, 0.0f});
        if (engine::Object* camera = hero->GetInteractionCamera()) camera->SetActive(true);
    }
    co_await engine::WaitForSeconds{0.5f};
    if (FadeRendererUtil* fader = shadowFader.Get()) fader->FadeOut(3.0f);
    while (t < DissolveSeconds) {
        // The swirl joins one second in; the ActiveSelf test keeps Play from being called again
        // every frame.
        if (t > 1.0f)
            if (engine::ParticleSystem* swirl = particlesZadPortal.Get()) {
                if (!swirl->GetObject().ActiveSelf()) {
                    swirl->GetObject().SetActive(true);
                    swirl->Play();
                }
                // Without a portalTransform the centre falls back to heroX, which makes the z
                // offset 0. At t = 2 with the hero 0.5 right of the centre, the offset is {1.25,
                // 0, 0.6}.
                const float heroX = hero ? hero->GetObject().transform.Position().x : 0.0f;
                const float centreX = portalTransform ? portalTransform->transform.Position().x : heroX;
                swirl->orbitalOffset = {std::clamp(t / DissolveSeconds, 0.0f, 1.0f) * 2.5f, 0.0f,
                                        (heroX - centreX) * 1.2f};
            }
        SetFade(1.0f - std::clamp(t / DissolveSeconds, 0.0f, 1.0f));
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
        // Set again after the time step so that the dissolve ends on exactly 0: t may jump from
        // 3.99 to 4.01, and the loop then ends without another pass.
        SetFade(1.0f - std::clamp(t / DissolveSeconds, 0.0f, 1.0f));
    }
    if (UIFader* fader = ScreenFader()) fader->FadeIn();
    co_await engine::WaitForSeconds{1.0f};
    engine::Log::Info("Story portal to room " + std::to_string(RoomIndex), &GetObject());
    if (engine::ParticleSystem* swirl = particlesZadPortal.Get()) swirl->Stop();
    if (hero)
        if (engine::Object* camera = hero->GetInteractionCamera()) camera->SetActive(false);
    // Seen again wherever he arrives: the room's scene takes this one's place.
    Restore();
    if (UIFader* fader = ScreenFader()) fader->FadeOut();
    hold.Release();
    if (Gate* gate = puzzleGate.Get()) gate->ActivateGate();
}

// Holds the hero for about 4 seconds, two before the portal goes and two after.
engine::Routine CheckIfTowerFloorCompleted::VanishSequence() {
    hold.Hold();
    co_await engine::WaitForSeconds{2.0f};
    if (!objToDisable.empty())
        if (engine::Object* first = objToDisable.front().Get())
            if (!smokeParticles.empty()) engine::Instantiate(smokeParticles, first->transform.Position());
    for (const auto& shown : objToDisable)
        if (engine::Object* o = shown.Get()) o->SetActive(false);
    if (HeroBody* hero = HeroBody::Current()) hero->Suprise();
    co_await engine::WaitForSeconds{2.0f};
    hold.Release();
}

// The material is shared and may outlive this component, so a fade left below 1 would stay on it.
void CheckIfTowerFloorCompleted::Restore() {
    SetFade(1.0f);
    if (FadeRendererUtil* fader = shadowFader.Get()) fader->PopIn();
}

void CheckIfTowerFloorCompleted::OnDeactivate() {
    // Left mid-sequence: the hero is seen and free again.
    if (sequence.IsRunning() || hold.IsHeld()) {
        // Stopped first, so the routine cannot write another fade over the restored one.
        sequence.Stop();
        Restore();
        if (HeroBody* hero = HeroBody::Current())
            if (engine::Object* camera = hero->GetInteractionCamera()) camera->SetActive(false);
    }
    hold.Release();
}

void CheckIfTowerFloorCompleted::OnDestroy() {
    // Runs even when no sequence was under way, unlike the restore in OnDeactivate.
    Restore();
}
