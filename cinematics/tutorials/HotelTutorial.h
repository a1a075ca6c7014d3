#pragma once
#include "cinematics/kit/CinematicLines.h"
#include "cinematics/kit/TutorialWalk.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <memory>

namespace engine {
class Object;
class Sprite;
} // namespace engine
class NPCController;
class WayPoint;

// The parrot's short explanation in the hotel: her puppet beside Zad under a side view and a
// close-up, four lines in two pairs, then both walk off and her everyday self comes back.
class HotelTutorial final : public engine::Component {
public:
    static constexpr const char* SpeakerId = "NPC_PARROT_01";
    static constexpr float LineBefore = 1.0f;
    static constexpr float WalkSpeed = 2.0f;

    engine::Ref<NPCController> parrotOriginal;
    engine::Ref<NPCController> parrotCinematic;
    engine::Ref<engine::Object> parrotEmotionsBubble;
    engine::Ref<WayPoint> parrotExitPath;
    engine::Ref<WayPoint> zadExitPath;
    engine::Ref<engine::Object> highlightConversationCam;
    engine::Ref<engine::Object> leftSideCamera;
    std::shared_ptr<engine::Sprite> parrotHead;
    std::shared_ptr<engine::Sprite> parrotDialogue1;
    std::shared_ptr<engine::Sprite> parrotDialogue2;
    engine::Event<> eventWhenTutorialEnds;
    engine::Vector3 puppetPlace{-43.64f, -25.18f, 0.0f};
    float zadInitialSpeed = 0.0f;

    void StartTutorial();
    void ZadArrives();
    bool IsRunning() const { return running.IsRunning() || walk.IsTaken(); }

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Routine Tutorial();
    void SetBubbleChild(int index, bool shown);
    void SetBubblePicture(const std::shared_ptr<engine::Sprite>& picture);
    // Everything the tutorial took, given back; safe on every path out.
    void GiveBack();

    CinematicLines lines;
    TutorialWalk walk;
    engine::RoutineSlot running;
};
