#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <memory>
#include <string_view>

namespace engine {
class Object;
}
class Chest;
class CompletedQuestsData;
class GameData;
class NPCController;
class QuestStatus;

// The mouse's locked chest: with the key in the bag it opens and the room's ending starts; without
// it the mouse says it needs the key.
class MouseAskingKey final : public engine::Component {
public:
    static constexpr std::string_view HeroKey = "mouseaskingkey";

    engine::Ref<Chest> chest;
    std::shared_ptr<QuestStatus> unlockChestQuest;
    std::shared_ptr<GameData> gameData;
    engine::Ref<engine::Object> gameOver;
    engine::Ref<engine::Object> chestFocusCamera;
    engine::Ref<engine::Object> keyDialogue;
    engine::Ref<NPCController> npc;
    std::shared_ptr<CompletedQuestsData> completedQuestsData; // not used

    void TryToOpen();
    void ShowKeyDialogue();
    bool IsOpening() const { return opening; }

protected:
    void OnDeactivate() override;

private:
    engine::Routine GameOver();
    engine::Routine ShowKeyDialogueRoutine();

    HeroHold hold{HeroKey};
    engine::RoutineSlot sequence;
    bool opening = false;
};
