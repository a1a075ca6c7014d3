/*
 * Checks when the end of a guide's talk opens the map, by invoking the in-person presenter's
 * OnMessageEnded directly and looking for the listener's line in the world log. No dialogue is
 * played, so the ended id and the pending id can be chosen freely.
 */
#include "quests/guide/MarkMapEvent.h"
#include "tests/quests/guide/GuideRig.h"
#include <gtest/gtest.h>

namespace {

TEST(MarkMapEventTest, TheMapOpensForTheTalkOfSetOneOrThePendingIdOfSetTwo) {
    const struct {
        const char* name;
        const char* endedTalk;
        const char* pending;
        bool opens;
    } cases[] = {
        {"the first set's talk", "08", "16", true},
        {"the pending id of the second set", "15", "16", true},
        {"neither", "15", "17", false},
        {"an empty pending id matches no unset marker", "15", "", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // A new rig for every row gives it an empty log, so a line from an earlier row cannot
        // count.
        GuideRig rig;
        MarkMapEvent& marks = rig.world.Spawn<MarkMapEvent>();
        marks.coronyaEventIndexMarkers1 = "08";
        // In the last row both the marker and the pending id are empty. The two strings are equal,
        // and still the map must stay shut.
        marks.coronyaEventIndexMarkers2 = test.pending[0] == '\0' ? "" : "16";
        rig.world.StepFrames(1);
        SaveData::current().CoronyaEventIndex = test.pending;
        rig.irl->OnMessageEnded.Invoke(test.endedTalk);
        EXPECT_EQ(rig.world.log.Contains(engine::LogLevel::Info, "Run Coronya Mark Map index: "), test.opens);
    }
}

TEST(MarkMapEventTest, ADestroyedListenerIsNotCalled) {
    GuideRig rig;
    MarkMapEvent& marks = rig.world.Spawn<MarkMapEvent>();
    marks.coronyaEventIndexMarkers1 = "08";
    rig.world.StepFrames(1);
    // The frame after Destroy lets the removal take effect before "08", the id the marker was set
    // to, is announced.
    rig.world.runtime.Destroy(marks.GetObject());
    rig.world.StepFrames(1);
    rig.irl->OnMessageEnded.Invoke("08");
    EXPECT_FALSE(rig.world.log.Contains(engine::LogLevel::Info, "Run Coronya Mark Map index: "));
}

} // namespace
