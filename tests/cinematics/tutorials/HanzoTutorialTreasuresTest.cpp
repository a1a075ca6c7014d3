/*
 * Runs the turtle's book lesson against a time line worked out from its waits, and checks at
 * chosen moments what is on stage: the puppet, the speech bubble, the glass, the book spot and the
 * hero's holds. NotedDialogue takes the place of the dialogue box and records each line's key,
 * speaker and bubble picture, so the whole script can be compared at the end. Whether the lesson
 * ends by itself or its object is deactivated at some point on the way, ExpectHeroGivenBack states
 * what must be true afterwards. The constants build on each other, so a changed wait in the lesson
 * has to be changed here too, or the later tests look at the wrong moment.
 */
#include "cinematics/tutorials/HanzoTutorialTreasures.h"
#include "activities/digging/BookHunting.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/faces/HubDialogue.h"
#include "player/tools/MagnifyingGlass.h"
#include "tests/support/HubRig.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Twenty frames to the second; the time line below is met only to within a few frames, so the
// tests look a little after or before each mark.
constexpr float Frame = 1.0f / 20.0f;

// A dialogue box that notes each line and the bubble picture above the turtle as it opens; it
// confirms a line at once unless told to wait.
class NotedDialogue final : public HubDialogue {
public:
    void OpenNPCDialog(std::shared_ptr<engine::Sprite>, const std::string& speaker,
                       const std::string& key) override {
        // Goes up on opening and down on closing, so zero at the end means that each opened box
        // was also closed.
        ++openBoxes;
        keys.push_back(key);
        speakers.push_back(speaker);
        // Notes the picture only if the bubble's object is active. A bubble with the right sprite
        // that is hidden is recorded as null and fails the comparison.
        const engine::SpriteRenderer* shown = bubble ? bubble->Get() : nullptr;
        bubbles.push_back(shown && shown->GetObject().ActiveSelf() ? shown->sprite : nullptr);
    }
    void ForceShowFullDialog() override {}
    void NPCDialogShowNextArrow() override {}
    // With the flag off this finishes without waiting a frame, which is what the time line below
    // assumes. With it on, the flag is read again each frame, so a test can release a waiting line
    // by clearing it.
    engine::Routine WaitForInputAndCheckDialogue() override {
        while (waitForever)
            co_await engine::NextFrame{};
    }
    void CloseNPCDialog() override { --openBoxes; }

    // Points to the tutorial's own reference and not to the renderer, so it follows whatever that
    // reference holds when a line opens. Null until SetUp assigns it.
    const engine::Ref<engine::SpriteRenderer>* bubble = nullptr;
    bool waitForever = false;
    int openBoxes = 0;
    std::vector<std::string> keys, speakers;
    std::vector<std::shared_ptr<engine::Sprite>> bubbles;
};

// The lesson's time line with lines confirmed at once and no path for Zad.
constexpr float WalkInSeconds = 4.6f;
// 4.6 + 0.8 + 1.0 puts the glass in the puppet's hand at 6.4 s.
constexpr float GlassMadeSeconds = WalkInSeconds + 0.8f + 1.0f;
// Four more seconds: the glide is over at 10.4 s.
constexpr float GlideEndSeconds = GlassMadeSeconds + 3.0f + 1.0f;
// The spot is revealed two seconds after the glide, at 12.4 s.
constexpr float RevealSeconds = GlideEndSeconds + 2.0f;
// 12.4 + 0.4 + 2.0 puts the start of the walk off at 14.8 s.
constexpr float ExitStartSeconds = RevealSeconds + 0.4f + 2.0f;
constexpr float EndSeconds = ExitStartSeconds + HanzoTutorialTreasures::exitWalkSeconds;

class HanzoTutorialTreasuresTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    HubRig rig{world, HubRig::Parts{.menus = true, .walking = true}};
    // Destroyed before the world and the rig, so TearDown has to uninstall it while it still
    // exists.
    NotedDialogue dialogue;
    HanzoTutorialTreasures* tutorial = nullptr;
    BookHunting* spot = nullptr;
    engine::Object* puppet = nullptr;
    engine::Object* icon = nullptr;

    void SetUp() override {
        // The lesson writes its flag into the current save, so each test gets its own.
        SaveData::current(std::make_shared<SaveData>());
        HubDialogue::Install(&dialogue);
        // The name has to match glassTemplate below, since the lesson makes its glass from the
        // template of that name.
        world.runtime.RegisterTemplate("Glass",
                                       [](engine::Object& root) { root.AddComponent<MagnifyingGlass>(); });
        rig.hero->iniSpeed = 4.0f;
        rig.hero->normalSpeed = 4.0f;

        engine::Object& spotObject = world.CreateObject("BookSpot");
        spotObject.transform.SetPosition({6.0f, -3.0f, 0.0f});
        spot = &spotObject.AddComponent<BookHunting>();
        spot->bookID = 3;
        puppet = &world.CreateObject("HanzoPuppet");
        // Away from the spot at {6, -3, 0}, so the glass has a real distance to glide and its
        // start and end can be told apart.
        puppet->transform.SetPosition({1.0f, 2.0f, 0.0f});
        puppet->SetActive(false);
        icon = &world.CreateObject("TreasureIcon");
        icon->SetActive(false);
        engine::Object& bubbleObject = world.CreateObject("HanzoBubble");
        engine::SpriteRenderer& bubble = bubbleObject.AddComponent<engine::SpriteRenderer>();
        bubbleObject.SetActive(false);

        tutorial = &world.CreateObject("HanzoTutorial").AddComponent<HanzoTutorialTreasures>();
        tutorial->HanzoPuppetNPC = puppet;
        tutorial->treasureSpotIcon = icon;
        tutorial->bookSpot = spot;
        tutorial->glassTemplate = "Glass";
        tutorial->speechBubble = &bubble;
        tutorial->glassSprite = engine::Sprite::Create("glass", 16, 16);
        tutorial->dialog1 = engine::Sprite::Create("d1", 16, 16);
        tutorial->dialog2 = engine::Sprite::Create("d2", 16, 16);
        tutorial->dialog3 = engine::Sprite::Create("d3", 16, 16);
        tutorial->dialog4 = engine::Sprite::Create("d4", 16, 16);
        dialogue.bubble = &tutorial->speechBubble;
        // Lets the new components start before a test calls them or raises the hub's event.
        world.StepFrames(1);
    }
    void TearDown() override { HubDialogue::Install(nullptr); }

    // The lesson uses two hold keys at different stages, so either one counts as held and a test
    // need not know which stage it is in.
    bool HeroHeldByTheLesson() const {
        return rig.hero->IsHeld(HanzoTutorialTreasures::StartKey) ||
               rig.hero->IsHeld(HanzoTutorialTreasures::ExplainKey);
    }
    // The common end state of each way out: hero free at his own speed, no box open, puppet hidden
    // and glass gone.
    void ExpectHeroGivenBack() const {
        EXPECT_FALSE(HeroHeldByTheLesson());
        EXPECT_TRUE(rig.hero->Enabled());
        EXPECT_TRUE(rig.hero->playerInteraction->Enabled());
        EXPECT_FLOAT_EQ(rig.hero->normalSpeed, 4.0f);
        EXPECT_EQ(dialogue.openBoxes, 0);
        EXPECT_FALSE(puppet->ActiveSelf());
        EXPECT_FALSE(tutorial->glass);
    }
};

// Checks right after the call, before a frame has passed: the flag is saved at the start and not
// at the end, so a lesson left halfway still counts as given.
TEST_F(HanzoTutorialTreasuresTest, TheSaveFlagAndTheHoldComeAtTheStart) {
    tutorial->ActivateTutorial();
    EXPECT_EQ(SaveData::current().HanzoBooksTutorial, 1);
    EXPECT_TRUE(rig.hero->IsHeld(HanzoTutorialTreasures::StartKey));
    EXPECT_TRUE(icon->ActiveSelf());
    EXPECT_FALSE(rig.hero->Enabled());
    EXPECT_FLOAT_EQ(rig.hero->normalSpeed, HanzoTutorialTreasures::heroSpeed);
    world.StepSeconds(3.1f);
    EXPECT_TRUE(puppet->ActiveSelf());
}

