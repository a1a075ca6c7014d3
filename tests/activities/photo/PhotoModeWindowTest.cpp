/*
 * Plays the camera tool, the photo window and the album together: the tool opens the window,
 * camera mode takes a shot, the shot is written to disk and entered in the album, and the player
 * keeps or discards it. All of them work on the one album held by the hub and on a folder named
 * after the current save, so memory, disk and counter can be checked against each other.
 * OpenCameraOptions reads the album back from disk, so entries set only in memory must be made
 * after it. Shots, tweens and closing take time, which passes only when a test steps the world.
 */
#include "activities/photo/PhotoModeWindow.h"
#include "activities/photo/PhotoAlbum.h"
#include "activities/photo/PhotoQuestsData.h"
#include "activities/photo/PhotoUtils.h"
#include "activities/photo/ScreenshotHandler.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Guid.h"
#include "engine/platform/Png.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/save/SaveData.h"
#include "foundation/tween/TweenSettings.h"
#include "foundation/tween/TweenUtilities.h"
#include "items/catalogue/ItemData.h"
#include "player/tools/PhotoCameraSkill.h"
#include "tests/support/ToolRig.h"
#include <gtest/gtest.h>

namespace {

engine::Png::Image Picture(std::uint8_t shade) {
    engine::Png::Image image;
    image.width = 8;
    image.height = 8;
    // Planted pictures are 8 by 8, so they cannot be mistaken for captures, which come out at 512
    // by 512.
    image.rgba.assign(8 * 8 * 4, shade);
    return image;
}

class PhotoModeWindowTest : public ::testing::Test {
protected:
    TestWorld world;
    // Built on world and declared after it, so it is also destroyed before it.
    ToolRig rig{world};
    std::shared_ptr<SaveData> save = std::make_shared<SaveData>();
    GameController* hub = nullptr;
    PhotoCameraSkill* photo = nullptr;
    PhotoModeWindow* window = nullptr;
    engine::ui::Text* counter = nullptr;
    TweenUtilities* panel = nullptr;
    std::string folder;

    void SetUp() override {
        save->PlayerSlot = 1;
        save->SlotGuid = engine::Guid::NewGuid();
        SaveData::current(save);
        folder = "CameraCaptures/1_" + save->SlotGuid;
        hub = &ToolRig::SpawnHub(world, rig);
        ToolRig::AddMainCamera(world, {2.0f, 1.0f, -10.0f});
        // The tool's CameraTemplate is set to this same name further down, so the two strings must
        // agree for its camera to get these components.
        world.runtime.RegisterTemplate("Viewfinder", [](engine::Object& root) {
            root.AddComponent<engine::Camera>().orthographicSize = 1.0f;
            root.AddComponent<ScreenshotHandler>();
        });

        engine::Object& windowObject = world.CreateObject("PhotoWindow");
        window = &windowObject.AddComponent<PhotoModeWindow>();
        counter = &windowObject.CreateChild("Counter").AddComponent<engine::ui::Text>();
        window->remaningPhotosText = engine::Ref<engine::ui::Text>(counter);
        engine::Object& options = windowObject.CreateChild("Options");
        window->OptionsButons = engine::Ref<engine::Object>(&options);
        engine::Object& panelObject = windowObject.CreateChild("Confirmation");
        // Starts at zero scale, which is how the panel looks while no question is being asked.
        panelObject.transform.SetLocalScale({0.0f, 0.0f, 0.0f});
        panel = &panelObject.AddComponent<TweenUtilities>();
        TweenSettings grow;
        grow.tweenType = TweenType::Scale;
        grow.initialValue = {0.0f, 0.0f, 1.0f};
        grow.endValue = {1.0f, 1.0f, 1.0f};
        // Opening takes 0.4 s, so a test that steps 0.5 s finds the panel at full size.
        grow.tweenDuration = 0.4f;
        panel->tweens.push_back(std::move(grow));
        window->windowConfirmation = engine::Ref<TweenUtilities>(panel);
        window->PhotoAlbumContainer = engine::Ref<engine::ui::Image>(
            &windowObject.CreateChild("Album").AddComponent<engine::ui::Image>());
        hub->photoWindow = engine::Ref<PhotoModeWindow>(window);

        photo = &rig.object->AddComponent<PhotoCameraSkill>();
        photo->gameData = rig.gameData;
        photo->CameraTemplate = "Viewfinder";
        photo->DefaultTexture = std::make_shared<engine::RenderTexture>(64, 64);
        rig.hero->photoSkill = engine::Ref<PhotoCameraSkill>(photo);
        // Gives the components one frame to start before a test uses them.
        world.StepFrames(1);
    }
    void TearDown() override { SaveData::current(nullptr); }

