#pragma once
#include "engine/core/Event.h"
#include "foundation/faces/FaceSlot.h"
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AnalyticsManager;
class AudioManagerController;
class GameData;
class GatheringZoneGrowth;
class PlantGrowth;
class ItemDataSaveController;
class InputController;
class MusicController;
class SceneController;
class TimeController;
namespace engine {
class Object;
}
class GameController;

// The hub's world state as the game code reads and sets it: the registry, the services, the
// tower floor in play, the always-night mode and the slot in play.
// The hub (GameController) is the game's own; tests install their own through the slot.
class HubWorld : public FaceSlot<HubWorld, GameController> {
public:
    virtual ~HubWorld() = default;

    static constexpr int DefaultRoomSaveIndex = 14;
    virtual engine::Object& GetObject() const = 0;
    virtual GameData* GetGameData() const = 0;
    virtual SceneController* GetSceneController() const = 0;
    virtual std::string ActiveSceneName() const = 0;
    virtual InputController* GetInputController() const = 0;
    virtual TimeController* GetTimeController() const = 0;
    virtual MusicController* GetMusicController() const = 0;
    virtual bool CheckIfPlayerOnTower() const = 0;
    virtual bool CheckIfPlayerOnCaves() const = 0;
    virtual void SetUpLigths() = 0;
    virtual void EnableAlwaysNightMode() = 0;
    virtual void CheckIfNightModeEnabled() = 0;
    virtual void DisableAlwaysNightMode() = 0;
    virtual void SetRandomHourTime() = 0;
    virtual void CheckSelfies() = 0;
    virtual void CompleteJournalSection(const std::string& section) = 0;
    virtual void StartFadeMusic(const std::string& exposedParam, float duration, float targetVolume) = 0;
    virtual void StopPlayerMovementDelay(float delay) = 0;
    virtual void ResumePlayerMovementDelay(float delay) = 0;
    virtual void SetUpInventory() = 0;
    virtual void SetUpgradeBag1ToDefault() = 0;
    virtual std::shared_ptr<GameData> SharedGameData() const = 0;
    virtual int GetRoomSaveIndex() const = 0;
    virtual void SetRoomSaveIndex(int value) = 0;
    virtual bool GetIsAlwaysNightMode() const = 0;
    virtual void SetIsAlwaysNightMode(bool value) = 0;
    virtual int GetCurrentSaveFileIndex() const = 0;
    virtual void SetCurrentSaveFileIndex(int value) = 0;
    virtual AnalyticsManager* GetAnalyticsController() const = 0;
    virtual AudioManagerController* GetAudioPoolController() const = 0;
    virtual engine::Object* GetNPCFollowerObject() const = 0;
    virtual std::shared_ptr<ItemDataSaveController> SharedItems() const = 0;
    virtual int GetLastNPCRescuedSaveIndex() const = 0;
    virtual void SetLastNPCRescuedSaveIndex(int value) = 0;
    virtual void SetNPCFollowerObject(engine::Object* value) = 0;
    virtual std::map<std::string, std::shared_ptr<GatheringZoneGrowth>>& GetGatheringZoneGrowths() = 0;
    virtual std::vector<engine::Subscription>& GetGrowingResourcesSaveActions() = 0;
    virtual void CheckSelfies(std::size_t selfiesInCatalogue) = 0;
    virtual std::vector<engine::Subscription>& GetGrowingPlantsSaveActions() = 0;
    // A TowerData::Stages value: the tower's table stays out of this header.
    virtual void SetLastNPCRescuedZone(int stage) = 0;
    virtual std::map<int, std::shared_ptr<PlantGrowth>>& GetPlantGrowths() = 0;
    // A zone reached in the world: the map shows it unlocked; nothing once it is.
    virtual void UnlockBeachZone() {}
    virtual void UnlockDesertZone() {}
    virtual void UnlockMountainsZone() {}
    virtual void UnlockSwampZone() {}
    virtual void UnlockJungleZone() {}
};

extern template class FaceSlot<HubWorld, GameController>;
