#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "player/HeroHold.h"
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Object;
class Sprite;
} // namespace engine
class ItemData;
class TowerHubController;

// The fairy of the hub: once a floor's challenge counters are met she flies in, explains the reward
// ticket and offers it; declined, she waits there for the next talk; taken, she leaves for good.
class HubRewardTicketController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "hubrewardticket";
    static constexpr std::string_view Speaker = "NPC_FAIRY_01";

    engine::Ref<engine::Object> coronyaMoving;        // the flying fairy
    engine::Ref<engine::Object> coronyaInPlaceObject; // the fairy standing by the hero
    engine::Vector3 flyFrom{};                        // where she comes from and goes back to
    float flySeconds = 1.5f;
    std::shared_ptr<engine::Sprite> coronyaHeadSprite;
    std::string coronyaDescriptionDialogKey, coronyaGiveTicketKey, coronyaCantGiveTicketKey,
        coronyaDeclinedGiveTicketKey;
    engine::Ref<engine::Object> focusCameraObject;
    std::shared_ptr<ItemData> ticket;
    engine::Ref<TowerHubController> hubController;
    int roomId = 0;
    int counterDone = 0, coronyaAppeard = 0, rewardPicked = 0;

    void InitializeRewardTicket();
    void CheckOnSaveSystem();
    void CheckPuzzleCounterRewardState();
    void CoronyaInPlaceEnter();
    // Also the waiting fairy's interaction.
    void CoronyaInPlaceOnInteractionEvent();
    void ConfirmationWindowAgreed();
    void ConfirmationWindowDeclined();
    bool IsFlying() const { return flight.IsRunning(); }
    bool IsTalking() const { return talk.IsRunning(); }

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    void CoronyaEnterHub();
    void SaveState();
    void RemoveButtonListeners();
    void Finish();
    engine::Routine Initialize();
    engine::Routine Fly(engine::Vector3 from, engine::Vector3 to, bool arriving);
    engine::Routine OfferSequence();
    engine::Routine AnswerSequence(bool confirmed);
    engine::Routine Line(const std::string& key);

    HeroHold hold{HeroKey};
    bool dialogueOpen = false;
    bool pauseHidden = false;
    engine::RoutineSlot init, flight, talk;
    engine::Subscription hubChanged;
};