    // Writes only the file; the album does not know of the photo until it is read back from disk.
    void PlantPhoto(int slot, std::uint8_t shade) {
        ASSERT_TRUE(engine::Png::Write(folder + "/" + PhotoUtils::GetFileName(slot), Picture(shade),
                                       engine::Png::Channels::Rgb));
    }
    bool HasFile(int slot) const {
        return engine::DataFolder::FileExists(folder + "/" + PhotoUtils::GetFileName(slot));
    }

    // Opens the window from the camera tool, waits out the start delay and takes one photo.
    void OpenAndShoot() {
        photo->OpenCameraOptions();
        window->OpenCameraMode();
        world.StepSeconds(0.6f);
        photo->TryTakePhoto();
        // The shot is not complete when TryTakePhoto returns; these frames let it be written and
        // entered in the album.
        world.StepFrames(2);
    }
    // Goes through the hub at each call rather than keeping a reference, so it stays right if the
    // hub's album is replaced.
    PhotoAlbum& Album() { return *hub->Album; }
};

TEST_F(PhotoModeWindowTest, ACaptureWritesA512PhotoIntoTheFirstFreeSlotAndAsksToKeepIt) {
    Album().Photos[0].SetNewPhoto(0, nullptr, {}, {});
    photo->OpenCameraOptions();
    Album().Photos[0].SetNewPhoto(0, nullptr, {}, {}); // the rebuild found none on disk
    window->OpenCameraMode();
    world.StepSeconds(0.6f);
    photo->TryTakePhoto();
    world.StepFrames(2);

    // Slot 0 is marked as used, so the shot lands in slot 1; two used slots out of five then read
    // as "2/5".
    EXPECT_EQ(window->lastPhotoTaken, 1);
    EXPECT_EQ(photo->IndexPhotoTaken, 1);
    EXPECT_TRUE(window->confirmationPending);
    EXPECT_TRUE(photo->inConfirmationWindow);
    ASSERT_TRUE(HasFile(1));
    std::optional<engine::Png::Image> written = engine::Png::Read(folder + "/1__PlayerPhoto.png");
    ASSERT_TRUE(written);
    // The saved size does not follow the live view, whose texture is 64 by 64. The lens must
    // therefore be handed DefaultTexture again once the shot is done, which the last check covers.
    EXPECT_EQ(written->width, 512);
    EXPECT_EQ(written->height, 512);
    EXPECT_TRUE(Album().Photos[1].inUse);
    EXPECT_EQ(Album().Photos[1].path, folder + "/1__PlayerPhoto.png");
    EXPECT_EQ(counter->text, "2/5");
    EXPECT_TRUE(world.log.Contains("Saved photo. Index: 1"));
    const engine::Camera* lens = photo->myCamera->GetComponent<engine::Camera>();
    EXPECT_EQ(lens->targetTexture, photo->DefaultTexture) << "the live view is back";
}

TEST_F(PhotoModeWindowTest, ACaptureRightAfterOpeningFindsTheAlbumAlreadyReadBack) {
    PlantPhoto(0, 30);
    PlantPhoto(1, 60);
    // The bytes are taken before the shot. If the capture could run ahead of the read-back, slot 0
    // would look free and its file would be overwritten.
    const std::optional<std::vector<std::uint8_t>> first =
        engine::DataFolder::ReadBytes(folder + "/0__PlayerPhoto.png");
    const std::optional<std::vector<std::uint8_t>> second =
        engine::DataFolder::ReadBytes(folder + "/1__PlayerPhoto.png");

    OpenAndShoot();

    // Files 0 and 1 are already there, so the shot takes slot 2 and the counter reaches 3.
    EXPECT_EQ(window->lastPhotoTaken, 2);
    EXPECT_EQ(engine::DataFolder::ReadBytes(folder + "/0__PlayerPhoto.png"), first);
    EXPECT_EQ(engine::DataFolder::ReadBytes(folder + "/1__PlayerPhoto.png"), second);
    EXPECT_TRUE(HasFile(2));
    EXPECT_EQ(counter->text, "3/5");
}

TEST_F(PhotoModeWindowTest, AKeptPhotoSurvivesEveryWayTheWindowCloses) {
    auto statueItem = std::make_shared<ItemData>();
    statueItem->id = 40;
    statueItem->name = "Statue picture";
    auto quests = std::make_shared<PhotoQuestsData>();
    // The first value must match the landmark's object name, and the 1 must match the quest record
    // put in the save below.
    quests->photoSpotsSettings.push_back({"Statue_01", 1, statueItem});
    window->photoQuestsData = quests;
    engine::Object& statue = world.CreateObject("Statue_01");
    statue.tag = "VisibleForCamera";
    // Level with the main camera, which SetUp places at x 2 and y 1, so the statue is in the
    // picture whenever it is active.
    statue.transform.SetPosition({2.0f, 1.0f, 0.0f});
    statue.AddComponent<engine::BoxCollider2D>();

    struct Case {
        const char* what;
        bool keep;
        bool onStatue;
        // Zero means the test does not close the window itself, because paying the quest does; a
        // positive count runs that many frames before CLoseWindow.
        int closeAfterFrames; // -1: the close input
        bool kept;
    };
    const Case cases[] = {
        {"keep, then the close input", true, false, -1, true},
        {"keep, then a close while the panel still shrinks", true, false, 1, true},
        {"keep pays the photo quest, which closes the window", true, true, 0, true},
        {"the close input with the question open discards", false, false, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the files left by the row before. The entries in memory go when OpenAndShoot
        // reads the folder again, so each shot lands in slot 0.
        for (PhotoStruct& slot : Album().Photos)
            PhotoModeWindow::DeleteFile(slot.path);
        // Quest 1, not yet completed; without this reset a quest paid in one row would count as
        // done in the next.
        save->PhotoQuestsSaveData = {{1, 0}};
        // The third row puts item 40 in the bag and the fourth expects it to be missing, so the
        // bag must be emptied each time.
        rig.bag->ClearIventory();
        statue.SetActive(c.onStatue);
        OpenAndShoot();
        ASSERT_TRUE(HasFile(0));
        world.StepSeconds(0.5f); // the question is fully open
        ASSERT_GT(panel->GetObject().transform.LocalScale().x, 0.1f);
        // Without this call the question is still unanswered when the window closes, and closing
        // then counts as a no: file and entry both go.
        if (c.keep) window->KeepPhoto();
        if (c.closeAfterFrames > 0) {
            world.StepFrames(c.closeAfterFrames);
            // Proves that the close arrives in the middle of the tween; with the panel already
            // shut, this row would repeat the first one.
            ASSERT_GT(panel->GetObject().transform.LocalScale().x, 0.1f) << "still shrinking";
            window->CLoseWindow();
        } else if (c.closeAfterFrames < 0) {
            rig.input->CloseWindow();
        }
        // Lets a close that is spread over frames finish before the state is read.
        world.StepFrames(2);
        EXPECT_FALSE(window->isItOpen);
        EXPECT_FALSE(photo->ItIdInOn);
        EXPECT_EQ(HasFile(0), c.kept);
        EXPECT_EQ(Album().Photos[0].inUse, c.kept);
        // Only the statue row completes the quest; a plain photo leaves the record at 0.
        EXPECT_EQ(save->PhotoQuestsSaveData[0].isCompleted, c.onStatue ? 1 : 0);
        EXPECT_EQ(rig.bag->ContainItemId(40), c.onStatue);
    }
}

TEST_F(PhotoModeWindowTest, ALandmarkPaysOnceAndItsSecondPhotoLeavesTheWindowOpen) {
    auto statueItem = std::make_shared<ItemData>();
    statueItem->id = 40;
    auto quests = std::make_shared<PhotoQuestsData>();
    quests->photoSpotsSettings.push_back({"Statue_01", 1, statueItem});
    window->photoQuestsData = quests;
    // The quest is already completed in the save, so the reward must not be handed out again.
    save->PhotoQuestsSaveData = {{1, 1}};
    window->OpenWindow();
    Album().Photos[2].SetNewPhoto(2, nullptr, {}, "Statue_01");
    window->KeepPhoto();
    // It is the payment that closes the window after a kept photo; with nothing to pay, the player
    // can go on.
    EXPECT_TRUE(window->isItOpen);
    // The landmark's name is cleared from the entry even though nothing was paid, so the photo
    // cannot be offered for the quest again.
    EXPECT_TRUE(Album().Photos[2].objNameTaken.empty());
    EXPECT_FALSE(rig.bag->ContainItemId(40));
    window->CLoseWindow();
}

TEST_F(PhotoModeWindowTest, BrowsingSkipsEmptySlotsInTheLastDirectionAndWraps) {
    // Set by hand because this test never opens the window from the tool, and album mode reports
    // back to the tool through inAlbumWindow.
    window->playerSkill = engine::Ref<PhotoCameraSkill>(photo);
    Album().Photos[1].SetNewPhoto(1, engine::Sprite::Create("one", 8, 8), {}, {});
    Album().Photos[3].SetNewPhoto(3, engine::Sprite::Create("three", 8, 8), {}, {});
    window->index = 0;
    window->OpenAlbumMode();
    // Slot 0 is empty, so opening moves on to the first filled slot after it.
    EXPECT_EQ(window->index, 1);
    EXPECT_TRUE(photo->inAlbumWindow);
    EXPECT_EQ(window->PhotoAlbumContainer->sprite, Album().Photos[1].savedSprite);
    // Only slots 1 and 3 are filled. From 1, a step forward passes 2 and shows 3; the next passes
    // 4, wraps, passes 0 and shows 1; the step back passes 0 and 4 and shows 3.
    const int steps[] = {+1, +1, -1};
    const int shown[] = {3, 1, 3};
    for (int i = 0; i < 3; ++i) {
        if (steps[i] > 0)
            window->ChangeToNextPhoto();
        else
            window->goBackOnPhoto();
        EXPECT_EQ(window->index, shown[i]) << "step " << i;
    }
}

TEST_F(PhotoModeWindowTest, ErasingTheOnlyPhotoDeletesItsFileAndClosesTheWindow) {
    PlantPhoto(3, 50);
    photo->OpenCameraOptions();
    window->NoPhotosImage = engine::Sprite::Create("none", 8, 8);
    window->OpenAlbumMode();
    // The album is read from disk with only photo 3 in it, so browsing must already stand there
    // before the delete acts on the shown photo.
    ASSERT_EQ(window->index, 3);
    window->DeletePhotoAlbum();
    EXPECT_FALSE(HasFile(3));
    EXPECT_EQ(window->PhotoAlbumContainer->sprite, window->NoPhotosImage);
    // The window does not close at once: the placeholder picture is shown first, and the close
    // follows within the next 0.2 s.
    EXPECT_TRUE(window->isItOpen);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(window->isItOpen);
    EXPECT_EQ(counter->text, "0/5");
}

TEST_F(PhotoModeWindowTest, AFullAlbumRefusesCameraModeAndAnEmptyOneAlbumMode) {
    photo->OpenCameraOptions();
    window->OpenAlbumMode();
    // The folder holds no photos, so there is nothing to browse and the tool is not put in album
    // mode.
    EXPECT_FALSE(photo->inAlbumWindow);
    // Entries without a picture or a path still count as used, which is enough to fill all five
    // slots.
    for (int slot = 0; slot < 5; ++slot)
        Album().Photos[slot].SetNewPhoto(slot, nullptr, {}, {});
    window->OpenCameraMode();
    EXPECT_FALSE(photo->ItIdInOn);
    window->CLoseWindow();
}

} // namespace
