#pragma once
#include "cinematics/kit/CinematicLines.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "player/HeroHold.h"
#include <memory>
#include <string>

namespace engine {
class Animator;
class Object;
class Sprite;
} // namespace engine
class NPCController;

// A freed villager's thanks in a room, as its track calls the steps: the screen through black into
// the track, up to five lines, and either back into the room or on to the pending story scene.
class CompanionsCutsceneController final : public engine::Component {
public:
    static constexpr const char* HoldKey = "companioncutscene";
    static constexpr const char* LibraryScene = "000_Lake_Library";
    static constexpr const char* StageScene = "000_Stage";
    static constexpr float CoverSeconds = 1.5f;
    static constexpr float BlendSeconds = 1.0f;

    engine::Ref<engine::Object> track;
    engine::Ref<engine::Animator> cinematicZadAnim;
    engine::Ref<NPCController> companion;
    engine::Ref<engine::Object> vCamRoom;
    std::shared_ptr<engine::Sprite> headSprite;
    std::string npcName;
    std::string companionDialogue_01;
    std::string companionDialogue_02;
    std::string companionDialogue_03;
    std::string companionDialogue_04;
    std::string companionDialogue_05;
    engine::Vector3 zadInitialPos{};

    // The scene the pending story cutscene waits in: the library before the stage; empty for none.
    static std::string NextScene();
    // Changes to NextScene when there is one; true when it did.
    static bool GoToNextScene();

    void StartCinematic();
    void EndCinematic();
    void TeleportRealZad();
    void ZadSurprised();
    void CompanionGiveThanks();
    void RotateCompanion();
    void RunDialogOne() { RunDialog(companionDialogue_01); }
    void RunDialogTwo() { RunDialog(companionDialogue_02); }
    void RunDialogThree() { RunDialog(companionDialogue_03); }
    void RunDialogFour() { RunDialog(companionDialogue_04); }
    void RunDialogFive() { RunDialog(companionDialogue_05); }
    void CloseDialog();
    void GoToScene();
    bool IsHoldingHero() const { return hold.IsHeld(); }

protected:
    void OnDeactivate() override;

private:
    engine::Routine Opening();
    engine::Routine Closing();
    void RunDialog(const std::string& key);
    static void SetBlend(float seconds);

    HeroHold hold{HoldKey};
    engine::RoutineSlot sequence;
    bool dialogOpen = false;
};
