/*
 * Prepares an existing villager for the tutorial and builds the tutorial's object tree around a
 * given hiding place. The villager gets a dictionary entry and a path walker if it lacks them.
 * Zad's search is a chain of three walks in which the end of one calls the tutorial to start the
 * next, and the end of the last reports the find. The first walk is not started here.
 */
#include "content/scenes/overworld/MicryTutorialScene.h"
#include "cinematics/tutorials/MicryGameTutorial.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterSheets.h"
#include "content/art/InterfaceArt.h"
#include "content/kit/WorldPieces.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "foundation/core/GameController.h"
#include "npc/dialogue/NPCInfoDictionary.h"
#include "npc/helpers/MicryTransparentController.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Animation.h"
#include "npc/villagers/NPC_Movement.h"
#include "npc/villagers/NavigationWaypoint.h"
#include "player/movement/Movement.h"
#include "player/movement/WayPoint.h"
#include <string>

namespace content {

namespace {

constexpr const char* MicryLook = "Chameleon";

} // namespace

// Expects micry.idName to be set already, and the villager's anim too if its animation is to
// follow the new walker.
MicryGameTutorial& AddMicryGameTutorial(engine::Scene& scene, NPCMainController& micry,
                                        MicryTransparentController& seeThrough, engine::Vector3 hide) {
    // Adds the entry only when the id is not found, so building the scene again makes no
    // duplicate. Without a hub or a dictionary the step is skipped.
    if (GameController* hub = GameController::Instance();
        hub && hub->NPCDictionary && !hub->NPCDictionary->Find(micry.idName))
        hub->NPCDictionary->currentNPCList.push_back(
            {micry.idName, "Micry", art::Art(art::PortraitName(MicryLook))});
    engine::Object& micryObject = micry.GetObject();
    // Micry's walk to the hiding place goes on the village's paths.
    if (!micry.movement) {
        // Runs only for a villager that has no walker yet, so an existing one keeps its agent and
        // speed. The agent starts disabled.
        engine::NavMeshAgent& agent = micryObject.AddComponent<engine::NavMeshAgent>();
        agent.SetEnabled(false);
        NPC_Movement& walker = micryObject.AddComponent<NPC_Movement>();
        walker.agent = engine::Ref<engine::NavMeshAgent>(&agent);
        walker.speed = 2.2f;
        micry.movement = engine::Ref<NPC_Movement>(&walker);
        // The animation needs the same walker as the controller, otherwise it would have no
        // movement to follow.
        if (NPC_Animation* anim = micry.anim.Get()) anim->movement = engine::Ref<NPC_Movement>(&walker);
    }

    engine::Object& root = scene.CreateObject("MicryTutorial");
    // Inactive while its parts are filled in, and switched on just before returning.
    root.SetActive(false);
    engine::Object& hidingPlace = root.CreateChild("MicryTutorialHide");
    hidingPlace.transform.SetPosition(hide);
    NavigationWaypoint& toHide = hidingPlace.AddComponent<NavigationWaypoint>();
    // This waypoint moves Micry; the search walks below are Zad's.
    toHide.npc = engine::Ref<NPCMainController>(&micry);

    MicryGameTutorial& tutorial = root.AddComponent<MicryGameTutorial>();
    tutorial.micryController = engine::Ref<NPCMainController>(&micry);
    tutorial.micryHeadSprite = art::Art(art::PortraitName(MicryLook));
    tutorial.micryWaypoint = engine::Ref<NavigationWaypoint>(&toHide);
    tutorial.micryGameController = engine::Ref<MicryTransparentController>(&seeThrough);
    tutorial.dialogue_01 = art::Art("Talk.Sun");
    tutorial.dialogue_02 = art::Art("Speech.Runes");
    tutorial.notFoundSymbol = art::Art("Emotion.Sad");
    tutorial.foundSymbol = art::Art("Emotion.Happy");
    // Two empty spots by the square's west edge, then the trees where Micry hides.
    const engine::Vector3 spots[] = {hide + engine::Vector3{2.6f, 2.2f, 0.0f},
                                     hide + engine::Vector3{2.8f, -1.4f, 0.0f},
                                     hide + engine::Vector3{1.0f, 0.0f, 0.0f}};
    const engine::Ref<MicryGameTutorial> tutorialRef(&tutorial);
    // For a hiding place at (-10.4, 3.4) the walks end at (-7.8, 5.6), (-7.6, 2.0) and (-9.4,
    // 3.4), the last one unit short of Micry. The 3 here and the 2 in the listener both depend on
    // the number of spots, so adding a spot means changing both.
    for (int i = 0; i < 3; ++i) {
        WayPoint& walk = AddWalkTo(root, "ZadSearch" + std::to_string(i), spots[i]);
        // Pushed in the order of the spots, so a walk's index in ZadPaths equals i.
        tutorial.ZadPaths.emplace_back(&walk);
        // Captures i by value, because each listener runs long after the loop has ended.
        walk.WayPointFinished.AddListener([tutorialRef, i] {
            MicryGameTutorial* live = tutorialRef.Get();
            if (!live) return;
            if (i < 2) {
                // The end of walk 0 asks for path 1, and the end of walk 1 for path 2; walk 2
                // takes the other branch.
                live->FollowPath(i + 1);
            } else {
                live->FoundCameleon();
            }
        });
    }
    root.SetActive(true);
    return tutorial;
}

} // namespace content
