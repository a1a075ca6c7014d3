#include "content/scenes/overworld/StarAndEpilogue.h"
#include "cinematics/cutscenes/ActivateCutsceneCementeryEpilogue.h"
#include "cinematics/cutscenes/CinematicGoldenStar.h"
#include "content/data/Items.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "items/catalogue/ItemData.h"

namespace content {

void AddForestEpilogue(engine::Scene& forest) {
    forest.CreateObject("CementeryEpilogue").AddComponent<ActivateCutsceneCementeryEpilogue>();
}

void AddGoldenStar(engine::Scene& village) {
    CinematicGoldenStar& star =
        village.CreateObject("GoldenStarCinematic").AddComponent<CinematicGoldenStar>();
    star.goldenGlass = FindItem(ItemData::goldenGlassId);
}

} // namespace content
