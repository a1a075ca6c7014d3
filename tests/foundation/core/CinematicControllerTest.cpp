/*
 * Runs a title screen on a simulated clock and checks its intro cards, the cut to the menu, the
 * idle restart and what the slot buttons do with save files on disk. A test usually builds its
 * title with BuildTitle, steps a few frames so that it settles, calls the controller as a button
 * would, and then reads the objects, the log, the hub or the files. SaveData::current is shared by
 * the whole process, so the base fixture clears it around each test. The slot tests add a hub and
 * a scene switcher, which their SetUp makes before a title is built.
 */
#include "foundation/core/CinematicController.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Guid.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/core/GameData.h"
#include "foundation/core/LoadButtonMenu.h"
#include "foundation/core/SceneController.h"
#include "foundation/save/DefaultSavedata.h"
#include "foundation/save/SaveData.h"
#include "foundation/save/SerializationManager.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/WindowManager.h"
#include "player/PlayerController.h"
#include "screens/hud/BagOverwritter.h"
#include "screens/hud/HeartsControllerUI.h"
#include "screens/name/InputNameController.h"
#include "tests/support/TestWorld.h"
#include "tower/floors/TowerData.h"
#include "world/savepoints/SavePoint.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;
using engine::LogLevel;

namespace {

// Counts its activations: a menu part restarts once per cut.
class ActivationCounter final : public engine::Component {
public:
    // The part is also activated along with the title's root, so tests compare with a count taken
    // after the title has settled, not with zero.
    int activations = 0;

protected:
    void OnActivate() override { ++activations; }
};

// Plain pointers to objects that belong to the scene. They are good only while the title's root
// lives; after an idle restart the new title has to be looked up afresh.
struct Title {
    CinematicController* controller = nullptr;
    ActivationCounter* menuPart = nullptr;
    WindowManager* nameWindow = nullptr;
    WindowManager* eraseWindow = nullptr;
    InputNameController* nameInput = nullptr;
};

// The WindowManager sits on the window's root and its TweenUtilities on a child panel. BuildTitle
// uses the root again to put the InputNameController beside the manager.
WindowManager& AddWindow(engine::Object& parent, const std::string& name) {
    engine::Object& root = parent.CreateChild(name);
    engine::Object& panel = root.CreateChild(name + "Panel");
    WindowManager& window = root.AddComponent<WindowManager>();
    window.window = &panel.AddComponent<TweenUtilities>();
    return window;
}

// The title as the content builds it, with as many slot buttons as asked.
Title BuildTitle(engine::Scene& scene, int slots) {
    Title title;
    engine::Object& root = scene.CreateObject("Title");
    // The root stays inactive until the references below are set. Switching it on as the last step
    // lets the components start with their fields filled; earlier, the controller would meet null
    // windows and cards and an empty button list.
    root.SetActive(false);
    CinematicController& controller = root.AddComponent<CinematicController>();
    title.controller = &controller;
    engine::Object& part = root.CreateChild("MenuPart");
    title.menuPart = &part.AddComponent<ActivationCounter>();
    controller.menuParts.push_back(&part);
    controller.UIObject = &root.CreateChild("Menu");
    controller.bigCut = &root.CreateChild("BigCut");
    controller.backgroundDay = &root.CreateChild("Day");
    controller.backgroundNigth = &root.CreateChild("Night");
    // Both backgrounds start off, so one found on after the cut was switched on by the title.
    controller.backgroundDay->SetActive(false);
    controller.backgroundNigth->SetActive(false);
    engine::ui::CanvasGroup* cards[4];
    for (int i = 0; i < 4; ++i) {
        cards[i] = &root.CreateChild("Card" + std::to_string(i)).AddComponent<engine::ui::CanvasGroup>();
        // Only the studio card starts opaque. The producer cards start at 0, so a higher alpha on
        // them comes from the card sequence.
        cards[i]->SetAlpha(i == 0 ? 1.0f : 0.0f);
    }
    controller.canvasQuillmossPresents = cards[0];
    controller.canvasProducer1 = cards[1];
    controller.canvasProducer2 = cards[2];
    controller.canvasProducer3 = cards[3];
    std::shared_ptr<TowerData> tower = std::make_shared<TowerData>();
    for (int index = 1; index <= slots; ++index) {
        engine::Object& object = root.CreateChild("Slot" + std::to_string(index));
        LoadButtonMenu& button = object.AddComponent<LoadButtonMenu>();
        // Slot numbers start at 1 but loadButons fills from 0, so slot 2 is loadButons[1] in the
        // tests.
        button.Index = index;
        button.towerStructure = tower;
        button.UserText = &object.CreateChild("User").AddComponent<engine::ui::Text>();
        button.LevelText = &object.CreateChild("Level").AddComponent<engine::ui::Text>();
        controller.loadButons.push_back(&button);
    }
    title.nameWindow = &AddWindow(root, "NameWindow");
    title.nameInput = &title.nameWindow->GetObject().AddComponent<InputNameController>();
    title.nameInput->defaultSavedata = std::make_shared<DefaultSavedata>();
    title.eraseWindow = &AddWindow(root, "EraseWindow");
    title.eraseWindow->isEraseData = true;
    controller.nameWindow = title.nameWindow;
    controller.eraseWindow = title.eraseWindow;
    root.SetActive(true);
    return title;
}

class CinematicControllerTest : public ::testing::Test {
protected:
    void SetUp() override { SaveData::current(nullptr); }
    void TearDown() override { SaveData::current(nullptr); }

