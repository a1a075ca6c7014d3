#pragma once
#include "cinematics/kit/CinematicLines.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include <memory>
#include <string>

namespace engine {
class Object;
class PlayableDirector;
class Sprite;
} // namespace engine
class CinematicsSaveController;
class ItemData;
class QuestReporter;

// The steps the guide's track calls: its lines (which hold the track), the tower's entrance video,
// the glass, the house key and the unlocked house, and the changes to the tower and the stage.
class CoronyaCutscenController final : public engine::Component {
public:
    static constexpr const char* SpeakerId = "NPC_OWL_01";
    static constexpr const char* TowerScene = "000_Tower0";
    static constexpr const char* StageScene = "000_Stage";

    engine::Vector3 tmpPosition{};
    engine::Vector3 finalPosition{};
    std::shared_ptr<ItemData> lupa;
    engine::Ref<engine::Object> tiemeline;
    engine::Ref<CinematicsSaveController> saveController;
    engine::Ref<engine::PlayableDirector> director;
    std::shared_ptr<engine::Sprite> headSpriteDialogs;
    std::shared_ptr<ItemData> keyZadHouseItem;
    engine::Ref<QuestReporter> questReporterShowTower;

    void TeleportRealZad();
    void TeleportToFinalPosition();
    void GiveLupa();
    void ShowDialog(const std::string& dialogKey);
    void StartTowerEntranceCinematic();
    void PresentKeyHouseItem();
    void UnlockZadHouse();
    void GoToStageToUnlockHouse();
    void TurnCutsceneOff();
    void CompleteCoronyaCutscene();
    void CheckIfCanActivateOwlLeavingScene();

protected:
    void OnDeactivate() override;

private:
    void ChangeScene(const char* scene, float x, float y);

    CinematicLines lines;
    engine::RoutineSlot line;
};
