/*
 * Declares the room's stages and the state they share. The public methods each start one stage,
 * the private routines carry the stages out over time, and the slots, holds and flags keep what
 * has to be stopped or undone when the room is deactivated.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroSwitchOff.h"
#include "world/blockers/ScriptedSceneHold.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
class Sprite;
class SpriteRenderer;
} // namespace engine
class Door;
class NPCController;
class Puzzle1GameActions;
class WayPoint;

// The slide puzzle room as a stage of the story: the puzzle closes, the pedestal's letters shine, Zad
// walks to the rock where the staff appears, a video plays, and the coyote father takes the staff
// and leaves with his minions through the opened door, Zad after them.
class SlidePuzzleRoomController final : public engine::Component {
public:
    // The main story and the highlight scene hold under separate keys, so the highlight can
    // release its own hold when it ends.
    static constexpr const char* RoutineKey = "routine";
    static constexpr const char* HighlightKey = "slidepuzzleroom";
    static constexpr const char* SpeakerId = "NPC_COYOTE_01";
    static constexpr const char* HighlightLine = "CoyoteDad_SlidePuzzleAnimation_01";
    static constexpr const char* StaffVideo = "SlidePuzzle";
    static constexpr const char* GlowSound = "LV_04_TOWER_GLOW_TABLET";
    static constexpr const char* FanfareSound = "LV_Fanfarria_8";
    static constexpr const char* MinionsSound = "LV_04_TOWER_MINIONS_LOOP";
    // Divides the elapsed time in Letters; at zero the loop body would not run and the letters
    // would go straight to full opacity.
    static constexpr float LettersSeconds = 3.0f;
    static constexpr float WalkSpeed = 3.0f;

    engine::Ref<Puzzle1GameActions> puzzle1Actions;
    engine::Ref<WayPoint> zadPathToRock;
    engine::Ref<WayPoint> zadPathToExit;
    engine::Ref<engine::SpriteRenderer> shiningLetters;
    engine::Ref<engine::Object> cameraPedestal;
    engine::Ref<engine::Object> cameraPedestalLetters;
    engine::Ref<engine::Object> cameraDoor;
    engine::Ref<engine::Object> vCamHighlight;
    engine::Ref<engine::Object> baculo;
    std::string smokeTemplate; // the template of the smoke puff
    std::shared_ptr<engine::Sprite> interrogationSpriteDialog;
    engine::Ref<Door> door;
    engine::Ref<WayPoint> zadDadPathToExit;
    engine::Ref<WayPoint> zadDadPathToExit2;
    // Started in list order, half a second apart; an unset entry is skipped but still takes its
    // half second.
    std::vector<engine::Ref<WayPoint>> minionPathToExit;
    std::vector<engine::Ref<WayPoint>> minionPathToExit2;
    // Hidden when zadDadWithBaculo is shown, one second after the video is started, so the father
    // changes from one object to the other.
    engine::Ref<engine::Object> zadDadVariant;
    engine::Ref<NPCController> zadDadWithBaculo;
    std::shared_ptr<engine::Sprite> headDadDialogs;
    // Overwritten by PlayInGameCutscene with the hero's normal speed, so a value set beforehand
    // lasts only when there is no HeroControl.
    float initialPlayerSpeed = 0.0f;

    void PlayInGameCutscene();
    void ZadArrivedToRock();
    void CinematicEnds();
    void LastMinionExitRoom();
    void HighlightSlidePuzzle();

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine Letters();
    engine::Routine AtTheRock();
    engine::Routine FatherLeaves();
    engine::Routine FollowOut();
    engine::Routine Highlight();
    void RestoreSpeed();
    void HeroInteraction(bool enabled);

    engine::RoutineSlot sequence;
    // Apart from sequence, because AtTheRock may still be running in that slot when the video
    // ends.
    engine::RoutineSlot leaving;
    engine::RoutineSlot highlight;
    engine::Subscription videoStops;
    ScriptedSceneHold routineHold{RoutineKey};
    ScriptedSceneHold highlightHold{HighlightKey};
    bool speedChanged = false;
    HeroSwitchOff interactionOff{HeroSwitchOff::Switch::Interaction};
    bool journalOff = false;
    bool minionsSounding = false;
    bool lineOpen = false;
};
