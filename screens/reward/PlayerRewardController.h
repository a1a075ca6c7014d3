#pragma once
#include "engine/core/Component.h"

// The reward pop-up above the hero; the hero holds it so quests, shops and cutscenes find it.
class PlayerRewardController final : public engine::Component {};