TEST_F(HanzoTutorialTreasuresTest, SixLinesTheGlassOnTheSpotAndTheHeroGivenBack) {
    tutorial->ActivateTutorial();
    // Stops at 6.9 s, between the making of the glass and the end of the glide. The glass is still
    // at the puppet, and its own component is off, so it does not act as the hero's tool.
    world.StepSeconds(GlassMadeSeconds + 0.5f);
    ASSERT_TRUE(tutorial->glass);
    EXPECT_FALSE(tutorial->glass->GetComponent<MagnifyingGlass>()->Enabled());
    EXPECT_EQ(tutorial->glass->transform.Position(), puppet->transform.Position());

    // Steps are relative: four more seconds lead to 10.9 s, half a second after the glide and 1.5
    // s before the reveal, so the spot must still be undiscovered.
    world.StepSeconds(GlideEndSeconds - GlassMadeSeconds);
    ASSERT_TRUE(tutorial->glass);
    // The last glide frame clamps the blend: the glass ends on the spot exactly.
    EXPECT_EQ(tutorial->glass->transform.Position(), spot->GetTransform().Position());
    EXPECT_FALSE(spot->alreadyDiscovered);

    // Leads to 13.0 s, which is 0.6 s after the reveal.
    world.StepSeconds(RevealSeconds - GlideEndSeconds + 0.1f);
    EXPECT_TRUE(spot->alreadyDiscovered);
    EXPECT_TRUE(world.log.Contains("Lost book spot 3 revealed"));

    // Leads to 15.4 s, 0.6 s into the walk off: the lines are all spoken and the glass is gone,
    // but the puppet is still visible and the hero still held.
    world.StepSeconds(ExitStartSeconds - RevealSeconds);
    EXPECT_FALSE(tutorial->glass);
    const std::vector<std::string> keys{"Turtle_BookTutorial_01", "Turtle_BookTutorial_02",
                                        "Turtle_BookTutorial_03", "Turtle_BookTutorial_04",
                                        "Turtle_BookTutorial_05", "Turtle_BookTutorial_06"};
    EXPECT_EQ(dialogue.keys, keys);
    // Compares the sprite pointers themselves, in the order of the lines; dialog3 serves the
    // second, third and sixth line.
    const std::vector<std::shared_ptr<engine::Sprite>> bubbles{tutorial->dialog1, tutorial->dialog3,
                                                               tutorial->dialog3, tutorial->dialog2,
                                                               tutorial->dialog4, tutorial->dialog3};
    EXPECT_EQ(dialogue.bubbles, bubbles);
    for (const std::string& speaker : dialogue.speakers)
        EXPECT_EQ(speaker, "NPC_TURTLE_01");
    EXPECT_TRUE(puppet->ActiveSelf());
    EXPECT_TRUE(HeroHeldByTheLesson());

    // The margins of the earlier steps add up, so this looks 0.8 s after the planned end.
    world.StepSeconds(EndSeconds - ExitStartSeconds + 0.2f);
    ExpectHeroGivenBack();
    EXPECT_TRUE(world.log.Contains("Hanzo's book lesson ended"));
    EXPECT_EQ(SaveData::current().HanzoBooksTutorial, 1);
}