    float Alpha(const engine::Ref<engine::ui::CanvasGroup>& card) const { return card->Alpha(); }

    // With steps of 0.05 s, a 2 s fade moves alpha by 0.025 a step, so the tolerance of 0.06 used
    // below allows for about two steps.
    TestWorld world{0.05f};
};

} // namespace

TEST_F(CinematicControllerTest, SkippingTwiceCutsToTheMenuOnce) {
    Title title = BuildTitle(world.TestScene(), 0);
    world.StepFrames(2);
    const int before = title.menuPart->activations;
    EXPECT_FALSE(title.controller->UIObject->ActiveSelf());

    // The second press comes 0.5 s after the first, the third once the menu is up. Neither may
    // start another cut, so the count has to stay at one above its earlier value.
    title.controller->ButtonPressed();
    world.StepSeconds(0.5f);
    title.controller->ButtonPressed();
    world.StepSeconds(3.0f);
    EXPECT_EQ(title.menuPart->activations, before + 1);
    EXPECT_TRUE(title.controller->UIObject->ActiveSelf());
    // Unequal flags mean that exactly one background shows; the test need not know which.
    EXPECT_NE(title.controller->backgroundDay->ActiveSelf(), title.controller->backgroundNigth->ActiveSelf());

    title.controller->ButtonPressed();
    world.StepSeconds(3.0f);
    EXPECT_EQ(title.menuPart->activations, before + 1);
}

TEST_F(CinematicControllerTest, ProducerCardHoldsOpaqueThenFadesAndASkipClearsEveryCard) {
    Title title = BuildTitle(world.TestScene(), 0);
    CinematicController& c = *title.controller;
    world.StepSeconds(2.0f); // the studio card fades from 1 s to 3 s
    EXPECT_NEAR(Alpha(c.canvasQuillmossPresents), 0.5f, 0.06f);
    world.StepSeconds(5.0f); // 7 s: producer 1 in its hold
    EXPECT_NEAR(Alpha(c.canvasProducer1), 1.0f, 0.06f);
    world.StepSeconds(2.0f); // 9 s: halfway through its fade
    EXPECT_NEAR(Alpha(c.canvasProducer1), 0.5f, 0.06f);
    world.StepSeconds(3.5f); // 12.5 s: producer 2 coming in
    EXPECT_GT(Alpha(c.canvasProducer2), 0.2f);

    c.ButtonPressed();
    // No step comes between the press and these checks, so the press itself must set all four
    // alphas to 0, even for producer 2, which was partly in. The 10 s that follow show that the
    // sequence has stopped too: left running, it would raise producer 2 again.
    for (const engine::Ref<engine::ui::CanvasGroup>* card :
         {&c.canvasQuillmossPresents, &c.canvasProducer1, &c.canvasProducer2, &c.canvasProducer3})
        EXPECT_EQ(Alpha(*card), 0.0f);
    world.StepSeconds(10.0f);
    EXPECT_EQ(Alpha(c.canvasProducer2), 0.0f);
    EXPECT_EQ(Alpha(c.canvasProducer3), 0.0f);
}

