/*
 * Checks which character looks the figures of two story rooms wear, judged by the names of the
 * sprites they show. Each room is entered in turn, the looks are gathered into a set, and the set
 * must hold the room's expected cast and none of the villagers. The dialogue portrait in the slide
 * puzzle room is checked last.
 */
#include "content/art/CharacterSheets.h"
#include "content/scenes/tower/ScenesStoryRooms.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "quests/storyrooms/SlidePuzzleRoomController.h"
#include "tests/content/PackRoadTest.h"
#include <cstdio>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

class StoryRoomCastTest : public PackRoadTest {
protected:
    // The characters whose frames ("<who>.<clip>.<facing>.<index>") the room's figures show.
    std::set<std::string> WornLooks() {
        std::set<std::string> worn;
        for (const engine::SpriteRenderer* look :
             world.runtime.FindObjectsOfType<engine::SpriteRenderer>(true)) {
            if (!look->sprite) continue;
            const std::string& name = look->sprite->name;
            // For a sprite named "a.Walk.b.3" the dots at 1 and 6 cut out "Walk", and "a" goes
            // into the set. A name with a single dot yields the whole rest as its clip, because
            // substr stops at the end of the string.
            const std::size_t dot = name.find('.');
            if (dot == std::string::npos) continue;
            const std::string clip = name.substr(dot + 1, name.find('.', dot + 1) - dot - 1);
            if (clip == "Idle" || clip == "Walk" || clip == "Talk") worn.insert(name.substr(0, dot));
        }
        return worn;
    }
};

// The father, the cult master and his minions wear their own looks, never a villager's.
TEST_F(StoryRoomCastTest, TheFatherTheCultMasterAndTheMinionsWearTheirOwnLooks) {
    hub->currentSaveFileIndex = 1;
    const struct {
        const char* scene;
        std::set<std::string> cast;
    } rooms[] = {{content::GoldenGlassScene, {content::art::CultMasterName, content::art::CultMinionName}},
                 {content::SlidePuzzleRoomScene, {content::art::CoyoteName, content::art::CultMinionName}}};
    // The order of the rooms matters: the slide puzzle room comes last and is still loaded when
    // its controller is looked up after the loop.
    for (const auto& room : rooms) {
        SCOPED_TRACE(room.scene);
        EnterScene(room.scene, 0.5f);
        const std::set<std::string> worn = WornLooks();
        for (const std::string& who : room.cast)
            EXPECT_TRUE(worn.count(who)) << who << " is not in the room";
        for (const content::art::CharacterLook& villager : content::art::VillagerLooks())
            EXPECT_FALSE(worn.count(villager.name)) << "a figure wears " << villager.name << "'s look";
    }
    const SlidePuzzleRoomController* staffRoom =
        world.runtime.FindObjectOfType<SlidePuzzleRoomController>(true);
    ASSERT_NE(staffRoom, nullptr);
    ASSERT_TRUE(staffRoom->headDadDialogs);
    EXPECT_EQ(staffRoom->headDadDialogs->name, std::string("Portrait.") + content::art::CoyoteName);
}

} // namespace
