#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/save/TowerQuestSaveData.h"
#include "player/HeroHold.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}
class CheckSavedQuest;
class CompletedQuestsData;
class GameData;
class NPCController;
class QuestStatus;
class WayPoint;

// The freed mouse by its house: it waits, thinking, while Zad gathers the five wood pieces, takes
// them, walks home and builds its bench, and smoke rises from the chimney. The pieces gathered,
// the hand-over and the bench are kept in the save ("MouseWood" and the room's "MouseBench" record).
class MouseAskingWood final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "mouseaskingwood";
    static constexpr const char* BenchRecordName = "MouseBench";
    static constexpr int WoodPieces = 5;

    int RoomIndex = 0;
    int IndexToCheck = 0;
    // For a house outside the tower: the current floor is then left alone.
    bool skipAssignIndexOnStart = false;
    std::string QuestName = BenchRecordName;
    engine::Ref<CheckSavedQuest> mouseBenchQuest;
    engine::Ref<NPCController> mouse;
    engine::Ref<WayPoint> mouseWaypoint;
    engine::Ref<engine::Object> bench;
    std::vector<engine::Ref<engine::Object>> woodObjects;
    std::shared_ptr<CompletedQuestsData> completedQuestsData;
    engine::Ref<engine::Object> mouseFocusCamera;
    engine::Ref<engine::Object> chimneyFocusCamera;
    engine::Ref<engine::Object> woodDialogue;
    engine::Ref<engine::Object> thinkingDialogue;
    bool mouseReleased = false;
    std::shared_ptr<GameData> gameData;
    std::shared_ptr<QuestStatus> quest;
    engine::Ref<engine::Object> smoke;
    engine::Ref<engine::Object> wood1;
    engine::Ref<engine::Object> wood2;
    engine::Ref<engine::Object> wood3;
    engine::Ref<engine::Object> wood4;
    engine::Ref<engine::Object> wood5;
    TowerQuestSaveData tSaveData;
    engine::Event<> BenchBuilt; // the scene marks the room's record done
    bool MouseReleasedSave = false;
    bool BenchCompleted = false;

    void SaveCheck();
    // Shows the house as the save says (what the start does); for a mouse freed in the same scene.
    void ShowAsSaved();
    void CheckWood();
    void AddWoodQuest();
    void ShowWoodDialogue();
    void WalkToHomeCall();
    void MouseEnteredHouse();

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine ShowDialogue();
    engine::Routine WalkToHome();
    engine::Routine CreateBench();

    HeroHold hold{HeroKey};
    engine::RoutineSlot sequence;
};
