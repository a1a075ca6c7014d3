#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "player/HeroHold.h"
#include <vector>

namespace engine {
class Object;
}
class NPCController;
class Toggle;
class WayPoint;

// The companions' camp: its figures mirror the save (a figure stands there exactly when its
// companion is unlocked and not out), and choosing one hands it to the follower.
class CompanionsSelector final : public engine::Component {
public:
    static constexpr const char* BlockerKey = "companionselector";
    static constexpr float StartDelay = 0.2f;

    std::vector<engine::Ref<engine::Object>> companions; // the camp figures, indexed by companion id
    engine::Ref<WayPoint> firstPathPlayer;
    engine::Ref<engine::Object> cameraTutorial;
    engine::Ref<engine::Object> cameraBanner;
    engine::Ref<Toggle> firePitToggle;
    std::vector<engine::Ref<engine::Object>> compis; // the figures the tutorial may start with
    int followingCompanions = 0;

    // True while a choice, send-back or the tutorial runs; a second one asked meanwhile is ignored.
    bool IsBusy() const { return sequence.IsRunning(); }

    void CheckSaves();
    void SwitchCompanion(int companionID);
    void MakeCompanionsStayInPlace();
    void StartTutorial();
    void UnlockAllCompanions();

protected:
    void OnStart() override;
    void OnDeactivate() override;

private:
    engine::Routine StartRoutineDelayed();
    engine::Routine ChooseCompanion(int companionID);
    engine::Routine SendBack();
    engine::Routine Tutorial(int companionID);
    engine::Routine Line(NPCController* figure, const char* key);
    bool StartSequence(engine::Routine routine);
    engine::Object* Figure(int companionID) const;
    static void MarkFollowing(int companionID);
    // The follower shows the chosen companion where its figure stood.
    void HandOver(int companionID);

    // Gives back whatever a sequence took, on its end or when it is cut short.
    void Release();

    engine::RoutineHandle sequence;
    HeroHold hold{BlockerKey};
    bool menusHidden = false;
    bool screenCovered = false;
    bool heroDisabled = false;
    bool controlsHidden = false;
    bool speedsChanged = false;
    float heroSpeed = 0.0f;
    float companionSpeed = 0.0f;
    engine::Ref<NPCController> talkingFigure;
};
