/*
 * Declares the fountain scene as a chain of public steps around one private conversation routine.
 * StartCinematic, the arrival steps and the last lines share two hero holds, one CinematicLines
 * and the heroOff flag, so the steps depend on being called in the order of the scene.
 */
#pragma once
#include "cinematics/kit/CinematicLines.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "player/HeroHold.h"
#include <memory>
#include <string_view>

namespace engine {
class Object;
class Sprite;
} // namespace engine
class NPCController;
class NPCMainController;
class WayPoint;

// At the start of chapter 5 the owl Earl comes back to the village fountain where the wolf Ezra
// waits: Zad walks in, Earl arrives, both speak, Earl moves to his new place and Zad steps away.
class EarlReturningToVillage final : public engine::Component {
public:
    // This key covers only the setup inside StartCinematic; HoldKey covers the conversation and
    // the last lines.
    static constexpr std::string_view CinematicKey = "Cinematic";
    static constexpr std::string_view HoldKey = "earlreturntovillage";
    static constexpr const char* EarlId = "NPC_OWL_01";
    static constexpr const char* EzraId = "NPC_WOLF_01";
    static constexpr float WalkSpeed = 2.0f;

    engine::Ref<NPCController> ezraNPCController;
    engine::Ref<NPCController> earlNPCController;
    engine::Ref<NPCMainController> earlMainController;
    engine::Ref<NPCMainController> ezraMainController;
    engine::Ref<WayPoint> pathEarlArriving;
    engine::Ref<WayPoint> pathEarlRelocateNearFountain;
    engine::Ref<WayPoint> pathZadMoveAwayFountain;
    engine::Ref<WayPoint> zadEnterWaypoint;
    engine::Vector3 ezraTransformPos{};
    engine::Vector3 earlTransformPosInitial{};
    // Where OnStart puts the owl when chapter 5 is already saved.
    engine::Vector3 zadTransformPos{};
    engine::Ref<engine::Object> vCam;
    std::shared_ptr<engine::Sprite> headOwlDialogs;
    std::shared_ptr<engine::Sprite> headEzraDialogs;
    std::shared_ptr<engine::Sprite> image01, image02, image03, image04, image05;
    std::shared_ptr<engine::Sprite> image09, image10, image11, image12;
    float zadIniSpeed = 0.0f;

    void ChangeToDownOwl();
    void ChangeToLeftOwl();
    void ChangeToRightOwl();
    void ChangeToUpOwl();
    void StartCinematic();
    // Follows the hero's walk in, before the talk; ZadArrived follows his walk away and ends the
    // scene.
    void OnZadArrived();
    void EarlArrived();
    void EarlRelocated();
    void ZadArrived();
    void ShowLastDialogEarl();
    void ShowLastDialogEzra();

    bool IsTalking() const { return dialogue.IsRunning(); }

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine Dialogue();
    engine::Routine Line(NPCController* speaker, const ScriptLine& line,
                         std::shared_ptr<engine::Sprite> bubble);
    engine::Routine EndBlock(NPCController* speaker);
    engine::Routine LastLine(ScriptLine line);
    void TurnHeroLeft();
    void Place(const engine::Ref<NPCController>& npc, engine::Vector3 at);

    HeroHold cinematicHold{CinematicKey};
    HeroHold hold{HoldKey};
    CinematicLines lines;
    engine::Subscription badgeEnded;
    // Also guards EarlArrived against starting a second conversation.
    engine::RoutineSlot dialogue;
    engine::RoutineSlot lastLine;
    bool heroOff = false;
};