TEST_F(CinematicControllerTest, IdleTitleReloadsItselfAndAHeldKeyPutsItOff) {
    int builds = 0;
    // The builder runs on each load of the scene, so the count tells how often the title was
    // loaded: 1 after the first load, 2 after an idle restart.
    world.runtime.Scenes().RegisterScene("IdleTitle", [&builds](engine::Scene& scene) {
        ++builds;
        BuildTitle(scene, 0);
    });
    world.runtime.Scenes().LoadScene("IdleTitle");
    world.StepFrames(1);
    ASSERT_EQ(builds, 1);

    world.StepSeconds(60.0f);
    engine::InputInjector inject{world.runtime};
    // The key is down from 60 s to 160 s, and the idle time must run from the release, not from
    // the press. After the next 110 s the clock is at 270 s, still inside the 120 s limit; 12 s
    // more make 282 s, which is past it.
    inject.PressKey(engine::Key::Space);
    world.StepSeconds(100.0f);
    inject.ReleaseKey(engine::Key::Space);
    world.StepSeconds(110.0f);
    EXPECT_EQ(builds, 1) << "a key held at 160 s puts the restart off until 280 s";

    world.StepSeconds(12.0f);
    EXPECT_EQ(builds, 2);
    world.StepSeconds(60.0f);
    EXPECT_EQ(builds, 2) << "the reloaded title counts afresh";
}

TEST_F(CinematicControllerTest, IdleRestartAlsoRunsFromTheMenu) {
    int builds = 0;
    world.runtime.Scenes().RegisterScene("IdleTitle", [&builds](engine::Scene& scene) {
        ++builds;
        BuildTitle(scene, 0);
    });
    world.runtime.Scenes().LoadScene("IdleTitle");
    world.StepFrames(1);
    CinematicController* first = world.runtime.FindObjectOfType<CinematicController>();
    ASSERT_NE(first, nullptr);
    // The press leaves the intro at once, so the idle time runs out in the menu: after 119 s the
    // title still stands, after 121 s it has been reloaded.
    first->ButtonPressed();
    world.StepSeconds(119.0f);
    EXPECT_EQ(builds, 1);
    world.StepSeconds(2.0f);
    EXPECT_EQ(builds, 2);
    // The reload replaced the first controller, so its pointer is not used again. On the new one
    // skiped must be false: the restart begins with the intro, not with the menu.
    CinematicController* second = world.runtime.FindObjectOfType<CinematicController>();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->skiped);
}

// Slots, with a hub that holds the slot in play and the scene switcher.
class CinematicSlotsTest : public CinematicControllerTest {
protected:
    void SetUp() override {
        CinematicControllerTest::SetUp();
        // StartScene needs a builder because loads that name an unknown scene end there. One
        // object is enough content for a scene change to take place.
        world.runtime.Scenes().RegisterScene(CinematicController::StartScene,
                                             [](engine::Scene& scene) { scene.CreateObject("Forest"); });
        // The hub gets its data and its switcher between BeginBuild and EndBuild, and one frame
        // runs afterwards, so a title built by a test meets a hub that is already wired.
        world.runtime.BeginBuild(&world.TestScene());
        engine::Object& hubObject = world.CreateObject("Hub");
        switcher = &hubObject.AddComponent<SceneController>();
        hub = &hubObject.AddComponent<GameController>();
        hub->gameData = std::make_shared<GameData>();
        hub->sceneController = switcher;
        world.runtime.EndBuild();
        world.StepFrames(1);
    }

    // A filled record whose intro counts as played; a test that wants the intro sets the field
    // back to 0. The guid comes from the caller because photo folders are named by slot and guid,
    // and the erase tests have to build the same names.
    static SaveData Record(int slot, const std::string& guid) {
        SaveData record;
        record.PlayerName = "Zad";
        record.PlayerSlot = slot;
        record.SlotGuid = guid;
        record.introCutscenePlayed = 1;
        return record;
    }

    fs::path Data() const { return fs::path(engine::DataFolder::Root()); }
    // Slot 2 gives saves/LV_S02.save under the data folder. Tests use the path to plant, damage or
    // look for a file without going through SerializationManager.
    fs::path SlotFile(int slot) const {
        return Data() / "saves" / ("LV_S0" + std::to_string(slot) + ".save");
    }

    // Takes the whole folder name, a slot number, an underscore and a guid, so tests can also
    // plant folders that fit no slot. Only the file's presence matters, so its content need not be
    // an image.
    void AddPhoto(const std::string& folder) {
        fs::create_directories(Data() / "CameraCaptures" / folder);
        std::ofstream(Data() / "CameraCaptures" / folder / "0__PlayerPhoto.png") << "png";
    }

