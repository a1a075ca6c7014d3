#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "player/HeroHold.h"
#include "puzzles/rooms/finalstage/CombinationsTorchesFinalPuzzle.h"
#include "puzzles/rooms/finalstage/MirrorFade.h"
#include "puzzles/rooms/finalstage/TorchOrder.h"
#include <string_view>
#include <vector>

namespace engine {
class Object;
class SpriteRenderer;
} // namespace engine
class Chalice;

// The final stage's torch-order room: four fire bowls to light in a secret order, drawn anew on
// every try. Fireflies fly to the first bowl of the order; the golden glass shows the whole of it.
// A bowl out of order puts them all out; the right four bring the room's mirror into view.
class ControllerRoomC final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "controllerroomc";
    static constexpr float FlightSeconds = 3.0f;
    static constexpr float FlightHeight = 1.5f;
    static constexpr float MirrorWait = 2.0f;
    static constexpr float MirrorCameraDepth = -15.0f;

    engine::Ref<engine::Object> clueFliesObject;
    std::vector<CombinationsTorchesFinalPuzzle> combinations;
    std::vector<engine::Ref<Chalice>> torches; // numbered from 1 in this order
    engine::Ref<engine::Object> mirror;
    engine::Ref<engine::Object> mirrorCollider;
    std::vector<engine::Ref<engine::SpriteRenderer>> mirrorSpriteRenderers;
    engine::Ref<engine::Object> mirrorHighlightCam;

    // The bowl of this number (from 1) has been lit.
    void AddTorchOrder(int torch);
    void FinishPuzzle();
    void ShowLineRenderer();
    void HideLineRenderer();
    void RestartPuzzle();

    // Where a flight of `elapsed` seconds from `from` places the fireflies over the bowl at `bowl`.
    static engine::Vector3 FlightPoint(engine::Vector3 from, engine::Vector3 bowl, float elapsed);

    const TorchOrder& Order() const { return order; }
    bool AlreadyDone() const { return order.alreadyDone; }
    float LerpAmount() const { return fade.lerpAmount; }
    // The drawn order's bowls, empty before the first draw.
    const std::vector<int>& DrawnOrder() const;

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine FliesFlight(engine::Ref<Chalice> target);
    engine::Routine HighlightMirror();
    void Reveal();
    void SyncOrders();

    TorchOrder order;
    MirrorFade fade;
    HeroHold hold{HeroKey};
    engine::Subscription glassOpened;
    engine::Subscription glassClosed;
};
