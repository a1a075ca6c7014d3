#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "foundation/core/Enums.h"
#include "foundation/save/BloquersSaveData.h"
#include "world/blockers/ScriptedSceneHold.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Object;
class Sprite;
class VirtualCamera;
} // namespace engine
class ItemData;
class NPCController;
class WayPoint;

// A path blocker of the overworld: a song statue broken by its weather song, an obstacle smashed with
// a carried tool, or a passage a villager builds once a shop quest is done. Its state is one record
// of SaveData::BloquerStatus, set before the scene that removes it plays.
class BloquerController final : public engine::Component {
public:
    static constexpr const char* HeroKey = "bloquercontroller";
    static constexpr int PickaxeId = 127;
    static constexpr int StrongPickaxeId = 471;
    static constexpr float HeroOffsetFromBuilder = 1.5f;
    static constexpr float StatueShake = 1.2f;

    std::string blockerID;
    Enums::TypeOfBloquer type = Enums::TypeOfBloquer::Song;
    engine::Ref<NPCController> npcToAddHearts;  // hidden while the passage is not built
    engine::Ref<engine::Object> npcBridgeQuest; // hidden once the passage is built
    std::string standartObject;                 // template of the intact obstacle
    std::shared_ptr<engine::Sprite> destroyedVisual;
    std::vector<std::shared_ptr<ItemData>> neededObject; // tools that smash it, by preference
    engine::Ref<engine::Object> instansiateBloquer;      // run time: the object made from a template
    std::string brokenObject;                            // template of the unbuilt passage
    std::string constructedObject;                       // template of the built passage
    std::string NPCToSpan;                               // template of the building villager
    std::shared_ptr<engine::Sprite> hintContruct;
    engine::Ref<engine::Object> npcPosition; // the builder stands here, the hero 1.5 to its right
    std::string completedQuestTitle;
    Enums::TypeOgSong song = Enums::TypeOgSong::Rain;
    std::string bloquerObject; // template of the statue; its first child carries the animator
    engine::Ref<engine::Object> npcPositionSong;
    engine::Ref<WayPoint> path;
    std::string NPCToSave; // template of the freed villager (NPCController and Movement)
    engine::Ref<engine::VirtualCamera> cameraHighlight;
    std::string smokeTemplate;
    bool unlockCompanion = false;
    int companionID = 0;
    engine::Ref<engine::Object> companionTrappedObj;
    engine::Event<> eventWhenCompanionUnlocked;
    bool bloquerDestroyed = false;
    BloquersSaveData tSaveData;
    std::shared_ptr<engine::Sprite> hintSprite;
    bool playerInsite = false;
    engine::Ref<engine::Animator> animStatue;

    void OnPlayerEntered();
    void OnPlayerExit();
    void CheckInventory();
    void CheckQuestStatus();
    void ActivatePlayerHint();
    void DeactivatePlayerHint();
    void BreackableSet();
    void SongSet();
    void ConstructableSet();
    void ConstructableDestroyed();
    void Contruction();
    void CheckSong();
    void saveBloquerBroken();

    bool IsSequenceRunning() const { return sequence.IsRunning(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    engine::Routine StartUp();
    engine::Routine BreackStatue();
    engine::Routine StartConstruction();
    engine::Routine StartDestruction(std::shared_ptr<ItemData> tool);
    void BeginSequence(engine::Routine routine);
    engine::Object* Spawn(const std::string& templateName, engine::Object* parent);
    void ShowTool(const ItemData& tool);
    void PutToolAway();
    void UnlockTrappedCompanion();
    void EndSequenceEarly();

    ScriptedSceneHold scene{HeroKey};
    engine::RoutineSlot sequence;
    engine::Subscription songPlayed;
    engine::Subscription bridgeBuilt;
    engine::Ref<engine::Object> freedVillager;
    std::shared_ptr<ItemData> toolInHand; // the tool out of the bag while smashing
};
