/*
 * Checks two scene objects that switch a following companion. CompanionSceneRestriction hides or
 * shows the follower's whole object shortly after the scene object comes on, and only if the save
 * says that someone is out. ActiveDeactiveNPCFollower is a trigger zone that stops or restarts the
 * following when the hero enters it. Both tests save a companion as out before they build the
 * follower.
 */
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "npc/camp/ActiveDeactiveNPCFollower.h"
#include "npc/camp/CompanionSceneRestriction.h"
#include "tests/npc/companion/FollowerRig.h"
#include <gtest/gtest.h>

namespace {

TEST(CompanionSceneRestrictionTest, ARestrictedSceneHidesTheCompanionAndAnOpenOneShowsIt) {
    struct Case {
        const char* name;
        int out;
        bool restricted;
        bool startsOn;
        bool endsOn;
    };
    const Case cases[] = {
        {"restricted hides", 1, true, true, false},
        {"open shows", 1, false, false, true},
        {"nobody out: untouched", 0, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig in each case also installs a new save, so nothing carries over from the case
        // before.
        FollowerRig rig;
        FollowerRig::SaveOut(1);
        NPCFollower& follower = rig.Build();
        // SaveOut has just written 1 here; the case's value goes in after Build, so the follower
        // is set up the same way in all three cases.
        SaveData::current().isCompanionFollowingPlayer = c.out;
        follower.GetObject().SetActive(c.startsOn);
        // Switched on by hand here, the follower would re-read the save; set its state directly.
        engine::Object& scene = rig.world.CreateObject("CompanionSceneRestriction");
        // Kept off until its fields are set, so that the component starts with the case's
        // isRestricted.
        scene.SetActive(false);
        CompanionSceneRestriction& restriction = scene.AddComponent<CompanionSceneRestriction>();
        restriction.isRestricted = c.restricted;
        restriction.debug = true;
        scene.SetActive(true);
        // The switch comes with a delay: after 0.05 s nothing may have changed, and after 0.15 s
        // in all it must be done.
        rig.world.StepSeconds(0.05f);
        EXPECT_EQ(follower.GetObject().ActiveSelf(), c.startsOn);
        rig.world.StepSeconds(0.1f);
        EXPECT_EQ(follower.GetObject().ActiveSelf(), c.endsOn);
        if (c.out == 1) {
            EXPECT_TRUE(rig.world.log.Contains(c.restricted ? "Succesfully turn off companion."
                                                            : "Succesfully turn on companion."));
        }
    }
}

TEST(ActiveDeactiveNPCFollowerTest, StopAndRestartZones) {
    FollowerRig rig;
    FollowerRig::SaveOut(1);
    NPCFollower& follower = rig.Build();
    engine::Rigidbody2D& body = rig.hero->GetObject().AddComponent<engine::Rigidbody2D>();
    // The body is kinematic, so the hero stays where the test puts it.
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    rig.hero->GetObject().AddComponent<engine::BoxCollider2D>().size = {0.5f, 0.5f};

    auto zone = [&rig](const char* name, engine::Vector3 at, bool activate) {
        engine::Object& object = rig.world.CreateObject(name);
        object.transform.SetPosition(at);
        engine::BoxCollider2D& box = object.AddComponent<engine::BoxCollider2D>();
        box.isTrigger = true;
        box.size = {1.0f, 1.0f};
        object.AddComponent<ActiveDeactiveNPCFollower>().activate = activate;
    };
    zone("StopZone", {6.0f, 0.0f, 0.0f}, false);
    zone("GoZone", {6.0f, 6.0f, 0.0f}, true);
    // Lets the zones start while the hero is still outside both of them, so that the moves below
    // count as entering.
    rig.world.StepFrames(1);

    rig.hero->GetTransform().SetPosition({6.0f, 0.0f, 0.0f});
    rig.world.StepSeconds(0.2f);
    EXPECT_FALSE(follower.isActive);
    EXPECT_FALSE(rig.Walking());
    // The hero stays in the stop zone, away from the companion, so one that still followed would
    // change its x during the next half second.
    const engine::Vector3 frozen = follower.GetTransform().Position();
    rig.world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(follower.GetTransform().Position().x, frozen.x);

    rig.hero->GetTransform().SetPosition({6.0f, 6.0f, 0.0f});
    rig.world.StepSeconds(0.5f);
    EXPECT_TRUE(follower.isActive);
    // The agent's speed of 4 allows about 2 units in 0.5 s, so half a unit leaves room for getting
    // under way.
    EXPECT_GT((follower.GetTransform().Position() - frozen).Magnitude(), 0.5f);
}

} // namespace
