/*
 * Runs the generated play and stop members of the sound service against the list they come from.
 * Family() gives a row per member with its name, field, kind and a pointer to call it. The tests
 * compare these rows with their own expansion of the list, then call each member and inspect the
 * pool slot it should have used, where an active slot counts as busy.
 */
#include "foundation/audio/Audios.h"
#include "tests/foundation/audio/SoundRig.h"
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace {

struct ExpectedRow {
    std::string member;
    std::string field;
    SoundFamilyKind kind;
};

// Expands the list again with a local ZAD_SFX, so the rows keep the list's order. A row (Loop,
// PlayX, _x) becomes {"PlayX", "_x", SoundFamilyKind::Loop}.
const std::vector<ExpectedRow>& TableRows() {
    static const std::vector<ExpectedRow> rows = {
#define ZAD_SFX(kind, member, field) {#member, #field, SoundFamilyKind::kind},
#include "foundation/audio/AudioFamilyList.inc"
#undef ZAD_SFX
    };
    return rows;
}

class SoundFamilyTest : public ::testing::Test {
protected:
    // Declared before service, whose initializer reads rig.service. Two slots are needed to show
    // that a stop leaves an unrelated loop running.
    SoundRig rig{2};
    AudioManagerController& service = *rig.service;

    // Frees the slots between rows, so the next play lands in slot 0, the lowest free one.
    void FreeAll() {
        for (int i = 0; i < rig.pool->amount; ++i)
            rig.Slot(i).SetActive(false);
    }
};

} // namespace

TEST_F(SoundFamilyTest, GeneratedRowsFollowTheirTable) {
    const auto& family = AudioManagerController::Family();
    ASSERT_EQ(family.size(), TableRows().size());
    std::set<std::string> members;
    for (std::size_t i = 0; i < family.size(); ++i) {
        EXPECT_EQ(family[i].member, TableRows()[i].member);
        EXPECT_EQ(family[i].field, TableRows()[i].field);
        EXPECT_EQ(family[i].kind, TableRows()[i].kind);
        // insert reports false for a name seen before, so a duplicate member fails here.
        EXPECT_TRUE(members.insert(family[i].member).second) << family[i].member;
    }
    std::map<SoundFamilyKind, int> kinds;
    for (const auto& row : family)
        ++kinds[row.kind];
    // The counts add up to 253 rows; a row added to the list changes one of them.
    EXPECT_EQ(kinds[SoundFamilyKind::OneShot], 136);
    EXPECT_EQ(kinds[SoundFamilyKind::RandomOneShot], 31);
    EXPECT_EQ(kinds[SoundFamilyKind::QuarterVolume], 2);
    EXPECT_EQ(kinds[SoundFamilyKind::Loop], 27);
    EXPECT_EQ(kinds[SoundFamilyKind::Stop], 55);
    EXPECT_EQ(kinds[SoundFamilyKind::PlayById] + kinds[SoundFamilyKind::StopById], 2);
}

TEST_F(SoundFamilyTest, EveryStopReadsTheFieldOfAPlay) {
    // Gathered in a pass of its own, so a stop may stand before its play in the list. A stop whose
    // field nothing plays would have no sound to end.
    std::set<std::string> playFields;
    for (const auto& row : AudioManagerController::Family())
        if (row.kind != SoundFamilyKind::Stop && row.kind != SoundFamilyKind::StopById)
            playFields.insert(row.field);
    for (const auto& row : AudioManagerController::Family()) {
        if (row.kind == SoundFamilyKind::Stop) {
            EXPECT_EQ(playFields.count(row.field), 1u) << row.member;
        }
    }
}

