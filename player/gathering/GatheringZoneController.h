#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/core/Enums.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
namespace ui {
class Text;
}
} // namespace engine
class GatheringZoneGrowth;
class GatheringZoneTrigger;
class TimeController;
class TweenUtilities;

// A tree or rock the hero works with the axe or the pickaxe: it counts hits, steps through the
// phases the scene supplies, and once worked and left regrows by counted game hours, kept in the
// save's ResourcesSaveData so the count goes on while the hero is elsewhere.
class GatheringZoneController final : public engine::Component {
public:
    enum class TypeOfMaterial : std::int32_t { Wood, Stone };
    enum class GatherStoneType : std::int32_t { Normal, Especial };

    static constexpr int AxeId = 110;
    static constexpr int PickaxeId = 127;
    static constexpr int StrongPickaxeId = 471;
    static constexpr float HideZoneDelay = 0.1f;
    static constexpr float TutorialSeconds = 1.0f;

    std::string id; // the GatheringID of its record; unique per zone
    TypeOfMaterial type = TypeOfMaterial::Wood;
    engine::Ref<engine::Object> cam;          // close-up camera, on while the hero works the zone
    engine::Ref<engine::Object> CanvasObject; // counter panel
    engine::Ref<engine::Object> zone;         // the work area, hidden by DeActivateZoneActivation
    engine::Ref<GatheringZoneTrigger> gatherTrigger;
    float GatherTime = 0.2f;
    int UsesToGiveMaterial = 4; // not read
    int QuantityToGive = 1;
    int currentUses = 0; // hits of the current cycle, cumulative over phases
    int hoursToStopGrowing = 0;
    std::vector<engine::Event<>> phases;               // entry i: the zone enters phase i; 0 is full
    std::vector<engine::Event<>> phasesWithoutEffects; // the same quietly, for a restored phase
    std::vector<int> usesToChangePhase;                // cumulative hits that leave phase i
    Enums::MapZones treeZone = Enums::MapZones::Village;
    engine::Ref<engine::ui::Text> quantityText;
    GatherStoneType typeGatherStone = GatherStoneType::Normal;
    std::vector<int> rewardsCollected;
    std::vector<engine::Ref<engine::ui::Text>> quantityTexts;
    bool mustUseStrongPickaxe = false;
    bool canShowTutorial = false;
    bool canRegenerate = false; // not read
    bool isActive = true;
    int hoursStart = 0; // the clock hour that does not count as a growth hour
    int hoursPassed = 0;
    std::vector<engine::Ref<TweenUtilities>> tweensFoliage;
    int currentPhase = 0;
    bool isGrowing = false;
    bool canGrow = false;
    bool alreadyOnGatherZone = false;
    bool waitForGrow = false;
    engine::RoutineSlot TutorialRoutine;
    bool isOnTutorial = false;

    engine::ui::Text* QuantityText() const { return quantityText.Get(); }

    void StartSetup();
    void OnPlayerEntered();
    void OnPlayerExit();
    void StartGrowing();

    void EnterGatheringZone();
    void ExitGatheringZone();
    void HitGatheringZone();
    void ShakeFoliageTween();
    void SetGatheringZone();
    void ClearGatheringZone();

    void ActivateZone();
    void DeActivateZoneActivation();

    void TurnOnUI();
    void TurnOffUI();
    void TurnOnCamera();
    void TurnOffCamera();

    void IncreaseLevelBasedOnHour(int hour);
    void CheckHoursPassedToChangeStage(int hour);
    void ContinueGrowing();
    void FinishGrowing();

protected:
    void OnActivate() override;
    void OnStart() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    engine::Routine Tutorial();
    engine::Routine HideZoneLater();
    void AttachGrowth();
    void DetachGrowth();
    void FaceHeroToZone() const;
    void RaisePhase(std::vector<engine::Event<>>& events, int index, const char* table);
    int ClockHour(int fallback) const;
    TimeController* Clock() const;
    bool HasRecord() const;
    void WriteUi(engine::ui::Text* text, const std::string& value) const;

    std::shared_ptr<GatheringZoneGrowth> growth;
};