TEST_F(HanzoTutorialTreasuresTest, EveryWayOutGivesTheHeroBack) {
    struct Case {
        const char* name;
        float seconds;
        bool lineWaits;
    };
    // The moments are 1.0, 4.3, 5.6, 7.4, 9.9, 12.9 and 17.8 s. Only the third makes the dialogue
    // wait, so that the lesson is left with a box still open.
    const Case cases[] = {
        {"under the black screen", 1.0f, false},
        {"while walking in", WalkInSeconds - 0.3f, false},
        {"while a line waits for the player", WalkInSeconds + 1.0f, true},
        {"with the glass in his hand", GlassMadeSeconds + 1.0f, false},
        {"during the glide", GlideEndSeconds - 0.5f, false},
        {"during the reveal", RevealSeconds + 0.5f, false},
        {"while walking off", ExitStartSeconds + 3.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogue.waitForever = c.lineWaits;
        // The previous case left the object inactive. The frame after this lets it settle before
        // the lesson is started again on the same component.
        tutorial->GetObject().SetActive(true);
        world.StepFrames(1);
        tutorial->ActivateTutorial();
        world.StepSeconds(c.seconds);
        tutorial->GetObject().SetActive(false);
        ExpectHeroGivenBack();
        EXPECT_FALSE(tutorial->speechBubble->GetObject().ActiveSelf());
        // Runs a whole lesson's length after leaving: a routine that survived the deactivation
        // would take the hero again within that time.
        world.StepSeconds(EndSeconds);
        EXPECT_FALSE(HeroHeldByTheLesson());
        dialogue.waitForever = false;
    }
}

TEST_F(HanzoTutorialTreasuresTest, TheHubEventStartsTheLessonOnlyOnce) {
    rig.hub->tutorialTreasureHunt.Invoke();
    EXPECT_TRUE(rig.hero->IsHeld(HanzoTutorialTreasures::StartKey));
    world.StepSeconds(EndSeconds + 0.5f);
    ExpectHeroGivenBack();
    // Remembers how many lines the first run spoke; an equal count after the second event shows
    // that it did not start the lesson again.
    const size_t said = dialogue.keys.size();
    rig.hub->tutorialTreasureHunt.Invoke();
    EXPECT_FALSE(rig.hero->IsHeld(HanzoTutorialTreasures::StartKey));
    world.StepSeconds(EndSeconds);
    EXPECT_EQ(dialogue.keys.size(), said);
}

// The lesson goes on by itself here, as the hero has no path. The arrival is then reported twice
// too late, once at 5.1 s during the lines and once after the end, and neither may add to the six
// lines.
TEST_F(HanzoTutorialTreasuresTest, ALateEndOfZadsPathDoesNotStartTheLinesAgain) {
    tutorial->ActivateTutorial();
    world.StepSeconds(WalkInSeconds + 0.5f);
    tutorial->ZadArrivedFirstPath();
    world.StepSeconds(EndSeconds);
    EXPECT_EQ(dialogue.keys.size(), 6u);
    tutorial->ZadArrivedFirstPath();
    world.StepSeconds(2.0f);
    EXPECT_EQ(dialogue.keys.size(), 6u);
    ExpectHeroGivenBack();
}

} // namespace

namespace {

// The villager whose quest called the lesson ends its talk while the lesson walks in, giving the pause
// button and the bag back: they stay hidden through the lines and return with the hero.
TEST_F(HanzoTutorialTreasuresTest, MenusAVillagersTalkGaveBackAreHiddenAgainForTheLines) {
    tutorial->ActivateTutorial();
    // At 4.1 s the lesson is still walking in, half a second before its first line.
    world.StepSeconds(WalkInSeconds - 0.5f);
    rig.hub->ActivatePauseWindowAndBag();
    // The bag has to be visible at this point, or its being hidden later would prove nothing about
    // the lesson.
    ASSERT_TRUE(rig.hub->BackpackButon->ActiveSelf());
    dialogue.waitForever = true;
    // Moves to 5.1 s, with the first line open and waiting, so the menus are checked while a line
    // is showing.
    world.StepSeconds(1.0f);
    EXPECT_TRUE(HeroHeldByTheLesson());
    EXPECT_FALSE(rig.hub->BackpackButon->ActiveSelf()) << "the bag would open in the middle of the lines";
    dialogue.waitForever = false;
    // The waiting line has delayed the lesson by about half a second. This runs to one second past
    // the planned end, which covers the delay and leaves some margin.
    world.StepSeconds(EndSeconds - WalkInSeconds + 0.5f);
    ExpectHeroGivenBack();
    EXPECT_TRUE(rig.hub->BackpackButon->ActiveSelf());
}

} // namespace
