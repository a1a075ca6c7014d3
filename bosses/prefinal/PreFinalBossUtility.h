#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PreFinalBattleController;
class ZadDadClone;

// On an animated figure of the pre-final battle: the shooting animation's event, handed to the
// battle (the shadow's ball) or to the clone (its laser).
class PreFinalBossUtility final : public engine::Component {
public:
    engine::Ref<PreFinalBattleController> preFinalBattleController;
    engine::Ref<ZadDadClone> clone;

    void ShootLaser();
};
