/*
 * Checks the pictures that stand in for video at two levels. FrameAt is tested alone as a pure
 * function from a sequence, a time and a length to a shot, an alpha and an offset. Then the
 * content pack is loaded and each clip of the table is sampled through the same function, to find
 * missing sprites and long dark stretches. At the end one video is played through the hub to see
 * that the picture is really drawn.
 */
#include "cinematics/playback/VideoPictures.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoClip.h"
#include "foundation/core/CinematicsData.h"
#include "tests/content/PackRoadTest.h"
#include <gtest/gtest.h>

namespace {

TEST(VideoPicturesFrameTest, ShotsShareTheLengthAndFadeOnlyAtTheirEnds) {
    VideoPictureSequence sequence;
    sequence.shots.resize(3);
    sequence.shots[1].fromOffset = {0.0f, 0.0f};
    sequence.shots[1].toOffset = {100.0f, 0.0f};
    // Nine seconds over three shots gives 3 s each, and a boundary belongs to the later shot: 3.0
    // is already shot 1, still dark. At 4.5 shot 1 is half done, so x is 50 of 100. At 8.9 there
    // is 0.1 s left and alpha is 0.25, which fits a linear fade of 0.4 s. A time past the end
    // stays on the last shot, dark.
    struct Case {
        double time;
        int shot;
        float alpha;
        float x;
    } cases[] = {
        {0.0, 0, 0.0f, 0.0f},  {1.5, 0, 1.0f, 0.0f},  {3.0, 1, 0.0f, 0.0f},
        {4.5, 1, 1.0f, 50.0f}, {8.9, 2, 0.25f, 0.0f}, {20.0, 2, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        const VideoPictures::Frame frame = VideoPictures::FrameAt(sequence, c.time, 9.0);
        // Has to stop the test on null, since the next check does pointer arithmetic with the
        // shot.
        ASSERT_NE(frame.shot, nullptr) << c.time;
        // The shot points into the sequence's own vector, so the distance from its first element
        // is the index.
        EXPECT_EQ(frame.shot - sequence.shots.data(), c.shot) << c.time;
        EXPECT_NEAR(frame.alpha, c.alpha, 1e-3f) << c.time;
        EXPECT_NEAR(frame.offset.x, c.x, 1e-3f) << c.time;
    }
    // A sequence without shots gives a null shot, which a caller has to check before drawing.
    EXPECT_EQ(VideoPictures::FrameAt(VideoPictureSequence{}, 1.0, 9.0).shot, nullptr);
}

// Every video of the table, as the hub draws it: pictures at every second of its length.
class VideoPicturesPackTest : public PackRoadTest {};

TEST_F(VideoPicturesPackTest, EveryVideoOfTheTableHasPicturesForItsWholeLength) {
    const std::shared_ptr<CinematicsData> table =
        engine::Resources::Load<CinematicsData>(CinematicsData::ResourcePath);
    ASSERT_TRUE(table);
    VideoPictures* pictures = world.runtime.FindObjectOfType<VideoPictures>(true);
    ASSERT_NE(pictures, nullptr);
    int videos = 0;
    for (const Cinematic& entry : table->cinematicData) {
        if (!entry.VideoClip) continue; // a weather song's pause shows no video
        ++videos;
        auto found = pictures->sequences.find(entry.ID);
        ASSERT_NE(found, pictures->sequences.end()) << entry.ID << " has no pictures";
        const double length = entry.VideoClip->length;
        double dark = 0.0;
        // Samples the middle of each second, which avoids time 0, where the fade makes the first
        // shot fully dark.
        for (double t = 0.5; t < length; t += 1.0) {
            const VideoPictures::Frame frame = VideoPictures::FrameAt(*found->second, t, length);
            ASSERT_NE(frame.shot, nullptr) << entry.ID << " at " << t;
            EXPECT_TRUE(frame.shot->sprite) << entry.ID << " at " << t << " draws nothing";
            // Counts dark samples in a row, each standing for one second, and a lit one resets the
            // count. Two in a row pass; a third makes 3.0 and fails.
            dark = frame.alpha < 0.5f ? dark + 1.0 : 0.0;
            EXPECT_LE(dark, 2.0) << entry.ID << " is dark for more than 2 s at " << t;
        }
    }
    // The loop skips entries without a clip, so an exact count is needed to notice a clip that
    // went missing from the table.
    EXPECT_EQ(videos, 12);

    hub->PlayVideo("HanzoDeath", false, 0.0f);
    world.StepSeconds(6.0f);
    ASSERT_TRUE(pictures->picture);
    EXPECT_TRUE(pictures->GetObject().ActiveInHierarchy()) << "drawn over the video's layer";
    EXPECT_TRUE(pictures->picture->sprite);
    EXPECT_GT(pictures->picture->color.a, 0.5f);
}

} // namespace
