/*
 * Compares the character map of each gameplay scene's ground with what the scene really holds:
 * colliders, navigation mesh, tiles, and the places where the hero is put down. Enter loads a
 * scene, returns its map and remembers the ground object in groundRoot, which the collider, mesh
 * and tile checks rely on, so it has to be called before them and again for each scene. Several
 * tests walk the map cell by cell and convert column and row to a world point through CellCentre.
 * The last one lets the hero walk against a shore, to show that the blocking holds in play.
 */
#include "content/art/kit/GroundMap.h"
#include "content/ContentPack.h"
#include "content/scenes/boot/ScenesBoot.h"
#include "content/scenes/overworld/ScenesForest.h"
#include "content/scenes/overworld/ScenesStage.h"
#include "content/scenes/overworld/ScenesVillage.h"
#include "content/art/kit/GroundLayout.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Key.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/Tilemap.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "tests/content/PackRoadTest.h"
#include "tests/support/TestWorld.h"
#include "world/gates/Gate.h"
#include "world/savepoints/SavePoint.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using content::art::GroundLayout;
using content::art::GroundMap;

// The looping tests run through this list, so a scene added here gets their checks. Its ground
// object must then carry a GroundLayout, a NavMeshSurface and a "GroundTiles" child.
const char* const GameplayScenes[] = {content::ForestScene, content::VillageScene, content::ZadHouseScene,
                                      content::StageScene};

// Each gameplay scene, entered with the persistent hub and hero as on the road.
class GroundMapTest : public PackRoadTest {
protected:
    // The map belongs to the ground object of the loaded scene, so the reference is good only
    // until the next scene is entered.
    const GroundMap& Enter(const char* scene) {
        EnterScene(scene, 0.3f);
        engine::Object* ground = world.runtime.Find(content::art::GroundObjectName);
        EXPECT_NE(ground, nullptr) << scene;
        // A reference has to be returned even when the ground is not found; being static, the
        // empty map outlives the call.
        static const GroundMap none;
        if (!ground) return none;
        groundRoot = ground;
        return ground->GetComponent<GroundLayout>()->map;
    }
    // Whether one of the ground's own colliders covers the point.
    bool GroundBlocks(engine::Vector2 at) const {
        for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll(at)) {
            // Triggers report contact but stop nobody, so they do not count as blocking.
            if (c->isTrigger) continue;
            // Climbs from the collider up through its parents. Only a collider at or below the
            // ground object counts, so a house on an open cell does not make that cell look
            // blocked by the ground.
            for (const engine::Transform* t = &c->GetTransform(); t; t = t->Parent())
                if (&t->GetObject() == groundRoot) return true;
        }
        return false;
    }
    // Drops the height and gives the map's character at a world position.
    static char Under(const GroundMap& map, engine::Vector3 at) { return map.At({at.x, at.y}); }

    engine::Object* groundRoot = nullptr;
};

TEST_F(GroundMapTest, WhatTheMapDrawsAsBlockedHasAColliderAndNothingElseHas) {
    for (const char* scene : GameplayScenes) {
        const GroundMap& map = Enter(scene);
        // Without rows the loops below would run zero times and the test would pass having looked
        // at nothing.
        ASSERT_GT(map.Rows(), 0) << scene;
        int mismatches = 0;
        for (int row = 0; row < map.Rows(); ++row)
            for (int column = 0; column < map.Columns(); ++column) {
                const char cell = map.Cell(column, row);
                const bool blocked = GroundBlocks(map.CellCentre(column, row));
                // Comparing the two answers catches both kinds of error: a cell drawn as blocked
                // that has no collider, and an open cell that has one.
                if (blocked == GroundMap::Blocks(cell)) continue;
                // The first five mismatches of a scene are described and the rest are only
                // counted, so one shifted map does not flood the output.
                if (++mismatches <= 5)
                    ADD_FAILURE() << scene << ": cell " << column << "," << row << " '" << cell << "' is "
                                  << (blocked ? "blocked" : "open") << " to the hero";
            }
        EXPECT_EQ(mismatches, 0) << scene;
    }
}

