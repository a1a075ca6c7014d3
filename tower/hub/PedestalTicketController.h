#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/save/TowerQuestSaveData.h"
#include "player/HeroHold.h"
#include <memory>
#include <string_view>

namespace engine {
class Object;
class SpriteRenderer;
} // namespace engine
class ItemData;
class TicketPuzzleWindowController;
class TowerHubController;

// The floor's ticket pedestal: while the floor is unsolved a reward ticket spent here completes it,
// granting the floor's completion item; the hub then shows the statue waiting for it.
class PedestalTicketController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "pedestalticketfade";
    static constexpr std::string_view TicketSound = "LV_00_UI_TICKET";

    engine::Ref<TowerHubController> hubController;
    std::shared_ptr<ItemData> ticketItem;
    engine::Ref<engine::SpriteRenderer> ticketSprite;
    engine::Ref<engine::Object> glow;
    engine::Ref<engine::Object> interactionSource;
    TowerQuestSaveData tSaveData; // the last record written

    void ActivatePedestal();
    void DeactivatePedestal();
    // The pedestal's interaction.
    void FishishPuzzle();
    // The window's confirmation (straight from the interaction when the hub has no window).
    void GiveTicketAway();
    void CompletePuzzle(int roomIndex);
    bool IsCompleting() const { return fadeRoutine.IsRunning(); }

protected:
    void OnDeactivate() override;

private:
    engine::Routine CompletionSequence();
    TicketPuzzleWindowController* Window() const;

    HeroHold hold{HeroKey};
    engine::RoutineSlot fadeRoutine;
};
