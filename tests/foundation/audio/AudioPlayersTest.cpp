/*
 * Checks the small scene components that start and stop sounds, some through the pooled service
 * and some on a source of their own. The fixture registers the ids they need; each test then
 * builds an object, triggers it by activation, message or direct call, and reads the pool or the
 * source. The count of busy slots tells pooled playback from playback outside the pool.
 */
#include "engine/audio/AudioSource.h"
#include "foundation/audio/AudioId.h"
#include "foundation/audio/AudioPlayerAmbient.h"
#include "foundation/audio/AudioPlayerGenericTarget.h"
#include "foundation/audio/AudioPlayerOneShot.h"
#include "foundation/audio/BallonSounds.h"
#include "foundation/audio/SfxPlayer.h"
#include "foundation/audio/TowerDoorAudioController.h"
#include "tests/foundation/audio/SoundRig.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

std::shared_ptr<AudioId> Id(const std::string& value) {
    auto id = std::make_shared<AudioId>();
    id->id = value;
    return id;
}

class AudioPlayersTest : public ::testing::Test {
protected:
    SoundRig rig;
    void SetUp() override {
        // A looping entry, so its slot stays busy until something stops it; a drop in the busy
        // count then comes from a stop and not from a release that ran out.
        rig.AddEntry("LV_00_TOWN_BIRDS", {5.0f}, 1.0f, true);
        rig.AddEntry("LV_00_TOWER_WOOD_DOOR_OPEN", {0.5f});
        rig.AddEntry("LV_00_TOWN_BALLOON_01", {0.5f});
    }
};

TEST_F(AudioPlayersTest, OneShotPlaysWhenShownAndStopsItsIdEverywhereWhenHidden) {
    engine::Object& object = rig.world.CreateObject("Birds");
    // Deactivated before the component is added, so its id and flags are in place when activation
    // triggers the play.
    object.SetActive(false);
    AudioPlayerOneShot& player = object.AddComponent<AudioPlayerOneShot>();
    player.audioId = Id("LV_00_TOWN_BIRDS");
    player.playOnActivate = true;
    player.stopOnDeactivate = true;
    rig.service->PlaySFX("LV_00_TOWN_BIRDS"); // another source with the same id
    object.SetActive(true);
    EXPECT_EQ(rig.BusyCount(), 2);
    // Hiding stops by id, not by source, so the separate play started directly on the service ends
    // too and the count goes from 2 to 0.
    object.SetActive(false);
    rig.world.StepFrames(1);
    EXPECT_EQ(rig.BusyCount(), 0);
}

TEST_F(AudioPlayersTest, AmbientRunsOnItsOwnSourceAndOutlivesThePlayer) {
    engine::Object& own = rig.world.CreateObject("AmbientSource");
    own.AddComponent<engine::AudioSource>();
    AudioSourceController& source = own.AddComponent<AudioSourceController>();
    // Starts inactive so that the later check proves the player switched the source's object on.
    own.SetActive(false);
    engine::Object& object = rig.world.CreateObject("Ambient");
    object.SetActive(false);
    AudioPlayerAmbient& ambient = object.AddComponent<AudioPlayerAmbient>();
    ambient.audioId = Id("LV_00_TOWN_BIRDS");
    ambient.audioSource = &source;
    object.SetActive(true);
    EXPECT_TRUE(own.ActiveSelf());
    EXPECT_EQ(source.CurrentId(), "LV_00_TOWN_BIRDS");
    EXPECT_EQ(rig.BusyCount(), 0); // not from the pool
    // Hiding the player leaves the sound running; it takes the explicit Stop to deactivate the
    // source's object.
    object.SetActive(false);
    EXPECT_TRUE(own.ActiveSelf());
    ambient.Stop();
    EXPECT_FALSE(own.ActiveSelf());
}

TEST_F(AudioPlayersTest, NamedAnimationEventsAndGivenIdsPlayThroughTheService) {
    engine::Object& props = rig.world.CreateObject("Props");
    props.AddComponent<TowerDoorAudioController>();
    props.AddComponent<BallonSounds>();
    // The handlers are found by name, so these strings must match what the components answer to.
    // The door is sent first and takes slot 0, the balloon slot 1.
    EXPECT_TRUE(props.SendMessage("OpenDoorAudio"));
    EXPECT_TRUE(props.SendMessage("PlayBalloonSounds"));
    EXPECT_EQ(rig.Slot(0).GetComponent<AudioSourceController>()->CurrentId(), "LV_00_TOWER_WOOD_DOOR_OPEN");
    EXPECT_EQ(rig.Slot(1).GetComponent<AudioSourceController>()->CurrentId(), "LV_00_TOWN_BALLOON_01");

    AudioPlayerGenericTarget& generic = props.AddComponent<AudioPlayerGenericTarget>();
    generic.Play(Id("LV_00_TOWN_BIRDS"));
    EXPECT_EQ(rig.BusyCount(), 3);
    generic.Stop(Id("LV_00_TOWN_BIRDS"));
    generic.Play(nullptr); // a scene event without an id: logged, nothing plays
    rig.world.StepFrames(1);
    EXPECT_EQ(rig.Slot(2).ActiveInHierarchy(), false);
}

TEST_F(AudioPlayersTest, PlainSourceStartsAndStopsAsSetUp) {
    engine::Object& object = rig.world.CreateObject("Radio");
    engine::AudioSource& source = object.AddComponent<engine::AudioSource>();
    source.clip = SoundRig::Clip("song", 3.0f);
    SfxPlayer& player = object.AddComponent<SfxPlayer>();
    player.audioSource = &source;
    // This player works directly on the source it was given; no table entry or pool slot is
    // involved.
    player.PlaySFX();
    EXPECT_TRUE(source.IsPlaying());
    player.StopSfx();
    EXPECT_FALSE(source.IsPlaying());
}

} // namespace
