/*
 * Drives the instrument skill on a test hero and checks which object it spawns, where that object
 * hangs, which animation trigger it sets and how it goes away. The fixture registers one template
 * per instrument, and links skill and hero both ways before a test runs. Most tests call
 * StartPlaying directly and then read InstrumentObject; one goes through the hero's own switches.
 * A replaced or removed instrument is looked for only after a frame has been stepped.
 */
#include "player/tools/InstrumentSkill.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "tests/support/ToolRig.h"
#include <gtest/gtest.h>

namespace {

class InstrumentSkillTest : public ::testing::Test {
protected:
    TestWorld world;
    ToolRig rig{world};
    InstrumentSkill* skill = nullptr;

    void SetUp() override {
        // These names must equal the strings handed to the skill below, since a template is found
        // by name. The builder adds nothing, so a spawned instrument is a bare object.
        for (const char* name : {"Ukulele", "Bongos", "Sax", "Melodica", "Flute"})
            world.runtime.RegisterTemplate(name, [](engine::Object&) {});
        skill = &rig.object->AddComponent<InstrumentSkill>();
        skill->gameData = rig.gameData;
        skill->UkuleleObject = "Ukulele";
        skill->BongosObject = "Bongos";
        skill->SaxObject = "Sax";
        skill->MelodicaObject = "Melodica";
        skill->FlautaObject = "Flute";
        rig.hero->istrumentSkill = engine::Ref<InstrumentSkill>(skill);
    }
    // Counts by the "(Clone)" mark in the name, so objects made directly with CreateObject under a
    // plain name are left out.
    int InstrumentsInTheScene() const {
        int count = 0;
        for (engine::Object* o : world.runtime.AllObjects())
            count += o->name.find("(Clone)") != std::string::npos ? 1 : 0;
        return count;
    }
};

struct Placement {
    Enums::TypeOfInstrument type;
    const char* trigger;
    bool inRightHand;
    engine::Vector3 localPosition;
};

TEST_F(InstrumentSkillTest, EachInstrumentSitsWhereItIsPlayedWithItsAnimation) {
    const Placement cases[] = {
        {Enums::TypeOfInstrument::Ukelele, "PlayUkulele", true, {0.126f, -0.096f, 0.0f}},
        {Enums::TypeOfInstrument::Bongos, "PlayBongos", false, {0.212f, 0.012f, 0.0f}},
        {Enums::TypeOfInstrument::Melodica, "PlayMelodica", false, {-0.106f, 0.457f, 0.0f}},
        {Enums::TypeOfInstrument::Flauta, "PlayFlute", true, {0.082f, 0.0f, 0.0f}},
        {Enums::TypeOfInstrument::Saxofon, "PlaySax", true, {0.156f, 0.026f, 0.0f}},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.trigger);
        // One animator and one skill serve all five cases, so the animator is reset before each
        // song.
        rig.animator->Rebind();
        skill->StartPlaying(c.type);
        engine::Object* instrument = skill->InstrumentObject.Get();
        ASSERT_TRUE(instrument);
        EXPECT_TRUE(rig.animator->IsTriggerSet(c.trigger));
        EXPECT_EQ(instrument->Parent(), c.inRightHand ? rig.rightHand : rig.centre);
        const engine::Vector3 at = instrument->transform.LocalPosition();
        // Only x and y are compared; the z in the table is not checked.
        EXPECT_NEAR(at.x, c.localPosition.x, 1e-5f);
        EXPECT_NEAR(at.y, c.localPosition.y, 1e-5f);
    }
}

TEST_F(InstrumentSkillTest, ASecondSongReplacesTheInstrumentInTheHands) {
    skill->StartPlaying(Enums::TypeOfInstrument::Saxofon);
    // The reference is copied before the second song, because InstrumentObject then points to the
    // flute. The copy tells whether the saxophone itself is gone.
    engine::Ref<engine::Object> first = skill->InstrumentObject;
    skill->StartPlaying(Enums::TypeOfInstrument::Flauta);
    world.StepFrames(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(skill->InstrumentObject);
    EXPECT_EQ(InstrumentsInTheScene(), 1);
}

TEST_F(InstrumentSkillTest, BongosTurnTheHeroRightWhateverHeFaced) {
    // The hero ends up turned Up, so the Right and Down read below must come from StartPlaying.
    rig.movement->ExternalChangeDirection(Enums::Direction::Left);
    rig.movement->ExternalChangeDirection(Enums::Direction::Up);
    skill->StartPlaying(Enums::TypeOfInstrument::Bongos);
    EXPECT_EQ(rig.movement->CurrentFacing(), Enums::Direction::Right);
    EXPECT_EQ(rig.movement->CurrentFacingVertical(), Enums::Direction::Down);
}

TEST_F(InstrumentSkillTest, SwitchingTheInstrumentsOffTakesTheInstrumentAwayAndStopsTheAnimation) {
    rig.hero->EnableInstruments();
    skill->StartPlaying(Enums::TypeOfInstrument::Ukelele);
    rig.hero->DisableInstruments();
    world.StepFrames(1);
    EXPECT_FALSE(skill->InstrumentObject);
    EXPECT_EQ(InstrumentsInTheScene(), 0);
    EXPECT_TRUE(rig.animator->IsTriggerSet("StopPlayingInstrument"));
}

TEST_F(InstrumentSkillTest, AnUnknownInstrumentIsReportedAndPlaysNothing) {
    // The cast passes a number that has no instrument. The call must return normally, leave
    // InstrumentObject empty and put the number into the warning.
    skill->StartPlaying(static_cast<Enums::TypeOfInstrument>(9));
    EXPECT_FALSE(skill->InstrumentObject);
    EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "no instrument of type 9"));
}

} // namespace
