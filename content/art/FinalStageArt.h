#pragma once
#include <string>

namespace content::art {

class SpriteSheet;

// The tower's final stage: the tall mirror's gilt frame ("FinalStage.Mirror.Frame") and the glass
// laid over it ("Fx.FinalStageMirrorGlass"), the fireflies' swarm ("Fx.FinalStageFireflies"), the
// teleport plate, and one drawing per bowl order ("FinalStage.Clue." followed by the order's digits).
void AddFinalStageArt(SpriteSheet& sheet);

// The bowl orders the torch room is authored with, as digit strings.
inline constexpr const char* FinalStageOrders[] = {"3142", "2413", "4321", "1324"};

std::string FinalStageClueName(const std::string& order);

} // namespace content::art
