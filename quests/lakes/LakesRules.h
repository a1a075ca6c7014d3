#pragma once
#include "engine/core/Ref.h"
#include <vector>

namespace engine {
class Object;
}
class NPCController;

// What every lakes component does alike: switching its objects with the lakes' state and the bears'
// return to their everyday life once the lakes are open.
namespace LakesRules {

bool AreLakesUnlocked();
void SetShown(const std::vector<engine::Ref<engine::Object>>& objects, bool shown);
// The three bears' conversations go back to "Generic" and their saved schedules to set 1; a bear
// with no saved record gets none.
void ResetBears();
// The lakes quest of the bear Pete is not paid here: it counts as fulfilled once the lakes are open,
// so his next talk pays it, once.
void BearPeteRewardTest(const NPCController* bearPete);

} // namespace LakesRules
