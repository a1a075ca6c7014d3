#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <string>

namespace engine {
class Animator;
}
class ActiveQuestIndicador;

// An older villager, as far as scripted scenes drive it: thanks, talking and its second activity.
class NPCController final : public engine::Component {
public:
    engine::Ref<engine::Animator> animator; // the one on this object when unset
    engine::Ref<ActiveQuestIndicador> EmotionsBubble;
    std::string thanksTrigger = "thanks";
    std::string talkingParameter = "isTalking";
    std::string activity2Parameter = "activity2";

    void GiveThanks();
    void StartTalking();
    void StopTalking();
    // A daytime activity: always-night mode leaves it out.
    void StartActivity2();

private:
    engine::Animator* Target() const;
};