// Every zone's walkers have a mesh: open cells away from anything in the way lie on it, and the
// inside of water, forest and walls does not.
TEST_F(GroundMapTest, EveryZoneGetsANavigationMeshOverItsOpenGround) {
    for (const char* scene : GameplayScenes) {
        const GroundMap& map = Enter(scene);
        engine::NavMeshSurface* surface = groundRoot->GetComponent<engine::NavMeshSurface>();
        ASSERT_NE(surface, nullptr) << scene;
        engine::NavMesh* mesh = surface->GetNavMesh();
        ASSERT_NE(mesh, nullptr) << scene;
        // Whether every cell within one step of the cell passes the test.
        auto around = [&map](int column, int row, bool (*test)(char)) {
            // Looks at the 3 x 3 block around the cell, itself included. On the border this asks
            // for places outside the map, such as column -1, so Cell has to answer for those as
            // well.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (!test(map.Cell(column + dx, row + dy))) return false;
            return true;
        };
        // Both questions are needed: a cell counts as open ground only if it is walkable and does
        // not block either.
        auto open = [](char c) { return GroundMap::Walkable(c) && !GroundMap::Blocks(c); };
        auto solid = [](char c) { return c == '~' || c == 'T' || c == '#'; };
        int onMesh = 0, offMesh = 0, mismatches = 0;
        for (int row = 0; row < map.Rows(); ++row)
            for (int column = 0; column < map.Columns(); ++column) {
                const engine::Vector2 centre = map.CellCentre(column, row);
                // Houses and furniture stand on open cells too: only cells with no solid, standing
                // collider within a walker's clearance count.
                bool clear = true;
                // The circle of 0.45 stands for the clearance a walker needs, so a cell can be
                // ruled out by something that stands in a neighbouring one.
                for (const engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(centre, 0.45f)) {
                    // A collider with no body, or with a static one, stays where it is. Moving
                    // bodies are passed over, because they may stand on a cell that is part of the
                    // mesh.
                    const engine::Rigidbody2D* body = c->AttachedRigidbody();
                    if (!c->isTrigger && (!body || body->BodyType() == engine::RigidbodyType2D::Static))
                        clear = false;
                }
                // Only clear-cut cells are judged. An open cell next to water fails both tests,
                // since its block is neither wholly open nor wholly solid, and is skipped: the
                // mesh may end anywhere along such an edge.
                bool expected;
                if (around(column, row, open) && clear)
                    expected = true, ++onMesh;
                else if (around(column, row, solid))
                    expected = false, ++offMesh;
                else
                    continue;
                // Contains is asked about the cell's centre, so a mesh that covers just a corner
                // of the cell does not count.
                if (mesh->Contains(centre) == expected) continue;
                if (++mismatches <= 5)
                    ADD_FAILURE() << scene << ": cell " << column << "," << row << " '"
                                  << map.Cell(column, row) << "' is " << (expected ? "off" : "on")
                                  << " the mesh";
            }
        // At least one open cell must have been judged; otherwise a scene where everything was
        // skipped would pass.
        EXPECT_GT(onMesh, 0) << scene;
        EXPECT_EQ(mismatches, 0) << scene;
    }
}

TEST_F(GroundMapTest, EveryCellIsLaidWithATileOfItsGround) {
    struct Kind {
        char cell;
        const char* tile;
    };
    // Pairs a map character with the start of the tile names allowed for it; what follows the last
    // dot may vary. Both '.' and 't' lie on grass. A character missing from this table still needs
    // a tile with a texture, but its name is not checked.
    const Kind kinds[] = {{'~', "Tile.Water."}, {'T', "Tile.Canopy."}, {'=', "Tile.Path."},
                          {'_', "Tile.Floor."}, {'o', "Tile.Cobble."}, {':', "Tile.Sand."},
                          {'.', "Tile.Grass."}, {'t', "Tile.Grass."}};
    for (const char* scene : GameplayScenes) {
        const GroundMap& map = Enter(scene);
        const engine::Tilemap* tiles =
            groundRoot->transform.Find("GroundTiles")->GetObject().GetComponent<engine::Tilemap>();
        ASSERT_NE(tiles, nullptr) << scene;
        for (int row = 0; row < map.Rows(); ++row)
            for (int column = 0; column < map.Columns(); ++column) {
                const char cell = map.Cell(column, row);
                const engine::Vector2 centre = map.CellCentre(column, row);
                // The tilemap has its own cell coordinates, so the map's cell is found through its
                // centre in the world and not by reusing column and row.
                const std::shared_ptr<engine::Sprite> tile =
                    tiles->GetTile(tiles->WorldToCell({centre.x, centre.y, 0.0f}));
                if (cell == ' ') {
                    EXPECT_FALSE(tile) << scene << ": nothing is drawn where the map has nothing";
                    continue;
                }
                ASSERT_TRUE(tile && tile->texture) << scene << " " << column << "," << row;
                for (const Kind& k : kinds) {
                    if (k.cell != cell) continue;
                    // rfind with position 0 can match only at the very start, so a result of 0
                    // means that the name begins with the prefix.
                    EXPECT_EQ(tile->name.rfind(k.tile, 0), 0u)
                        << scene << ": '" << cell << "' shows " << tile->name;
                }
            }
    }
}

