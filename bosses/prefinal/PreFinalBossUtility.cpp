/*
 * Passes the shooting animation's event to the battle, the clone or both, whichever of the
 * references are set.
 */
#include "bosses/prefinal/PreFinalBossUtility.h"
#include "bosses/prefinal/PreFinalBattleController.h"
#include "bosses/prefinal/ZadDadClone.h"

void PreFinalBossUtility::ShootLaser() {
    if (PreFinalBattleController* battle = preFinalBattleController.Get()) battle->ShootLaserPhase4();
    if (ZadDadClone* figure = clone.Get()) figure->ShootLaser();
}