    GameController* hub = nullptr;
    SceneController* switcher = nullptr;
};

TEST_F(CinematicSlotsTest, EmptySlotOpensTheNameWindowAndLoadsNothing) {
    Title title = BuildTitle(world.TestScene(), 3);
    world.StepFrames(2);
    // The press hands the slot number to the name input and opens the window. It does not put the
    // slot in play: the hub's index stays 0 and no load begins.
    title.controller->StartGameLoad(2);
    EXPECT_TRUE(title.nameWindow->isItOpen);
    EXPECT_EQ(title.nameInput->Slot(), 2);
    EXPECT_TRUE(world.log.Contains("<color=green> IS EMPTY </color>"));
    EXPECT_FALSE(switcher->isLoading);
    EXPECT_EQ(hub->currentSaveFileIndex, 0);
}

TEST_F(CinematicSlotsTest, NewSlotWrittenByTheNameWindowShowsOnTheButtons) {
    Title title = BuildTitle(world.TestScene(), 3);
    world.StepFrames(2);
    // This press tells the name input which slot to write, so it has to come before SaveName. The
    // button must then show the new name without a call to UpdateAllButons here.
    title.controller->StartGameLoad(1);
    for (const char* letter : {"M", "O"})
        title.nameInput->AddLetter(letter);
    title.nameInput->SaveName();
    world.StepFrames(2);
    LoadButtonMenu& button = *title.controller->loadButons[0];
    EXPECT_FALSE(button.IsItEmpty);
    EXPECT_EQ(button.UserText->text, "MO");
}

TEST_F(CinematicSlotsTest, FileGoneOrDamagedAtThePressKeepsTheTitle) {
    SaveData first = Record(1, engine::Guid::NewGuid());
    SaveData second = Record(2, engine::Guid::NewGuid());
    ASSERT_TRUE(SerializationManager::Save(&first, 1, true));
    ASSERT_TRUE(SerializationManager::Save(&second, 2, true));
    Title title = BuildTitle(world.TestScene(), 2);
    world.StepFrames(2);
    ASSERT_FALSE(title.controller->loadButons[0]->IsItEmpty);

    // The files change after the title has read them, while the buttons still show filled slots.
    // StartGameLoad therefore has to go back to the disk, where slot 1's file is missing and slot
    // 2's is JSON cut off before its first value.
    fs::remove(SlotFile(1));
    std::ofstream(SlotFile(2), std::ios::binary | std::ios::trunc) << "{\"PlayerName\": ";
    title.controller->StartGameLoad(1);
    title.controller->StartGameLoad(2);

    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "is gone"));
    EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "damaged"));
    EXPECT_TRUE(title.controller->loadButons[0]->IsItEmpty);
    EXPECT_TRUE(title.controller->loadButons[1]->IsItDamaged());
    EXPECT_FALSE(title.nameWindow->isItOpen) << "a damaged slot is not offered for a new game";
    EXPECT_FALSE(switcher->isLoading);
    // Both saved records carry this name, so finding another one shows that neither was taken into
    // play.
    EXPECT_NE(SaveData::current().PlayerName, "Zad");
    // A scene change takes time, so the scene name is read only after a second, when a change
    // begun by either press would have shown.
    world.StepSeconds(1.0f);
    EXPECT_EQ(switcher->GetCurrentSceneName(), "Test");
}

TEST_F(CinematicSlotsTest, LoadedSlotGoesToItsSceneOrToTheForestWhenNoSceneCarriesTheName) {
    SaveData record = Record(1, engine::Guid::NewGuid());
    // No builder has this name, so the load must log it as an error and use StartScene with StartX
    // and StartY. The record itself still counts: the hub's index and the player's name are in
    // place before the scene changes.
    record.LastPlayedScene = "999_NoSuchPlace";
    record.PlayerCoins = 42;
    ASSERT_TRUE(SerializationManager::Save(&record, 1, true));
    PlayerController& hero = world.Spawn<PlayerController>();
    Title title = BuildTitle(world.TestScene(), 1);
    world.StepFrames(2);

    title.controller->StartGameLoad(1);
    EXPECT_TRUE(world.log.Contains("SAVE DATA INDEX: 1"));
    EXPECT_EQ(hub->currentSaveFileIndex, 1);
    EXPECT_EQ(SaveData::current().PlayerName, "Zad");
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "999_NoSuchPlace"));
    world.StepSeconds(2.0f);
    EXPECT_EQ(switcher->GetCurrentSceneName(), CinematicController::StartScene);
    EXPECT_FLOAT_EQ(hero.GetTransform().Position().x, CinematicController::StartX);
    EXPECT_FLOAT_EQ(hero.GetTransform().Position().y, CinematicController::StartY);
}