TEST_F(GroundMapTest, WhereverTheHeroIsPutDownIsOpenGround) {
    for (const char* scene : GameplayScenes) {
        const GroundMap& map = Enter(scene);
        // Gathers named positions from several sources first, so that one loop can test them and a
        // failure can say which place is wrong.
        std::vector<std::pair<std::string, engine::Vector3>> places;
        for (Gate* gate : world.runtime.FindObjectsOfType<Gate>(true))
            if (gate->spawnPoint)
                places.push_back({gate->GetObject().name, gate->spawnPoint->transform.Position()});
        // The save point's spawnPosition is relative to the stone, so it is added to the stone's
        // own position.
        for (SavePoint* point : world.runtime.FindObjectsOfType<SavePoint>(true))
            places.push_back({"save point", point->GetTransform().Position() + point->spawnPosition});
        // These markers are not expected in each scene; the ones that are not found are passed
        // over.
        for (const char* spot :
             {"LeftPosition", "CenterLeftPosition", "RigthPosition", "CenterRigthPosition"})
            if (engine::Object* o = world.runtime.Find(spot))
                places.push_back({spot, o->transform.Position()});
        // These landing places are written out as numbers and not read from the scene, so they
        // must be kept in step when the start or the balloon's places are moved.
        if (std::string(scene) == content::ForestScene) {
            places.push_back({"the start", {-1.62f, -28.86f, 0.0f}});
            places.push_back({"the balloon's landing", {-23.14f, -27.7f, 0.0f}});
        }
        if (std::string(scene) == content::StageScene)
            places.push_back({"the balloon's arrival", {-10.96f, 2.8f, 0.0f}});
        // A scene that yields no place at all would otherwise pass without a single check.
        EXPECT_GE(places.size(), 1u) << scene;
        for (const auto& [what, at] : places) {
            const char cell = Under(map, at);
            // A blank cell fails too: it does not block, but there is no ground drawn under it to
            // stand on.
            EXPECT_FALSE(GroundMap::Blocks(cell) || cell == ' ')
                << scene << ": " << what << " lies on '" << cell << "'";
        }
    }
}

TEST_F(GroundMapTest, TheHeroCannotWalkIntoWater) {
    const GroundMap& map = Enter(content::ForestScene);
    // A water cell with open sand or grass to its east.
    int waterColumn = -1, waterRow = -1;
    // The break below leaves just the inner loop; the test on waterColumn in this line ends the
    // search over the rows. The inner loop stops two columns early so that both cells to the east
    // can be read.
    for (int row = 0; row < map.Rows() && waterColumn < 0; ++row)
        for (int column = 0; column + 2 < map.Columns(); ++column)
            if (map.Cell(column, row) == '~' && !GroundMap::Blocks(map.Cell(column + 1, row)) &&
                !GroundMap::Blocks(map.Cell(column + 2, row))) {
                waterColumn = column;
                waterRow = row;
                break;
            }
    ASSERT_GE(waterColumn, 0) << "the forest has a pond with a shore";
    // Two cells east of the water, which leaves one open cell for him to cross before he reaches
    // the edge.
    const engine::Vector2 shore = map.CellCentre(waterColumn + 2, waterRow);
    hero->GetTransform().SetPosition({shore.x, shore.y, 0.0f});
    world.StepFrames(2);
    engine::InputInjector inject{world.runtime};
    // A walks him to the left, straight at the water cell found above.
    inject.PressKey(engine::Key::A);
    for (int i = 0; i < 60; ++i) {
        world.StepFrames(1);
        // Checked after each frame, so that slipping into the water and being pushed out again is
        // caught as well.
        ASSERT_NE(Under(map, hero->GetTransform().Position()), '~') << "after " << i << " frames";
    }
    inject.ReleaseKey(engine::Key::A);
    // Shows that he really moved more than half a unit. A hero who never walked would also have
    // stayed out of the water.
    EXPECT_LT(hero->GetTransform().Position().x, shore.x - 0.5f) << "he walked up to the water's edge";
}

} // namespace
