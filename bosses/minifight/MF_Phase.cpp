/*
 * Tells the mini fight, if anything listens, that a phase is over.
 */
#include "bosses/minifight/MF_Phase.h"
#include "bosses/minifight/MiniFightController.h"

void MF_Phase::EndPhase() {
    if (MiniFightController::OnPhaseEnded.HasListeners()) MiniFightController::OnPhaseEnded.Invoke();
}