TEST_F(CinematicSlotsTest, APartlyReadSlotIsOnlyReadByTheTitleAndItsFirstSaveKeepsTheOriginal) {
    // Valid JSON with only some of the record's fields and no SlotGuid. It is planted as raw text,
    // not through Save, so comparing bytes tells whether anything has rewritten the file.
    const std::string partly =
        R"({"PlayerName": "Ana", "PlayerSlot": 1, "introCutscenePlayed": 1, "JournalSectionsCompleted": [7]})";
    fs::create_directories(SlotFile(1).parent_path());
    std::ofstream(SlotFile(1), std::ios::binary) << partly;
    Title title = BuildTitle(world.TestScene(), 1);
    world.StepFrames(3);
    // A second reading of the slots on top of the one at the start, so the check for unchanged
    // bytes covers both showing and refreshing the title.
    title.controller->UpdateAllButons();
    auto contents = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(contents(SlotFile(1)), partly) << "showing the title writes nothing";
    EXPECT_EQ(title.controller->loadButons[0]->UserText->text, "Ana");

    title.controller->StartGameLoad(1);
    ASSERT_EQ(SaveData::current().PlayerName, "Ana");
    EXPECT_EQ(contents(SlotFile(1)), partly) << "nor does loading it";
    // With 0 and false the save still lands in slot 1's file. As the first write to that file, it
    // has to keep the planted bytes under the name with .damaged added before it replaces them.
    ASSERT_TRUE(SerializationManager::Save(&SaveData::current(), 0, false)); // a save point
    EXPECT_EQ(contents(SlotFile(1).string() + ".damaged"), partly);
    EXPECT_NE(contents(SlotFile(1)).find(SaveData::current().SlotGuid), std::string::npos);
}

TEST_F(CinematicSlotsTest, LoadingASlotShowsItsHeartsAndHoldsTheBagThroughAnUnplayedIntro) {
    SaveData record = Record(1, engine::Guid::NewGuid());
    // An unplayed intro makes the load set showIntroScene and hold the bag. No frame runs between
    // StartGameLoad and the checks, so the call itself must do this and fill the hearts text.
    record.introCutscenePlayed = 0;
    record.HeartsCollected = 7;
    ASSERT_TRUE(SerializationManager::Save(&record, 1, true));
    engine::Object& hearts = world.CreateObject("Hearts");
    HeartsControllerUI& counter = hearts.AddComponent<HeartsControllerUI>();
    counter.heartsText = &world.CreateObject("HeartsText").AddComponent<engine::ui::Text>();
    hub->heartsUI = &hearts;
    hub->bagOverwritter = &world.Spawn<BagOverwritter>();
    Title title = BuildTitle(world.TestScene(), 1);
    world.StepFrames(2);

    title.controller->StartGameLoad(1);
    EXPECT_EQ(counter.heartsText->text, "7");
    EXPECT_TRUE(hub->bagOverwritter->isOverWritting);
    EXPECT_TRUE(hub->showIntroScene);
}

// A save-point scene that no scene carries starts the game at the forest's start point, and the
// resume that cannot happen there is not left pending for a later visit to the forest's stone.
TEST_F(CinematicSlotsTest, UnknownSavePointSceneStartsAtTheForestStartPointWithNothingPending) {
    PlayerController& hero = world.Spawn<PlayerController>();
    SaveData record = Record(1, engine::Guid::NewGuid());
    // With isOnSavePoint set, SavePointScene is the target, and no builder has that name. Exactly
    // one error is expected, so the fall back to the forest must not report the missing scene a
    // second time.
    record.isOnSavePoint = 1;
    record.SavePointScene = "999_NoSuchPlace";
    ASSERT_TRUE(SerializationManager::Save(&record, 1, true));
    Title title = BuildTitle(world.TestScene(), 1);
    world.StepFrames(2);
    title.controller->StartGameLoad(1);
    EXPECT_EQ(world.log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "999_NoSuchPlace"));
    // The flag is static and so would outlive the scene change if it were left set.
    EXPECT_FALSE(SavePoint::isPointActive);
    world.StepSeconds(2.0f);
    EXPECT_EQ(switcher->GetCurrentSceneName(), CinematicController::StartScene);
    EXPECT_FLOAT_EQ(hero.GetTransform().Position().x, CinematicController::StartX);
    EXPECT_FLOAT_EQ(hero.GetTransform().Position().y, CinematicController::StartY);
}

