/*
 * Puts the closing cutscene triggers into their scenes and ties the star cinematic to the villager
 * who starts it. AddGoldenStar makes one Ezra and hands him to the fountain scene, Earl's return
 * and the cinematic, so he has to exist before any of them. From then on control sits in his
 * interaction listener, which reads the current save at the moment of the talk and picks between
 * the cinematic and his ordinary conversation.
 */
#include "content/scenes/overworld/StarAndEpilogue.h"
#include "cinematics/cutscenes/ActivateCutsceneCementeryEpilogue.h"
#include "cinematics/cutscenes/CinematicGoldenStar.h"
#include "content/data/Items.h"
#include "content/kit/WorldPieces.h"
#include "content/scenes/overworld/EarlReturn.h"
#include "content/scenes/overworld/EzraFountain.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "foundation/save/SaveData.h"
#include "items/catalogue/ItemData.h"
#include "npc/villagers/NPCMainController.h"
#include "player/interaction/InteractionSource.h"

namespace content {

void AddForestEpilogue(engine::Scene& forest) {
    forest.CreateObject("CementeryEpilogue").AddComponent<ActivateCutsceneCementeryEpilogue>();
}

void AddGoldenStar(engine::Scene& village) {
    NPCMainController& ezra = AddVillageEzra(village);
    AddEzraFountainScene(village, ezra);
    AddEarlReturn(village, ezra);
    CinematicGoldenStar& star =
        village.CreateObject("GoldenStarCinematic").AddComponent<CinematicGoldenStar>();
    star.goldenGlass = FindItem(ItemData::goldenGlassId);
    star.ezraController = engine::Ref<NPCMainController>(&ezra);
    // Ezra asks for the fragments; with all three found in the endless night he makes the star.
    const engine::Ref<CinematicGoldenStar> starRef(&star);
    const engine::Ref<NPCMainController> ezraRef(&ezra);
    engine::Object& spot = ezra.GetObject().CreateChild("Interaction");
    InteractionSource& source = AddInteractable(spot, {2.4f, 1.6f});
    source.isNPCInteraction = true;
    source.InteractionReceived.AddListener([starRef, ezraRef] {
        const SaveData& save = SaveData::current();
        // The save is read afresh at each talk. With 2 fragments, or with 3 but no always-night
        // mode, the talk falls through to Interact; with 3 in that mode it calls GiveStars and
        // returns, so both never run from one press. If the star is gone, Ezra still talks.
        if (starRef && save.isAlwaysNightModeEnabled != 0 && save.starFragmentsCollected >= 3) {
            engine::Log::Info("Zad hands the star fragments to Ezra");
            starRef->GiveStars();
            return;
        }
        if (NPCMainController* live = ezraRef.Get()) live->Interact();
    });
}

} // namespace content