TEST_F(SoundFamilyTest, EveryMemberActsAsItsKindSays) {
    // The by-id rows look their sound up in the table, which starts empty, so it needs this entry.
    rig.AddEntry(Audios::LV_00_TOWER_LASER_PUZZLE_LOOP, {1.0f}, 1.0f, true);
    AudioManagerController* target = rig.service;
    for (const auto& row : AudioManagerController::Family()) {
        SCOPED_TRACE(row.member);
        FreeAll();
        auto clip = SoundRig::Clip(row.field, 2.0f);
        switch (row.kind) {
        case SoundFamilyKind::OneShot:
        case SoundFamilyKind::QuarterVolume:
        case SoundFamilyKind::Loop: {
            AudioClipCustom* field = service.SingleField(row.field);
            ASSERT_NE(field, nullptr);
            *field = AudioClipCustom{clip, 0.7f};
            (target->*row.call)();
            ASSERT_TRUE(rig.Busy(0));
            engine::AudioSource& source = rig.SourceOf(0);
            EXPECT_EQ(source.clip, clip);
            EXPECT_FLOAT_EQ(source.pitch, 1.0f);
            const bool loop = row.kind == SoundFamilyKind::Loop;
            EXPECT_EQ(source.loop, loop);
            EXPECT_EQ(source.OneShotCount(), loop ? 0 : 1);
            // A plain one-shot uses the clip's own 0.7; the quarter kind plays at 0.25 and a loop
            // at 1, both ignoring the 0.7.
            const float volume = row.kind == SoundFamilyKind::QuarterVolume ? 0.25f : loop ? 1.0f : 0.7f;
            EXPECT_FLOAT_EQ(source.volume, volume);
            break;
        }
        case SoundFamilyKind::RandomOneShot: {
            std::vector<AudioClipCustom>* field = service.ArrayField(row.field);
            ASSERT_NE(field, nullptr);
            // The pick is random, so both clips share volume 0.5 and either one satisfies the
            // checks.
            auto other = SoundRig::Clip(std::string(row.field) + "b", 1.0f);
            *field = {AudioClipCustom{clip, 0.5f}, AudioClipCustom{other, 0.5f}};
            (target->*row.call)();
            ASSERT_TRUE(rig.Busy(0));
            EXPECT_TRUE(rig.SourceOf(0).clip == clip || rig.SourceOf(0).clip == other);
            EXPECT_FLOAT_EQ(rig.SourceOf(0).volume, 0.5f);
            break;
        }
        case SoundFamilyKind::Stop: {
            AudioClipCustom* field = service.SingleField(row.field);
            ASSERT_NE(field, nullptr);
            *field = AudioClipCustom{clip, 1.0f};
            // The target takes slot 0 and the unrelated loop slot 1; the stop must free the first
            // and leave the second.
            service.PlaySFXLoop(*field);
            service.PlaySFXLoop(SoundRig::Clip("unrelated", 1.0f), 1.0f, 1.0f);
            (target->*row.call)();
            EXPECT_FALSE(rig.Busy(0));
            EXPECT_TRUE(rig.Busy(1));
            break;
        }
        case SoundFamilyKind::PlayById:
            (target->*row.call)();
            EXPECT_TRUE(rig.Busy(0));
            // For by-id rows the field column holds the sound's id, not the name of a member
            // field.
            EXPECT_EQ(rig.Slot(0).GetComponent<AudioSourceController>()->CurrentId(), row.field);
            break;
        case SoundFamilyKind::StopById:
            service.PlaySFX(Audios::LV_00_TOWER_LASER_PUZZLE_LOOP);
            (target->*row.call)();
            EXPECT_FALSE(rig.Busy(0));
            break;
        }
    }
}

TEST_F(SoundFamilyTest, UnsetFieldsPlayNothing) {
    service.PlayLeverUp();
    service.PlayShakeTree();
    service.PlayEyeShine();
    service.PlayambNightLoop();
    EXPECT_EQ(rig.BusyCount(), 0);
}

TEST_F(SoundFamilyTest, ScenesAndAnimationEventsCallMembersByName) {
    service._leverUp = AudioClipCustom{SoundRig::Clip("lever", 0.4f), 1.0f};
    // Dispatch is by string, so renaming a member breaks callers that the compiler cannot check.
    EXPECT_TRUE(service.GetObject().SendMessage("PlayLeverUp"));
    EXPECT_TRUE(rig.Busy(0));
    EXPECT_EQ(rig.SourceOf(0).clip, service._leverUp.audioClip);
}

TEST_F(SoundFamilyTest, FieldLookupRefusesOtherKindsAndUnknownNames) {
    EXPECT_EQ(service.SingleField("_shakeTree"), nullptr);
    EXPECT_EQ(service.ArrayField("_leverUp"), nullptr);
    EXPECT_EQ(service.SingleField("_nothing"), nullptr);
    EXPECT_EQ(service.SingleField("LV_00_TOWER_LASER_PUZZLE_LOOP"), nullptr);
    EXPECT_EQ(service.SingleField("_ASMRTowerNight"), &service._ASMRTowerNight);
}
