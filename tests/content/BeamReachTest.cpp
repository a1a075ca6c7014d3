/*
 * Enters each tower room in turn and checks that no point of a laser's line lies outside the
 * room's ground. The rectangles come from the GroundLayout maps found in the room, the points from
 * the LineRenderer beside each LaserController.
 */
#include "content/art/kit/GroundLayout.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/LineRenderer.h"
#include "tests/content/PackRoadTest.h"
#include "tests/content/TowerRoomList.h"
#include "tower/blocks/LaserController.h"
#include <gtest/gtest.h>

namespace {

class BeamReachTest : public PackRoadTest {};

// A crystal's beam ends at the first wall it meets: no point of any beam in any room lies beyond the
// ground of the halls.
TEST_F(BeamReachTest, EveryBeamStaysInsideTheWallsOfItsRoom) {
    hub->currentSaveFileIndex = 1;
    for (const char* room : TowerRooms) {
        SCOPED_TRACE(room);
        EnterScene(room, 2.0f);
        const auto grounds = world.runtime.FindObjectsOfType<content::art::GroundLayout>(true);
        // True if any one layout contains the point, so a beam may cross from one hall's ground to
        // another's. Height z is ignored.
        auto inside = [&](engine::Vector3 point) {
            for (const content::art::GroundLayout* layout : grounds) {
                const content::art::GroundMap& map = layout->map;
                // The origin is the middle of the first cell, hence the half unit: origin 0 with
                // 10 columns spans -0.5 to 9.5, borders included.
                if (point.x >= map.origin.x - 0.5f && point.x <= map.origin.x + map.Columns() - 0.5f &&
                    point.y >= map.origin.y - 0.5f && point.y <= map.origin.y + map.Rows() - 0.5f)
                    return true;
            }
            return false;
        };
        for (const LaserController* laser : world.runtime.FindObjectsOfType<LaserController>()) {
            const engine::LineRenderer* line = laser->GetObject().GetComponent<engine::LineRenderer>();
            // A laser without a line has no points to check.
            if (!line) continue;
            for (const engine::Vector3& point : line->GetPositions())
                EXPECT_TRUE(inside(point))
                    << laser->GetObject().name << " runs out to " << point.x << ", " << point.y;
        }
    }
}

} // namespace
