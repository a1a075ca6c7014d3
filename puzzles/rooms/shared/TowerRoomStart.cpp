/*
 * Stateless helpers that rooms call as they start and as they are solved: starting turns the fog
 * on and sets the current floor, solving sends reports and shows a reward, and a routine fades the
 * fog over several frames. The floor returned by BeginOrResume fits ItemTaken's second parameter,
 * where -1 means there is nothing to restore. Hub, hero and audio objects are looked up at each
 * call, not kept.
 */
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HeroBody.h"
#include "foundation/faces/HubHud.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/platform/AnalyticsManager.h"
#include "player/movement/Movement.h"
#include "tower/rooms/CageItemPuzzles.h"
#include "tower/rooms/SavePuzzleController.h"
#include <string>

void TowerRoomStart::Begin(int roomIndex) {
    HubHud* hub = HubHud::Current();
    // Without a hub the room index is only logged, and the current floor stays as it was.
    if (!hub) {
        engine::Log::Warning("Room " + std::to_string(roomIndex) + " started without a hub");
        return;
    }
    hub->TurnFogOn();
    HubWorld::Current()->SetRoomSaveIndex(roomIndex);
}

void TowerRoomStart::ReportSolved(int roomIndex, int times) {
    HubWorld* hub = HubWorld::Current();
    AnalyticsManager* analytics = hub ? hub->GetAnalyticsController() : nullptr;
    for (int i = 0; i < times; ++i) {
        // Tested inside the loop so that a zero or negative count returns silently; the warning
        // appears only when there was something to report.
        if (!analytics) {
            engine::Log::Warning("No analytics manager; room " + std::to_string(roomIndex) +
                                 " solved is not reported");
            return;
        }
        analytics->setAnalyticsPuzzleDoneEvent(roomIndex);
    }
}

int TowerRoomStart::BeginOrResume(SavePuzzleController* save) {
    // A null save point counts as room 0 and takes the normal start.
    if (!save || !save->skipAssignIndexOnStart) {
        Begin(save ? save->RoomIndex : 0);
        return -1;
    }
    HubWorld* hub = HubWorld::Current();
    if (!hub) return -1;
    if (HubHud* hud = HubHud::Current()) hud->TurnFogOn();
    return hub->GetRoomSaveIndex();
}

bool TowerRoomStart::ItemTaken(SavePuzzleController* save, int floorOnEntry) {
    if (!save) return false;
    // The status is read before the floor is set back, since the read itself can change the floor;
    // -1 skips the restoring.
    const bool taken = save->CheckItemStatus();
    if (floorOnEntry >= 0)
        if (HubWorld* hub = HubWorld::Current()) hub->SetRoomSaveIndex(floorOnEntry);
    return taken;
}

void TowerRoomStart::ShowReward(SavePuzzleController* save, const engine::Ref<engine::Object>& coin,
                                const engine::Ref<engine::Object>& item, CageItemPuzzles* cage) {
    const bool taken = save && save->CheckItemStatus();
    Show(coin, taken);
    Show(item, !taken);
    engine::Log::Info("Room " + std::to_string(save ? save->RoomIndex : 0) + ": reward shown (" +
                      (taken ? "coin" : "item") + ")");
    if (cage) cage->UnlockItem();
}

void TowerRoomStart::Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* target = object.Get()) target->SetActive(shown);
}

bool TowerRoomStart::IsShown(const engine::Ref<engine::Object>& object) {
    const engine::Object* target = object.Get();
    return target && target->ActiveSelf();
}

void TowerRoomStart::PlaySound(std::string_view id) {
    if (AudioManagerController* sound = AudioManagerController::Instance()) sound->PlaySFX(id);
}

engine::Rigidbody2D* TowerRoomStart::HeroRigidbody(HeroBody& hero) {
    if (Movement* mover = hero.Movement())
        if (engine::Rigidbody2D* body = mover->rigidbody2D.Get()) return body;
    return hero.GetObject().GetComponent<engine::Rigidbody2D>();
}

engine::Routine TowerRoomStart::FadeFog(engine::Runtime& runtime, engine::Ref<engine::ui::Image> image,
                                        float target) {
    for (;;) {
        // The Ref is resolved anew each frame because the image may be gone after a wait; an empty
        // one ends the fade.
        engine::ui::Image* fog = image.Get();
        if (!fog) co_return;
        const float step = runtime.GetTime().deltaTime;
        float& alpha = fog->color.a;
        // Clamping makes the equality test below reliable: from 0.50 towards 0.51 with a step of
        // 0.02, the sum 0.52 passes the target and alpha becomes exactly 0.51, where unclamped
        // steps could swing around it forever.
        if (alpha < target)
            alpha = alpha + step >= target ? target : alpha + step;
        else if (alpha > target)
            alpha = alpha - step <= target ? target : alpha - step;
        if (alpha == target) co_return;
        co_await engine::NextFrame{};
    }
}