TEST_F(CinematicSlotsTest, SavePointRecordGoesToTheSavePointSceneWhateverTheLastScene) {
    world.runtime.Scenes().RegisterScene("SavePointPlace",
                                         [](engine::Scene& scene) { scene.CreateObject("Spot"); });
    SaveData record = Record(1, engine::Guid::NewGuid());
    record.isOnSavePoint = 1;
    record.SavePointScene = "SavePointPlace";
    // Both scenes have builders, so ending in SavePointPlace is a choice and not a fallback: the
    // save point outranks the last played scene.
    record.LastPlayedScene = CinematicController::StartScene;
    ASSERT_TRUE(SerializationManager::Save(&record, 1, true));
    Title title = BuildTitle(world.TestScene(), 1);
    world.StepFrames(2);
    title.controller->StartGameLoad(1);
    world.StepSeconds(2.0f);
    EXPECT_EQ(switcher->GetCurrentSceneName(), "SavePointPlace");
}

TEST_F(CinematicSlotsTest, ErasingDeletesTheErasedSlotsPhotosAndNoOtherFolder) {
    const std::string erasedId = engine::Guid::NewGuid();
    const std::string keptId = engine::Guid::NewGuid();
    SaveData erased = Record(2, erasedId);
    SaveData kept = Record(1, keptId);
    ASSERT_TRUE(SerializationManager::Save(&erased, 2, true));
    ASSERT_TRUE(SerializationManager::Save(&kept, 1, true));
    AddPhoto("2_" + erasedId);
    AddPhoto("1_" + keptId);
    AddPhoto("0_"); // a blank record's folder: never the one to go
    Title title = BuildTitle(world.TestScene(), 2);
    world.StepFrames(2);

    // SaveToDelete only selects: it opens the erase window and makes 2 the hub's index. EraseData
    // takes no slot of its own, so it has to follow a SaveToDelete that chose one.
    title.controller->SaveToDelete(2);
    EXPECT_TRUE(title.eraseWindow->isItOpen);
    EXPECT_EQ(hub->currentSaveFileIndex, 2);
    title.controller->EraseData();

    EXPECT_FALSE(fs::exists(SlotFile(2)));
    EXPECT_FALSE(fs::exists(Data() / "CameraCaptures" / ("2_" + erasedId)));
    EXPECT_TRUE(fs::exists(Data() / "CameraCaptures" / ("1_" + keptId) / "0__PlayerPhoto.png"));
    EXPECT_TRUE(fs::exists(Data() / "CameraCaptures" / "0_" / "0__PlayerPhoto.png"));
    EXPECT_TRUE(fs::exists(SlotFile(1)));
    EXPECT_TRUE(title.controller->loadButons[1]->IsItEmpty);
    EXPECT_FALSE(title.controller->loadButons[0]->IsItEmpty);
    // The erased slot must not stay selected, so the index moves from 2 to NoSlotInPlay.
    EXPECT_EQ(hub->currentSaveFileIndex, CinematicController::NoSlotInPlay);
}

