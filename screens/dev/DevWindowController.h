#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/ui/WindowSession.h"
#include "screens/dev/CompletionStuffForChapter.h"
#include "screens/dev/DevSceneJump.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CompletedQuestsData;
class ItemData;
class QuestConfiguration;
class QuestSaveData;
class TowerData;
class WindowManager;

// The developer window: scene jumps, items, coins and hearts, tower floors, and saves put into the
// state a chapter starts with. It opens on the hero's developer input in a development build only;
// in a release build its object switches itself off as soon as it is shown, so nothing of it runs.
// Its changes go into the record in play; SaveToSlot writes that record as a save point would.
class DevWindowController final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "devwindowcontroller";
    static constexpr float SubscribeDelaySeconds = 0.5f;
    static constexpr int ElevatorQuestId = 23;
    static constexpr int HeartDoorCutsceneRoom = 14;
    static constexpr const char* ForestBlocker = "B_Forest_FallenTree";

    bool IS_ENABLED = true; // kept for the scenes that set it; the build kind decides
    engine::Ref<WindowManager> window;
    std::vector<std::string> scenes;
    std::vector<std::string> puzzleScenes;
    std::shared_ptr<CompletedQuestsData> questsData;
    std::shared_ptr<TowerData> towerData;
    CompletionStuffForChapter infoChapter2;
    CompletionStuffForChapter infoChapter3;
    CompletionStuffForChapter infoChapter4;
    CompletionStuffForChapter infoChapter5;
    CompletionStuffForChapter infoEpilogue; // not used
    std::vector<int> indexStarPuzzles;
    std::vector<int> indexFinalBattles;
    std::string CoronyaInputEventIndex; // the text of the guide-event field
    std::string CoronyaInputMirrorIndex;

    bool IsOpen() const { return session.IsHeroHeld(); }

    void OpenDevWindow();
    void CloseDevWindow();
    void GoToLevelController(int index);
    void GoToPuzzleLevelController(int index);

    void GiveCoins(int quantity);
    void GiveHearts(int quantity);
    void GiveItemButon(int index);
    void ClearInventory();
    void ClearChest();
    void AddItemToBag(const std::shared_ptr<ItemData>& item);
    // Deletes the file and the photos of the slot in play (development builds only); the saves
    // folder goes too once it is empty.
    void EraseData();
    // Writes the record in play to its slot, as a save point does; false when nothing was written.
    bool SaveToSlot();

    void CompleteBloquer(const std::string& id);
    void UnlockElevator();
    void CompleteQuests(const std::vector<std::shared_ptr<QuestSaveData>>& quests);
    void CompleteQuests(const std::vector<std::shared_ptr<QuestConfiguration>>& quests);
    void SaveCutscenePlayed(int index);
    void SetToShowedCinematicHeartDoor(int roomIndex);
    void CompletePuzzle(int roomIndex, const std::string& questName, bool reloadScene);

    void UnlockChapter2();
    void UnlockChapter3();
    void UnlockChapter4();
    void UnlockChapter4WithoutNightMode();
    void UnlockChapter5();
    void UnlockEpilogue();

    void UpdateCoronyaEventIndex();
    void UpdateCoronyaMirrorIndex();
    void OnToggleUI(bool toggleValue);
    // Shows the item buttons whose item's asset name, name or shop quest holds `text` (any case);
    // every button for an empty text.
    void SearchItems(const std::string& text);

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Routine ListenLater();
    void JumpTo(const std::vector<std::string>& names, int index);
    const CompletionStuffForChapter& Info(int chapter) const;
    void RunChapterSteps(int chapter, bool nightMode);
    void MarkFloorSolved(int roomIndex);
    void Finish(bool reloadScene);

    DevSceneJump jump;
    engine::Subscription devMenuInput;
    engine::RoutineSlot listening;
    WindowSession session{HeroKey};
};
