/*
 * Loads each zone or house as the very first scene of a new world and checks that play could start
 * there: a hub and a hero exist, the hero is near a gate and the main camera is near the hero.
 * Each scene gets its own world and blank save record, so nothing built for one can help the next
 * pass.
 */
#include "content/ContentPack.h"
#include "content/kit/WorldPieces.h"
#include "content/names/WorldScenes.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "tests/support/TestWorld.h"
#include "world/gates/Gate.h"
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A developer jump straight into a zone or a house, with nothing loaded before: the hub and the hero
// are built, the hero stands at one of the scene's gates and the view is on him.
TEST(OverworldJumpTest, AJumpIntoAZoneOrAHouseBringsTheHubAndTheHeroInView) {
    for (const char* scene :
         {content::ForestScene, content::VillageScene, content::ZadHouseScene, content::HanzoHouseScene,
          content::StageScene, content::LakeScene, content::BeachScene, content::DesertScene,
          content::MountainScene, content::CavesScene, content::JungleScene, content::SwampScene,
          content::TowerExteriorScene}) {
        SCOPED_TRACE(scene);
        SaveData::current(std::make_shared<SaveData>());
        {
            // The inner block ends the world's life before the save record is cleared below it.
            TestWorld world;
            content::RegisterContent(world.runtime);
            world.runtime.Scenes().LoadScene(scene);
            world.StepSeconds(1.5f);
            ASSERT_NE(GameController::Instance(), nullptr) << "no hub";
            PlayerController* hero = PlayerController::Instance();
            ASSERT_NE(hero, nullptr) << "no hero";
            const engine::Vector3 at = hero->GetTransform().Position();
            // One gate near enough will do; which of them it is does not matter here.
            bool byAGate = false;
            for (Gate* gate : world.runtime.FindObjectsOfType<Gate>(true)) {
                // A gate with a spawn point is measured from that point, one without from its own
                // object.
                const engine::Object* spot = gate->spawnPoint ? gate->spawnPoint.Get() : &gate->GetObject();
                const engine::Vector3 p = spot->transform.Position();
                // Distance on the ground only, z is ignored. A hero 2 right and 2 below the spot
                // is about 2.83 away and counts; 3 right and 1 below is about 3.16 and does not.
                if (std::hypot(p.x - at.x, p.y - at.y) < 3.0f) byAGate = true;
            }
            EXPECT_TRUE(byAGate) << "the hero stands at " << at.x << ", " << at.y;
            const engine::Camera* camera = engine::Camera::Main();
            ASSERT_NE(camera, nullptr);
            const engine::Vector3 view = camera->GetTransform().Position();
            // The allowance grows with the camera's zoom: a size of 5 lets the view's centre lie
            // up to 6 units from the hero.
            EXPECT_LT(std::hypot(view.x - at.x, view.y - at.y), camera->orthographicSize * 1.2f)
                << "the view is at " << view.x << ", " << view.y;
        }
        SaveData::current(nullptr);
    }
}

} // namespace