TEST_F(CinematicSlotsTest, ErasingASlotNamesItsPhotosByTheSlotChosenNotByTheFile) {
    // Slot 2's file as planted: a copy of slot 1's, or one naming a slot that does not exist.
    struct Case {
        const char* what;
        int playerSlotInFile;
    };
    const Case cases[] = {{"copy of slot 1", 1}, {"names slot 7", 7}, {"its own", 2}};
    // The title is built before the files are, so SaveToDelete has to find slot 2 filled although
    // nothing here calls UpdateAllButons.
    Title title = BuildTitle(world.TestScene(), 2);
    world.StepFrames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string id = engine::Guid::NewGuid();
        SaveData original = Record(c.playerSlotInFile, id);
        ASSERT_TRUE(SerializationManager::Save(&original, 2, true));
        // Only this case gives slot 1 a file with the same guid. The photos under 1_ then belong
        // to a slot still in use, and taking them would cost another game its pictures.
        if (c.playerSlotInFile == 1)
            fs::copy_file(SlotFile(2), SlotFile(1), fs::copy_options::overwrite_existing);
        // The three folders differ only in the slot number. Erasing slot 2 may take the 2_ folder
        // alone, even when the file says 1 or 7.
        for (const char* slot : {"1_", "2_", "7_"})
            AddPhoto(slot + id);

        title.controller->SaveToDelete(2);
        title.controller->EraseData();

        EXPECT_FALSE(fs::exists(SlotFile(2)));
        EXPECT_FALSE(fs::exists(Data() / "CameraCaptures" / ("2_" + id)));
        EXPECT_TRUE(fs::exists(Data() / "CameraCaptures" / ("1_" + id) / "0__PlayerPhoto.png"));
        EXPECT_TRUE(fs::exists(Data() / "CameraCaptures" / ("7_" + id) / "0__PlayerPhoto.png"));
    }
}

TEST_F(CinematicSlotsTest, ASlotFileThatCannotBeReadShowsDamagedAndCanBeErased) {
    struct Case {
        std::string what;
        std::string told; // in the lines about the file
    };
    // The first size is 50 x 2^30 = 53687091200 bytes. The FIFO is a different danger: opening one
    // for reading normally blocks until a writer appears, so a reader that ignored the file type
    // could hang here.
    const Case cases[] = {
        {"a 50 GB sparse file", "53687091200 bytes"},
        {"just past the bound", std::to_string(SerializationManager::maxFileBytes + 1) + " bytes"},
        {"a FIFO", "FIFO"},
    };
    Title title = BuildTitle(world.TestScene(), 1);
    world.StepFrames(2);
    LoadButtonMenu& button = *title.controller->loadButons[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so that a message from the case before cannot satisfy the log
        // checks.
        world.log.Clear();
        fs::create_directories(SlotFile(1).parent_path());
        if (c.what == "a FIFO") {
            // mkfifo fails when the path already exists, so this case depends on the previous one
            // having erased its file.
            ASSERT_EQ(::mkfifo(SlotFile(1).c_str(), 0644), 0);
        } else {
            // resize_file needs an existing file. Where the file system supports sparse files,
            // growing it takes almost no disk space. The uintmax_t operand matters because 50 x
            // 2^30 does not fit a 32-bit int.
            std::ofstream(SlotFile(1)) << "{}";
            fs::resize_file(SlotFile(1), c.what == "just past the bound"
                                             ? SerializationManager::maxFileBytes + 1
                                             : std::uintmax_t{50} << 30);
        }
        title.controller->UpdateAllButons(); // as the title does on its return
        EXPECT_TRUE(button.IsItDamaged());
        // Damaged must not count as empty: an empty slot would be offered for a new game, and
        // SaveToDelete would ignore it, leaving the file with no way out.
        EXPECT_FALSE(button.IsItEmpty);
        EXPECT_EQ(button.UserText->text, LoadButtonMenu::DamagedName);
        EXPECT_TRUE(world.log.Contains(LogLevel::Error, "LV_S01.save"));
        EXPECT_TRUE(world.log.Contains(c.told));
        // symlink_status looks at the directory entry without opening it, so the check suits the
        // FIFO as well.
        EXPECT_TRUE(fs::exists(fs::symlink_status(SlotFile(1)))) << "left on disk until erased";

        title.controller->SaveToDelete(1);
        EXPECT_TRUE(title.eraseWindow->isItOpen);
        title.controller->EraseData();
        EXPECT_FALSE(fs::exists(fs::symlink_status(SlotFile(1))));
        EXPECT_TRUE(button.IsItEmpty);
        EXPECT_FALSE(button.IsItDamaged());
        // Closed so that the next case's isItOpen check speaks for its own press.
        title.eraseWindow->CloseWindow();
        world.StepFrames(2);
    }
}

TEST_F(CinematicSlotsTest, SaveToDeleteOnAnEmptySlotDoesNothing) {
    Title title = BuildTitle(world.TestScene(), 1);
    world.StepFrames(2);
    // There is no file to erase, so the window stays shut and the hub keeps its index of 0.
    title.controller->SaveToDelete(1);
    EXPECT_FALSE(title.eraseWindow->isItOpen);
    EXPECT_EQ(hub->currentSaveFileIndex, 0);
}

