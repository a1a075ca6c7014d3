/*
 * Takes the photo skill from opening its window, through the viewfinder, to the question about a
 * new photo. The fixture joins the hub, the window and the skill, and registers a viewfinder
 * template with a camera and a screenshot handler. The window opens first, the camera mode is then
 * started from the window, and the skill ends up owning the viewfinder. One close input has to
 * undo all of it.
 */
#include "player/tools/PhotoCameraSkill.h"
#include "activities/photo/PhotoAlbum.h"
#include "activities/photo/PhotoModeWindow.h"
#include "activities/photo/ScreenshotHandler.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "items/catalogue/ItemData.h"
#include "tests/support/ToolRig.h"
#include <gtest/gtest.h>

namespace {

class PhotoCameraSkillTest : public ::testing::Test {
protected:
    TestWorld world;
    ToolRig rig{world};
    GameController* hub = nullptr;
    PhotoCameraSkill* photo = nullptr;
    PhotoModeWindow* window = nullptr;
    engine::ui::Text* counter = nullptr;
    engine::Object* options = nullptr;

    void SetUp() override {
        hub = &ToolRig::SpawnHub(world, rig);
        ToolRig::AddMainCamera(world, {2.0f, 1.0f, -10.0f});
        // The template leaves the camera without a target texture and the handler without a skill,
        // so both links checked later are made when the viewfinder opens.
        world.runtime.RegisterTemplate("Viewfinder", [](engine::Object& root) {
            root.AddComponent<engine::Camera>();
            root.AddComponent<ScreenshotHandler>();
        });

        engine::Object& windowObject = world.CreateObject("PhotoWindow");
        window = &windowObject.AddComponent<PhotoModeWindow>();
        counter = &windowObject.CreateChild("Counter").AddComponent<engine::ui::Text>();
        window->remaningPhotosText = engine::Ref<engine::ui::Text>(counter);
        options = &windowObject.CreateChild("Options");
        // Starts switched off, so that finding it active shows that opening the window turned it
        // on.
        options->SetActive(false);
        window->OptionsButons = engine::Ref<engine::Object>(options);
        hub->photoWindow = engine::Ref<PhotoModeWindow>(window);

        photo = &rig.object->AddComponent<PhotoCameraSkill>();
        photo->gameData = rig.gameData;
        photo->CameraTemplate = "Viewfinder";
        photo->DefaultTexture = std::make_shared<engine::RenderTexture>(512, 512);
        rig.hero->photoSkill = engine::Ref<PhotoCameraSkill>(photo);
    }
};

TEST_F(PhotoCameraSkillTest, TheCameraToolOpensThePhotoWindowWithTheAlbumCount) {
    ItemData camera;
    camera.tool.isItTool = true;
    rig.hero->UseTool(Enums::TypeOfTool::Camera, camera);
    EXPECT_TRUE(window->isItOpen);
    EXPECT_EQ(window->playerSkill.Get(), photo);
    EXPECT_TRUE(options->ActiveSelf());
    EXPECT_EQ(counter->text, "0/5") << "the album is read back from the photo folder on opening";
    hub->Album->StorePhoto();
    hub->Album->StorePhoto();
    // The text is refreshed on request here, after the album has changed.
    photo->UpdateText();
    EXPECT_EQ(counter->text, "2/5");
    // Emptying the first slot while another photo remains must give 1, so the counter shows stored
    // photos.
    hub->Album->ClearSlot(0);
    photo->UpdateText();
    EXPECT_EQ(counter->text, "1/5");
}

TEST_F(PhotoCameraSkillTest, TheViewfinderOpensAtTheScreenCentreAndTheCloseInputClosesTheWholeWindow) {
    photo->OpenCameraOptions();
    window->OpenCameraMode();
    ASSERT_TRUE(photo->ItIdInOn);
    engine::Object* viewfinder = photo->myCamera.Get();
    ASSERT_TRUE(viewfinder);
    const engine::Vector3 at = viewfinder->transform.Position();
    // The main camera stands at (2, 1), away from the origin, so a viewfinder left at a zero
    // position would fail here.
    EXPECT_NEAR(at.x, 2.0f, 1e-4f);
    EXPECT_NEAR(at.y, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(at.z, PhotoCameraSkill::cameraZ);
    EXPECT_EQ(viewfinder->GetComponent<engine::Camera>()->targetTexture, photo->DefaultTexture);
    ScreenshotHandler* handler = viewfinder->GetComponent<ScreenshotHandler>();
    EXPECT_EQ(handler->playerSkill.Get(), photo);
    // Photos are refused right after opening and allowed once 0.6 s have passed. TryTakePhoto is
    // called only after that wait.
    EXPECT_FALSE(photo->CanStartTakingPhotos());
    world.StepSeconds(0.6f);
    EXPECT_TRUE(photo->CanStartTakingPhotos());
    photo->TryTakePhoto();
    EXPECT_TRUE(photo->CanTryTakePhoto);

    // The input is sent once, yet both the viewfinder and the window behind it must close. The
    // frame that follows lets the viewfinder object disappear.
    rig.input->CloseWindow();
    world.StepFrames(1);
    EXPECT_FALSE(photo->ItIdInOn);
    EXPECT_FALSE(window->isItOpen);
    EXPECT_FALSE(photo->myCamera);
    EXPECT_EQ(rig.input->ActionCloseWindow.ListenerCount(), 0) << "the viewfinder no longer listens";
}

TEST_F(PhotoCameraSkillTest, ANewPhotoIsShownForKeepingOrDeleting) {
    photo->OpenCameraOptions();
    // An index set by hand, other than zero, shows that the window copies it from the skill.
    photo->IndexPhotoTaken = 3;
    auto picture = std::make_shared<engine::RenderTexture>(512, 512);
    photo->OpenWindowConfirmation(picture);
    EXPECT_TRUE(window->confirmationPending);
    EXPECT_EQ(window->index, 3);
}

} // namespace
