/*
 * Checks how the hub types a dialogue line letter by letter in unscaled time, sounds blips as it
 * goes and waits for key presses. SetUp wires the box, a translated text, a pool of sound sources
 * and a list of speakers; OpenNPCDialog then takes a speaker and a text key and starts the typing
 * routine. Typing, sound and input all move on with the frame step, so the tests count frames to
 * know what must be visible.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/audio/AudioSourceController.h"
#include "foundation/audio/MusicPool.h"
#include "foundation/core/GameController.h"
#include "foundation/localization/LanguageDatabase.h"
#include "foundation/localization/LanguageProcessor.h"
#include "foundation/localization/LocalizationSettings.h"
#include "foundation/localization/TextAsset.h"
#include "foundation/localization/TextTranslate.h"
#include "npc/dialogue/DialogueSFXConfiguration.h"
#include "npc/dialogue/DialogueSFXManager.h"
#include "npc/dialogue/NPCInfoDictionary.h"
#include "tests/support/TestTexts.h"
#include "tests/support/TestWorld.h"
#include <climits>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

constexpr float Frame = 1.0f / 16.0f; // exact in binary, so floor(elapsed x 25) has no rounding doubt

class GameControllerDialogueTest : public ::testing::Test {
protected:
    TestWorld world{Frame};
    engine::InputInjector inject{world.runtime};
    GameController* hub = nullptr;
    engine::ui::Text* line = nullptr;
    engine::ui::Text* name = nullptr;
    engine::ui::Image* portrait = nullptr;
    engine::Object* box = nullptr;
    engine::Object* arrow = nullptr;
    MusicPool* pool = nullptr;

    // Blips sounding now: each holds its own pooled source.
    int Blips() const {
        // Null entries in the pool are skipped, and an inactive source counts as silent.
        int sounding = 0;
        for (const engine::Ref<engine::Object>& slot : pool->PooledObjects())
            if (slot && slot->ActiveInHierarchy()) ++sounding;
        return sounding;
    }

    void SetUp() override {
        // Cleared here and in TearDown, so stored settings pass neither into a test nor on to the
        // next one.
        engine::KeyValueStore::DeleteAll();
        // Each entry is a key, a tab and its text. The frame counts below rest on the lengths, ten
        // letters and fifty, and blipless has only dots between its two letters.
        AddEnglishTexts(world, "line10\tabcdefghij\nblipless\tx......y\nfifty\t" + std::string(50, 'a'));

        hub = &world.Spawn<GameController>();
        box = &world.CreateObject("DialogBox");
        box->SetActive(false);
        line = &box->CreateChild("Line").AddComponent<engine::ui::Text>();
        TextTranslate& binder = line->GetObject().AddComponent<TextTranslate>();
        binder.translatableObjects = {{line, nullptr, "line10"}};
        name = &box->CreateChild("Name").AddComponent<engine::ui::Text>();
        portrait = &box->CreateChild("Portrait").AddComponent<engine::ui::Image>();
        arrow = &box->CreateChild("Arrow");

        // The blips sound through the sound service's pool; a blip takes a free source.
        world.runtime.RegisterTemplate("BlipSource", [](engine::Object& root) {
            root.AddComponent<engine::AudioSource>();
            root.AddComponent<AudioSourceController>();
        });
        engine::Object& voice = world.CreateObject("Voice");
        // Inactive while it is wired, so the pool, the sound service and the blip manager start
        // with the template, the pool and the voices in place.
        voice.SetActive(false);
        pool = &voice.AddComponent<MusicPool>();
        pool->templateName = "BlipSource";
        pool->amount = 4;
        voice.AddComponent<AudioManagerController>().sfxPool = pool;
        DialogueSFXManager& blips = voice.AddComponent<DialogueSFXManager>();
        auto voices = std::make_shared<DialogueSFXConfiguration>();
        voices->genericNpc.settings.id = "generic";
        // At 0.5 s the clip lasts eight frames, so a blip is still sounding when a test counts it
        // one frame later.
        voices->genericNpc.settings.clips = {engine::AudioClip::Placeholder("blip", 0.5f)};
        blips.configuration = voices;
        voice.SetActive(true);
        blips.Stop();

        auto speakers = std::make_shared<NPCInfoDictionary>();
        speakers->currentNPCList = {{"NPC_OWL_01", "Owl"}};
        hub->NPCDictionary = speakers;
        hub->npcDialogWindow = box;
        hub->npcDialogImage = portrait;
        hub->npcDialogText = &binder;
        hub->npcDialogTextElement = line;
        hub->npcDialogName = name;
        hub->npcDialogInteractionArrow = arrow;
        hub->dialogueSFXManager = &blips;
        world.Step(Frame); // the typewriter's first step reads this frame's unscaled time
    }
    void TearDown() override { engine::KeyValueStore::DeleteAll(); }

    // The release follows the step, so on return the world is still in the frame in which the key
    // went down. APressInTheStartingFrameCounts relies on this.
    void Press() {
        inject.PressKey(engine::Key::Space);
        world.Step(Frame);
        inject.ReleaseKey(engine::Key::Space);
    }
};

// Each step adds one frame (1/16 s); the count is floor(elapsed x 25) clamped below the length, and
// the whole line shows one frame after the count first passes it.
TEST_F(GameControllerDialogueTest, TypewriterRevealsByTheFrameArithmetic) {
    struct Row {
        int framesAfterOpen;
        int visible;
        bool animating;
    };
    const Row rows[] = {
        {0, 1, true}, // floor(25/16): the opening call already ran the first step
        {1, 3, true},        {2, 4, true}, {3, 6, true}, {4, 7, true},
        {5, 9, true},        {6, 9, true}, // floor(175/16) = 10 passes the last index: clamped, flag cleared
        {7, INT_MAX, false},               // the step after shows everything and ends
    };
    // Opening runs one step, so n frames later the elapsed time is (n + 1)/16 s: for n = 3,
    // floor(4 x 25/16) = 6.
    hub->OpenNPCDialog(nullptr, "NPC_OWL_01", "line10");
    EXPECT_EQ(line->text, "abcdefghij");
    int stepped = 0;
    // The counter carries over from row to row, because a row gives the frames since opening and
    // not since the row before.
    for (const Row& row : rows) {
        for (; stepped < row.framesAfterOpen; ++stepped)
            world.Step(Frame);
        EXPECT_EQ(line->maxVisibleCharacters, row.visible) << "frame " << row.framesAfterOpen;
        EXPECT_EQ(hub->IsDialogueAnimating, row.animating) << "frame " << row.framesAfterOpen;
    }
    EXPECT_FALSE(hub->animatedDialogueRoutine.IsRunning());
}

TEST_F(GameControllerDialogueTest, FiftyCharactersTakeTwoUnscaledSecondsEvenWhilePaused) {
    engine::Time::SetTimeScale(0.0f);
    hub->OpenNPCDialog(nullptr, "NPC_OWL_01", "fifty");
    // With the step made on opening, 31 more add up to 32/16 = 2 s. The count is then 2 x 25 = 50,
    // held at 49, the last index; the next step ends the line.
    for (int i = 0; i < 31; ++i)
        world.Step(Frame);
    EXPECT_TRUE(hub->IsDialogueAnimating);
    EXPECT_EQ(line->maxVisibleCharacters, 49);
    world.Step(Frame); // 2 s after opening
    EXPECT_FALSE(hub->IsDialogueAnimating);
    EXPECT_EQ(line->maxVisibleCharacters, INT_MAX);
    // The time scale is global, so it is set back for later tests. EXPECT checks go on after a
    // failure, so this line is still reached.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(GameControllerDialogueTest, TheLastCharacterNeverBlips) {
    // Only the first and the last character count; a blip needs two counted characters, so any
    // blip means the last one was sounded.
    engine::Random::Seed(7);
    // The gap between blips varies between two and three letters, so a single line could hide a
    // fault by luck. Eight lines on a fixed seed try more draws and stay repeatable.
    for (int attempt = 0; attempt < 8; ++attempt) {
        hub->OpenNPCDialog(nullptr, "NPC_OWL_01", "blipless");
        while (hub->IsDialogueAnimating)
            world.Step(Frame);
        EXPECT_EQ(Blips(), 0) << "line " << attempt;
        EXPECT_EQ(hub->dialogueSFXManager->numberOfAudiosToPlay, 0);
        hub->CloseNPCDialog();
    }
}

TEST_F(GameControllerDialogueTest, TypedLettersSoundTheVoice) {
    hub->OpenNPCDialog(nullptr, "NPC_OWL_01", "line10");
    world.Step(Frame); // three letters typed: a blip comes every two or three
    EXPECT_EQ(Blips(), 1);
}

TEST_F(GameControllerDialogueTest, FirstPressCompletesTheLineAndTheSecondEndsTheWait) {
    hub->OpenNPCDialog(nullptr, "NPC_OWL_01", "line10");
    hub->NPCDialogShowNextArrow();
    // The wait begins while the line is still typing, so the first press is spent on completing
    // the line.
    engine::RoutineHandle wait = hub->StartRoutine(hub->WaitForInputAndCheckDialogue());
    world.Step(Frame);
    EXPECT_TRUE(wait.IsRunning());
    Press();
    EXPECT_TRUE(wait.IsRunning());
    EXPECT_FALSE(hub->IsDialogueAnimating);
    // A press sets the count to the text's length, 10; a line that types to its end leaves
    // INT_MAX.
    EXPECT_EQ(line->maxVisibleCharacters, 10);
    EXPECT_FALSE(hub->animatedDialogueRoutine.IsRunning());
    world.Step(Frame);
    EXPECT_EQ(line->maxVisibleCharacters, 10); // the stopped typewriter does not come back
    Press();
    EXPECT_FALSE(wait.IsRunning());
    hub->CloseNPCDialog();
    EXPECT_FALSE(box->ActiveSelf());
}

TEST_F(GameControllerDialogueTest, APressInTheStartingFrameCounts) {
    hub->OpenNPCDialog(nullptr, "NPC_OWL_01", "line10");
    // Completed beforehand, or the press would be spent on the line instead of ending the wait.
    hub->ForceShowFullDialog();
    Press(); // the key went down in this frame; the wait starts within it
    // No step follows, so the routine must run at once on starting and see the key in the current
    // frame.
    engine::RoutineHandle wait = hub->StartRoutine(hub->WaitForInputAndCheckDialogue());
    EXPECT_FALSE(wait.IsRunning());
}

TEST_F(GameControllerDialogueTest, BoxShowsPortraitNameAndHidesTheArrow) {
    arrow->SetActive(true);
    auto sprite = std::make_shared<engine::Sprite>();
    hub->OpenNPCDialog(sprite, "NPC_OWL_01", "line10");
    EXPECT_TRUE(box->ActiveSelf());
    EXPECT_FALSE(arrow->ActiveSelf());
    EXPECT_TRUE(portrait->GetObject().ActiveSelf());
    EXPECT_EQ(portrait->sprite, sprite);
    EXPECT_EQ(name->text, "Owl");
    hub->NPCDialogShowNextArrow();
    EXPECT_TRUE(arrow->ActiveSelf());
    hub->CloseNPCDialog();

    hub->OpenNPCDialog(nullptr, "NPC_NOBODY", "line10");
    EXPECT_FALSE(portrait->GetObject().ActiveSelf());
    EXPECT_EQ(portrait->sprite, nullptr);
    EXPECT_EQ(name->text, "???");
    EXPECT_TRUE(hub->IsDialogueAnimating); // an unknown speaker still types
}

TEST_F(GameControllerDialogueTest, EmptyLineEndsOnTheSecondStepWithNothingSounded) {
    hub->OpenNPCDialog(nullptr, "NPC_OWL_01", "missing_key");
    EXPECT_EQ(line->text, "");
    EXPECT_EQ(line->maxVisibleCharacters, 0);
    EXPECT_TRUE(hub->IsDialogueAnimating);
    // The step made on opening showed 0 characters and left the flag set, so even an empty line
    // counts as animating until this frame.
    world.Step(Frame);
    EXPECT_FALSE(hub->IsDialogueAnimating);
    EXPECT_EQ(line->maxVisibleCharacters, INT_MAX);
    EXPECT_EQ(Blips(), 0);
}

TEST_F(GameControllerDialogueTest, DestroyingTheHubStopsTheTypewriter) {
    hub->OpenNPCDialog(nullptr, "NPC_OWL_01", "line10");
    // The handle is copied because the hub must not be touched once its object is gone.
    engine::RoutineHandle typing = hub->animatedDialogueRoutine;
    engine::Destroy(hub->GetObject());
    world.Step(Frame); // destruction waits for the end of this frame
    const int shown = line->maxVisibleCharacters;
    // Twelve frames exceed the seven that line10 needs to finish, so a typewriter still running
    // would change the count.
    world.StepFrames(12);
    EXPECT_FALSE(typing.IsRunning());
    EXPECT_EQ(line->maxVisibleCharacters, shown);
    EXPECT_LT(shown, 10);
}

} // namespace