TEST_F(CinematicSlotsTest, PhotoIdsThatNameNoSlotFolderAreRefused) {
    const std::string id = engine::Guid::NewGuid();
    struct Case {
        const char* what;
        int slot;
        std::string guid;
    };
    // Each row spoils one part of the folder name: the guid has to be present, in guid form and in
    // lower case, and the slot has to be above 0. An id with ../ in it would lead the deletion out
    // of CameraCaptures.
    const Case cases[] = {
        {"empty id", 1, ""},
        {"not a guid", 1, "holiday"},
        {"climbs out", 1, "../../outside"},
        {"upper-case form", 1, "ABCDEFAB-1234-4123-8123-ABCDEFABCDEF"},
        {"slot zero", 0, id},
        {"negative slot", -3, id},
    };
    // These are the folders that the empty id and slot zero rows would name, so they would
    // disappear if either row were let through.
    AddPhoto("1_");
    AddPhoto("0_" + id);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int warnings = world.log.Count(LogLevel::Warning);
        CinematicController::DeleteSlotPhotos(c.slot, c.guid);
        EXPECT_EQ(world.log.Count(LogLevel::Warning), warnings + 1);
    }
    EXPECT_TRUE(fs::exists(Data() / "CameraCaptures" / "1_" / "0__PlayerPhoto.png"));
    EXPECT_TRUE(fs::exists(Data() / "CameraCaptures" / ("0_" + id) / "0__PlayerPhoto.png"));
}

TEST_F(CinematicSlotsTest, CreditsThatCannotShowLeaveTheTitleAsItWas) {
    PlayerController& hero = world.Spawn<PlayerController>();
    engine::AudioListener& listener = hero.GetObject().AddComponent<engine::AudioListener>();
    hero.AudioListenerZad = &listener;
    hub->MainCanves = &world.CreateObject("MainCanves");
    Title title = BuildTitle(world.TestScene(), 0);
    world.StepFrames(2);
    // Switched off only after the title has settled, so a HUD or listener found on below was
    // turned on by the credits call or the frames after it.
    hub->MainCanves->SetActive(false);
    listener.SetEnabled(false);
    title.controller->GoToCreditsScene(); // the pack has no credits scene
    world.StepFrames(2);
    // With erasingData set, a title that goes away does not put the hero back at his mark, as the
    // next test shows. A trip to the credits that fails must therefore leave it false.
    EXPECT_FALSE(title.controller->erasingData) << "the leave step stays due for the game loaded later";
    EXPECT_FALSE(hub->MainCanves->ActiveSelf()) << "no in-game HUD over the title";
    EXPECT_FALSE(listener.Enabled());
    EXPECT_FALSE(switcher->isLoading);
    EXPECT_TRUE(world.log.Contains("cannot be shown now"));
}

TEST_F(CinematicSlotsTest, LeavingPutsTheHeroAtTheStartMarkUnlessASavePointOrTheCreditsHoldHim) {
    struct Case {
        const char* what;
        int isOnSavePoint;
        bool toCredits;
        bool moved;
    };
    const Case cases[] = {
        {"plain resume", 0, false, true},
        {"save point places him", 1, false, false},
        {"credits", 0, true, false},
    };
    PlayerController& hero = world.Spawn<PlayerController>();
    engine::Object& mark = world.CreateObject("Start");
    mark.tag = "ZadInitialPosition";
    mark.transform.SetPosition({3.0f, 4.0f, 0.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Title title = BuildTitle(world.TestScene(), 0);
        world.StepFrames(2);
        // The hero keeps his position from one case to the next. Each new title has to move him to
        // -100 again, and the assert stops the test if a case would begin elsewhere.
        ASSERT_EQ(hero.GetTransform().Position().x, -100.0f) << "the title keeps the hero out of view";
        SaveData::current().isOnSavePoint = c.isOnSavePoint;
        // What leaving for the credits sets; the change itself is the switcher's.
        if (c.toCredits) title.controller->erasingData = true;
        // Destroying the root stands for leaving the title. The position is read after a frame,
        // when the destruction has been carried out.
        world.runtime.Destroy(title.controller->GetObject());
        world.StepFrames(1);
        EXPECT_EQ(hero.GetTransform().Position().x, c.moved ? 3.0f : -100.0f);
        // The next title is built before its case sets isOnSavePoint, so the old record is dropped
        // first.
        SaveData::current(nullptr);
    }
}
