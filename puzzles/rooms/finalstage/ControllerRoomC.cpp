/*
 * Draws one of the authored combinations, has TorchOrder judge the bowls as they are lit, and
 * opens the mirror once the order is complete. RestartPuzzle copies the combinations into the
 * order, draws one, sends the fireflies to the clue bowl and puts all bowls out; a wrong bowl
 * leads back to it. A solve, or FinishPuzzle, runs HighlightMirror. The glass events show and hide
 * the drawing of whichever combination is current.
 */
#include "puzzles/rooms/finalstage/ControllerRoomC.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/GameData.h"
#include "foundation/faces/HubStory.h"
#include "foundation/faces/HubWorld.h"
#include "puzzles/rooms/shared/TowerRoomStart.h"
#include "tower/blocks/Chalice.h"
#include <algorithm>
#include <cstddef>
#include <string>

namespace {

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    TowerRoomStart::Show(object, shown);
}

// Gives null when there is no hub or it has no shared game data; that is checked before
// GetGameData is used.
PlayerController* RegisteredHero() {
    HubWorld* hub = HubWorld::Current();
    return hub && hub->SharedGameData() ? hub->GetGameData()->Player() : nullptr;
}

} // namespace

void ControllerRoomC::OnStart() {
    if (HubStory* hub = HubStory::Current()) {
        glassOpened = hub->GetGoldenGlassOpened().Subscribe([this] { ShowLineRenderer(); });
        glassClosed = hub->GetGoldenGlassClosed().Subscribe([this] { HideLineRenderer(); });
    }
    // Draws a combination at once, so that the glass has a clue to show from the start.
    RestartPuzzle();
}

void ControllerRoomC::OnDeactivate() {
    hold.Release();
}

// Keeps order.orders parallel to combinations, so that one index serves both. Without the clear,
// each restart would append the whole list again.
void ControllerRoomC::SyncOrders() {
    order.orders.clear();
    for (const CombinationsTorchesFinalPuzzle& combination : combinations)
        order.orders.push_back(combination.torchesCorrectOrder);
    order.torchCount = static_cast<int>(torches.size());
}

const std::vector<int>& ControllerRoomC::DrawnOrder() const {
    // Static, so that the returned reference stays valid after the call.
    static const std::vector<int> none;
    if (order.currentCombination < 0) return none;
    return order.orders[static_cast<std::size_t>(order.currentCombination)];
}

void ControllerRoomC::RestartPuzzle() {
    SyncOrders();
    const int drawn = engine::Random::Range(0, static_cast<int>(combinations.size()));
    if (order.Restart(drawn)) {
        const int clue = order.ClueTorch();
        // A negative clue means there is no bowl to fly to. The index counts from 0 and the log
        // from 1: clue 2 is logged as bowl 3.
        if (clue >= 0) {
            engine::Log::Info("Torch order room: the fireflies fly to bowl " + std::to_string(clue + 1));
            StartRoutine(FliesFlight(torches[static_cast<std::size_t>(clue)]));
        }
    }
    // Runs whether or not Restart accepted the draw, so no bowl stays lit from an earlier try.
    for (const engine::Ref<Chalice>& torch : torches)
        if (Chalice* chalice = torch.Get()) chalice->TurnOff();
}

void ControllerRoomC::AddTorchOrder(int torch) {
    switch (order.Add(torch)) {
    case TorchOrder::Verdict::Wrong:
        engine::Log::Info("No es right combination");
        // This draws anew instead of repeating the same order, so the clue may be a different one
        // after a mistake.
        RestartPuzzle();
        break;
    case TorchOrder::Verdict::Solved:
        engine::Log::Info("Torch order room: the bowls burn in their order");
        Reveal();
        break;
    case TorchOrder::Verdict::Right:
        break;
    }
}

void ControllerRoomC::FinishPuzzle() {
    // Marks the order as done without any bowl being lit, then takes the same way out as a real
    // solve.
    order.alreadyDone = true;
    Reveal();
}

void ControllerRoomC::Reveal() {
    StartRoutine(HighlightMirror());
}

void ControllerRoomC::ShowLineRenderer() {
    // The index is checked against combinations itself, the list used below; a negative index
    // means that nothing is drawn.
    if (order.currentCombination < 0 ||
        static_cast<std::size_t>(order.currentCombination) >= combinations.size())
        return;
    Show(combinations[static_cast<std::size_t>(order.currentCombination)].clueObject, true);
}

void ControllerRoomC::HideLineRenderer() {
    if (order.currentCombination < 0 ||
        static_cast<std::size_t>(order.currentCombination) >= combinations.size())
        return;
    Show(combinations[static_cast<std::size_t>(order.currentCombination)].clueObject, false);
}

engine::Vector3 ControllerRoomC::FlightPoint(engine::Vector3 from, engine::Vector3 bowl, float elapsed) {
    // The clamp keeps the swarm from flying past its goal. Halfway through the flight t is 0.5:
    // from (0, 0) to a bowl at (4, 0) the swarm is at x 2 and half of FlightHeight.
    const float t = std::clamp(elapsed / FlightSeconds, 0.0f, 1.0f);
    const engine::Vector3 above = bowl + engine::Vector3{0.0f, FlightHeight, 0.0f};
    return from + (above - from) * t;
}

engine::Routine ControllerRoomC::FliesFlight(engine::Ref<Chalice> target) {
    engine::Object* flies = clueFliesObject.Get();
    if (!flies) co_return;
    // The start is read once, while the bowl's position is read again each frame; blending from a
    // moving start would bend the pace of the flight.
    const engine::Vector3 from = flies->transform.Position();
    float elapsed = 0.0f;
    while (elapsed < FlightSeconds) {
        // The bowl or the swarm may go while the routine waits for the next frame, so both are
        // looked up again before use.
        Chalice* bowl = target.Get();
        engine::Object* swarm = clueFliesObject.Get();
        if (!bowl || !swarm) co_return;
        swarm->transform.SetPosition(FlightPoint(from, bowl->GetObject().transform.Position(), elapsed));
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    // The last position set in the loop is from before the full time, so the swarm is put exactly
    // above the bowl here.
    Chalice* bowl = target.Get();
    engine::Object* swarm = clueFliesObject.Get();
    if (bowl && swarm)
        swarm->transform.SetPosition(bowl->GetObject().transform.Position() +
                                     engine::Vector3{0.0f, FlightHeight, 0.0f});
}

engine::Routine ControllerRoomC::HighlightMirror() {
    // Held through the whole sequence and released at its end; OnDeactivate releases it if the
    // room goes earlier.
    hold.Hold(RegisteredHero());
    co_await engine::WaitForSeconds{MirrorWait};
    Show(mirror, true);
    co_await fade.Reveal(mirrorHighlightCam, mirror, mirrorSpriteRenderers, MirrorCameraDepth);
    // The collider comes only after the reveal has finished, so the mirror cannot be touched while
    // it is still fading in.
    Show(mirrorCollider, true);
    engine::Log::Info("Torch order room: the mirror stands open");
    co_await engine::WaitForSeconds{MirrorWait};
    Show(mirrorHighlightCam, false);
    hold.Release();
}
