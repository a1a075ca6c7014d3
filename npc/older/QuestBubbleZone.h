#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class ActiveQuestIndicador;
class NPCController;

// By an older villager with a quest: the hero walking up shows its quest marker; staying a moment,
// the bubble turns to the rows of what it asks, each ticked once the bag holds it in full (kept up
// while he stays, as he gathers); walking off puts the marker back and hides the bubble.
class QuestBubbleZone final : public engine::Component {
public:
    static constexpr float MarkerSeconds = 1.5f;
    static constexpr float RefreshSeconds = 0.5f;

    engine::Ref<ActiveQuestIndicador> bubble;
    engine::Ref<NPCController> villager;

    void HeroArrived();
    void HeroLeft();
    bool ShowsRows() const { return showsRows; }

protected:
    void OnDeactivate() override;

private:
    engine::Routine Rows();

    engine::RoutineSlot rows;
    bool showsRows = false;
    int lastMarked = -1;
};
