/*
 * Lowers a cage, shows what it holds through two highlight cameras and opens its door, in one
 * timed routine started by UnlockItem. ItemAlreadyUnlocked skips the show and puts cage and door
 * straight at the end values their tweens lead to. IsCageDown measures against the same end value,
 * so after either way a further UnlockItem does nothing. While the sequence runs, the hero is held
 * and the collider is off until the door has had its time.
 */
#include "tower/rooms/CageItemPuzzles.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HeroControl.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/tween/TweenGroup.h"
#include "foundation/tween/TweenUtilities.h"
#include "player/HeroHold.h"
#include <algorithm>

namespace {

// The member and the tween whose end value marks a group's end place. A group the scene left without
// one is logged and answered with none, never read past its end.
struct FirstTween {
    TweenUtilities* member = nullptr;
    const TweenSettings* entry = nullptr;
    explicit operator bool() const { return member && entry; }
};

// The entry points into the member's own tween list, so it is for use at once and must not be kept
// across a wait or a change of that list.
FirstTween FirstTweenOf(TweenGroup* group, const char* field, const engine::Object& owner) {
    FirstTween first;
    if (group && !group->tweeners.empty()) first.member = group->tweeners.front().Get();
    if (first.member && !first.member->tweens.empty()) first.entry = &first.member->tweens.front();
    if (!first)
        engine::Log::Error("CageItemPuzzles " + owner.name + ": " + field +
                               " has no first tween to tell where the cage ends; the cage is left as it is",
                           &owner);
    return first;
}

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
}

} // namespace

bool CageItemPuzzles::IsCageDown() const {
    const FirstTween down = FirstTweenOf(cageGoDownTween.Get(), "cageGoDownTween", GetObject());
    if (!down) return false;
    // The limit is on the squared distance, so the cage counts as down within 0.00001 units; an
    // exact comparison could fail on float rounding.
    return (down.member->GetTransform().LocalPosition() - down.entry->endValue).SqrMagnitude() < 1e-10f;
}

void CageItemPuzzles::UnlockItem() {
    // Checked apart from IsCageDown, whose false also covers a missing tween and would let the
    // sequence start with nothing to lower.
    if (!FirstTweenOf(cageGoDownTween.Get(), "cageGoDownTween", GetObject())) return;
    // A second sequence over one still lowering the cage would take the camera and the hero twice.
    if (IsCageDown() || cageSequence.IsRunning()) return;
    cageSequence = StartRoutine(CageSequence());
}

void CageItemPuzzles::ItemAlreadyUnlocked() {
    if (FirstTween down = FirstTweenOf(cageGoDownTween.Get(), "cageGoDownTween", GetObject()))
        down.member->GetTransform().SetLocalPosition(down.entry->endValue);
    if (FirstTween door = FirstTweenOf(cageDoorTween.Get(), "cageDoorTween", GetObject()))
        door.member->GetTransform().SetLocalPosition(door.entry->endValue);
    PutOnTop();
}

void CageItemPuzzles::PutOnTop() const {
    if (engine::SortingGroup* group = sortingGroupCage.Get()) {
        group->sortingLayerName = "Default";
        group->sortingOrder = 0;
    }
}

// Tries this component's own game data, then the hub's, then the current hero; a source without a
// hero falls through to the next.
HeroControl* CageItemPuzzles::Hero() const {
    if (gameData)
        if (HeroControl* hero = HeroControl::Of(gameData->Player())) return hero;
    if (HubWorld* hub = HubWorld::Current())
        if (GameData* registry = hub->GetGameData())
            if (HeroControl* hero = HeroControl::Of(registry->Player())) return hero;
    return HeroControl::Current();
}

void CageItemPuzzles::SetShadowAlpha(float alpha) const {
    if (engine::SpriteRenderer* shadow = shadowRenderer.Get()) shadow->color.a = alpha;
}

engine::Routine CageItemPuzzles::ShadowFade() {
    float elapsed = 0.0f;
    SetShadowAlpha(0.0f);
    while (elapsed < ShadowFadeSeconds) {
        // The awaited value is added up as seconds: 0.25 of 0.5 gives alpha 0.5. A last frame that
        // overshoots, say 0.52, would give 1.04 and is cut to 1.
        elapsed += co_await engine::NextFrame{};
        SetShadowAlpha(std::min(1.0f, elapsed / ShadowFadeSeconds));
    }
}

// The waits add up to 5.6 seconds until the hero is free (1.0 + 2.2 + 1.2 + 1.2) and 6.8 until
// OnCageEnd.
engine::Routine CageItemPuzzles::CageSequence() {
    // The hold goes with the routine, so a room left mid-sequence gives the hero back.
    HeroHold hold(HeroKey);
    hold.Hold(Hero());
    OnCageStart.Invoke();
    if (engine::CapsuleCollider2D* area = collider.Get()) area->SetEnabled(false);
    // Set before the highlight camera goes on, so that the blend to it already uses this time.
    if (engine::Camera* main = engine::Camera::Main())
        if (engine::CameraBrain* brain = main->GetComponent<engine::CameraBrain>())
            brain->defaultBlend.time = CameraBlendSeconds;
    SetActive(vCamHighlight, true);
    co_await engine::WaitForSeconds{HighlightSeconds};

    // Looked up again after the wait, because the hero found a second earlier may no longer be the
    // current one.
    hold.Hold(Hero());
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(ChainSound);
    if (TweenGroup* down = cageGoDownTween.Get()) down->Tween();
    shadowFade = StartRoutine(ShadowFade());
    co_await engine::WaitForSeconds{LoweringSeconds};

    // The item camera goes on before the other goes off, so there is no moment with neither of
    // them active.
    SetActive(vCamHighlightItem, true);
    SetActive(vCamHighlight, false);
    co_await engine::WaitForSeconds{ItemViewSeconds};

    if (TweenGroup* door = cageDoorTween.Get()) door->Tween();
    PutOnTop();
    co_await engine::WaitForSeconds{DoorSeconds};

    SetActive(vCamHighlightItem, false);
    if (engine::CapsuleCollider2D* area = collider.Get()) area->SetEnabled(true);
    // The hero can move during the last wait, while IsRunning still answers true.
    hold.Release();
    co_await engine::WaitForSeconds{EndSeconds};
    OnCageEnd.Invoke();
}
