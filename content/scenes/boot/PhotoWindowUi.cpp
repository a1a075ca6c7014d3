/*
 * Builds the photo camera's window and the viewfinder object that the hero's camera skill spawns.
 * The two halves meet in a template name: AddPhotoWindow registers BuildViewfinder under it, and
 * EquipPhotoCamera writes the same name into the skill. In the window a WindowManager and a
 * PhotoModeWindow share one root, and the buttons call PhotoModeWindow's operations directly. The
 * panels are built up front: the options start inactive, while the three pop-up panels start at
 * zero scale and wait for their tweens. The hub and the window stack receive the window at the
 * end.
 */
#include "content/scenes/boot/PhotoWindowUi.h"
#include "activities/photo/PhotoCameraMovements.h"
#include "activities/photo/PhotoModeWindow.h"
#include "activities/photo/PhotoQuestsData.h"
#include "activities/photo/ScreenshotHandler.h"
#include "content/art/ArtLibrary.h"
#include "content/art/InterfaceArt.h"
#include "content/data/Items.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/WorldPieces.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/tween/TweenSettings.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h"
#include "items/catalogue/ItemDataSaveController.h"
#include "player/tools/PhotoCameraSkill.h"
#include <memory>

namespace content {

namespace {

constexpr const char* ViewfinderTemplate = "PhotoViewfinder";
constexpr int ShutterCanvasOrder = 60; // over the touch controls
constexpr int FrameLayer = 2;          // the viewfinder's own frame: its camera does not see it
// Three sizes derive from this and stay in step when it changes: the lens takes the half height
// 2.4, PhotoCameraMovements the full 4.8, and the frame is scaled by 4.8 / 3.2 = 1.5.
constexpr float ViewHalfHeight = 2.4f; // world units the photo shows above and below the centre
constexpr int StatueQuestId = 1;
constexpr int StatueRewardId = 4; // a rose

// A panel that grows from nothing when played forward and shrinks back when played backward.
TweenUtilities& AddPop(engine::Object& panel) {
    // The panel stays active but is scaled to nothing, so it is out of sight before the first play
    // without any SetActive. The returned tween is the caller's handle for opening and closing it.
    panel.transform.SetLocalScale({0.0f, 0.0f, 0.0f});
    TweenUtilities& pop = panel.AddComponent<TweenUtilities>();
    TweenSettings grow;
    grow.tweenType = TweenType::Scale;
    grow.initialValue = {0.0f, 0.0f, 1.0f};
    grow.endValue = {1.0f, 1.0f, 1.0f};
    grow.tweenDuration = 0.2f;
    pop.tweens.push_back(std::move(grow));
    return pop;
}

// On a phone the shutter is a button on the screen, above the fixed layout's action button; it
// comes and goes with the viewfinder. The fixed layout steers and closes.
void AddShutterButton(engine::Object& root) {
    // The layer brings its own canvas, since the viewfinder's root has a camera and no canvas. As
    // a child of that root it is destroyed along with it.
    engine::Object& layer = root.CreateChild("ShutterControls");
    layer.AddComponent<engine::ui::RectTransform>();
    engine::ui::Canvas& canvas = layer.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = ShutterCanvasOrder;
    canvas.matchWidthOrHeight = 0.5f;
    engine::Object& shutter = layer.CreateChild("ShutterButton");
    engine::ui::RectTransform& rect = shutter.AddComponent<engine::ui::RectTransform>();
    // Equal minimum and maximum anchors pin the button to a point 90% across and 42% up the
    // screen, so sizeDelta is its whole size rather than an addition to a stretched one.
    rect.anchorMin = {0.9f, 0.42f};
    rect.anchorMax = {0.9f, 0.42f};
    rect.sizeDelta = {150.0f, 150.0f};
    shutter.AddComponent<engine::ui::Image>().color = {0.95f, 0.9f, 0.75f, 0.55f};
    // A touch is passed on as the gamepad's right trigger, so the shutter arrives as ordinary
    // input and needs no click listener and no link to the ScreenshotHandler.
    shutter.AddComponent<engine::ui::OnScreenButton>().serializedControlPath = "<Gamepad>/rightTrigger";
    AddCentredText(shutter, "ShutterLabel", "Photo", 34.0f, 0.5f);
}

// Puts the lens, the movement and the screenshot handler on the spawned root. The handler gets
// Refs to the other two, so they have to be added before it.
void BuildViewfinder(engine::Object& root) {
    engine::Camera& lens = root.AddComponent<engine::Camera>();
    lens.orthographicSize = ViewHalfHeight;
    // 1u << 2 sets the bit of layer 2 and ~ inverts the mask, so the lens sees all layers but that
    // one and the frame stays out of the photo.
    lens.cullingMask = ~(1u << FrameLayer);
    lens.depth = -5.0f;
    lens.backgroundColor = {0.29f, 0.54f, 0.23f, 1.0f}; // grass, where no ground is laid
    engine::Object& frame = root.CreateChild("ViewfinderFrame");
    frame.layer = FrameLayer;
    // The frame shows on the screen what the square photo takes in.
    frame.transform.SetLocalScale({ViewHalfHeight * 2.0f / 3.2f, ViewHalfHeight * 2.0f / 3.2f, 1.0f});
    engine::SpriteRenderer& look = frame.AddComponent<engine::SpriteRenderer>();
    look.sprite = art::Art("Photo.Viewfinder");
    look.sortingLayerName = "Foreground";
    look.sortingOrder = 50;
    PhotoCameraMovements& movement = root.AddComponent<PhotoCameraMovements>();
    movement.size = {ViewHalfHeight * 2.0f, ViewHalfHeight * 2.0f};
    ScreenshotHandler& handler = root.AddComponent<ScreenshotHandler>();
    handler.myCamera = engine::Ref<engine::Camera>(&lens);
    handler.movementController = engine::Ref<PhotoCameraMovements>(&movement);
    if (engine::Application::IsMobilePlatform()) AddShutterButton(root);
}

} // namespace

void EquipPhotoCamera(PhotoCameraSkill& photo) {
    // A name is stored, not an object, so this may run before AddPhotoWindow, provided the
    // template is registered by the time the viewfinder is spawned.
    photo.CameraTemplate = ViewfinderTemplate;
    // The live view is not shown anywhere; a small target keeps its frames cheap.
    photo.DefaultTexture = std::make_shared<engine::RenderTexture>(16, 16);
}

void AddPhotoWindow(engine::Object& canvas, WindowsController& stack, GameController& hub) {
    AddTemplate(canvas.GetRuntime(), ViewfinderTemplate, BuildViewfinder);

    engine::Object& root = AddFullScreenPanel(canvas, "PhotoModeWindow");
    engine::Object& shade = AddFullScreenPanel(root, "PhotoModeWindowPanel");
    WindowManager& manager = root.AddComponent<WindowManager>();
    manager.window = engine::Ref<TweenUtilities>(&shade.AddComponent<TweenUtilities>());
    // No shade: the world stays in view for the viewfinder, so the whole screen is the window's frame.
    engine::Object& panel = AddFullScreenPanel(shade, "PhotoModeParts");
    PhotoModeWindow& window = root.AddComponent<PhotoModeWindow>();
    window.window = engine::Ref<WindowManager>(&manager);
    const engine::Ref<PhotoModeWindow> shown(&window);
    // Turns a PhotoModeWindow operation into a click handler: on(&PhotoModeWindow::OpenCameraMode)
    // returns a closure that calls it on this window. The Ref and the member pointer are captured
    // by value because the buttons keep the handler after this function's locals are gone; if the
    // window is gone too, the click does nothing.
    const auto on = [shown](void (PhotoModeWindow::*operation)()) {
        return [shown, operation] {
            if (PhotoModeWindow* w = shown.Get()) (w->*operation)();
        };
    };

    // The counter, top left, clear of the panels and of the HUD on the right.
    engine::Object& plate =
        AddRect(panel, "PhotoCounter", {0.0f, 1.0f}, {0.0f, 1.0f}, {240.0f, 90.0f}, {170.0f, -70.0f});
    AddFrame(plate, art::PlateSprite).raycastTarget = false;
    engine::ui::Text& counter =
        AddTextBox(plate, "PhotoCounterText", "0/5", 48.0f, {0.0f, 0.0f}, {1.0f, 1.0f});
    window.remaningPhotosText = engine::Ref<engine::ui::Text>(&counter);
    TweenUtilities& refuse = plate.AddComponent<TweenUtilities>();
    TweenSettings punch;
    punch.tweenType = TweenType::Scale;
    // The punch runs from large to normal: the plate jumps to 1.3 and settles at 1 in 0.3 seconds,
    // so it ends at the size it was built with.
    punch.initialValue = {1.3f, 1.3f, 1.0f};
    punch.endValue = {1.0f, 1.0f, 1.0f};
    punch.tweenDuration = 0.3f;
    refuse.tweens.push_back(std::move(punch));
    window.photosNumberTween = engine::Ref<TweenUtilities>(&refuse);

    // The two options.
    engine::Object& options = AddWindowFrame(panel, "PhotoOptions", 760.0f, 380.0f);
    AddWindowTitle(options, "PhotoOptionsTitle", "Photo camera");
    engine::ui::Button& camera =
        AddButton(options, "PhotoCameraModeButton", "Take photos", 0.5f, 0.55f, 420.0f, 84.0f);
    camera.onClick.AddListener(on(&PhotoModeWindow::OpenCameraMode));
    engine::ui::Button& album =
        AddButton(options, "PhotoAlbumModeButton", "Album", 0.5f, 0.25f, 420.0f, 84.0f);
    album.onClick.AddListener(on(&PhotoModeWindow::OpenAlbumMode));
    ChainVertically({&camera, &album});
    // The options are held as a plain Object and keep their full scale, so they are shown by
    // SetActive and not by a tween as the panels from AddPop are.
    options.SetActive(false);
    window.OptionsButons = engine::Ref<engine::Object>(&options);
    manager.StartButon = engine::Ref<engine::Object>(&camera.GetObject());

    // Keep or discard the photo just taken.
    engine::Object& question = AddWindowFrame(panel, "PhotoConfirmation", 720.0f, 860.0f);
    AddWindowTitle(question, "PhotoConfirmationTitle", "Keep this photo?");
    // Anchored at 0.58 of an 860-unit panel, the picture's centre is 0.08 * 860 = 68.8 above the
    // middle. That leaves 430 - 68.8 - 256 = 105.2 above it for the title and 242.8 below it for
    // the buttons.
    engine::Object& picture = AddRect(question, "PhotoImage", {0.5f, 0.58f}, {0.5f, 0.58f}, {512.0f, 512.0f});
    window.PhotoImage = engine::Ref<engine::ui::RawImage>(&picture.AddComponent<engine::ui::RawImage>());
    engine::ui::Button& keep = AddButton(question, "PhotoKeepButton", "Keep", 0.3f, 0.1f, 260.0f, 84.0f);
    keep.onClick.AddListener(on(&PhotoModeWindow::KeepPhoto));
    engine::ui::Button& discard =
        AddButton(question, "PhotoDiscardButton", "Discard", 0.7f, 0.1f, 260.0f, 84.0f);
    discard.onClick.AddListener(on(&PhotoModeWindow::DeletePhotoPreview));
    ChainHorizontally({&keep, &discard});
    window.butonConfirmationYes = engine::Ref<engine::Object>(&keep.GetObject());
    window.butonConfirmationNo = engine::Ref<engine::Object>(&discard.GetObject());
    window.windowConfirmation = engine::Ref<TweenUtilities>(&AddPop(question));

    // The album, one photo at a time, and its erase question.
    engine::Object& view = AddWindowFrame(panel, "PhotoAlbumView", 760.0f, 880.0f);
    AddWindowTitle(view, "PhotoAlbumTitle", "Album");
    engine::Object& page = AddRect(view, "PhotoAlbumPicture", {0.5f, 0.58f}, {0.5f, 0.58f}, {512.0f, 512.0f});
    // An Image here, where the confirmation uses a RawImage, so that the sprite in NoPhotosImage
    // can stand in the same place as a photo.
    engine::ui::Image& shownPhoto = page.AddComponent<engine::ui::Image>();
    shownPhoto.preserveAspect = true;
    window.PhotoAlbumContainer = engine::Ref<engine::ui::Image>(&shownPhoto);
    window.NoPhotosImage = art::Art("Photo.Viewfinder");
    engine::ui::Button& back = AddButton(view, "PhotoBackButton", "<", 0.14f, 0.1f, 120.0f, 84.0f);
    back.onClick.AddListener(on(&PhotoModeWindow::goBackOnPhoto));
    engine::ui::Button& erase = AddButton(view, "PhotoEraseButton", "Erase", 0.5f, 0.1f, 260.0f, 84.0f);
    erase.onClick.AddListener(on(&PhotoModeWindow::OpenEraseWindow));
    engine::ui::Button& next = AddButton(view, "PhotoNextButton", ">", 0.86f, 0.1f, 120.0f, 84.0f);
    next.onClick.AddListener(on(&PhotoModeWindow::ChangeToNextPhoto));
    ChainHorizontally({&back, &erase, &next});
    window.startButtonAlbumMode = engine::Ref<engine::Object>(&next.GetObject());
    window.AlbumModeWindow = engine::Ref<TweenUtilities>(&AddPop(view));

    // The erase question is a child of the album view, so their scales multiply: while the album
    // is at zero the question cannot be seen, whatever its own tween does.
    engine::Object& confirm = AddWindowFrame(view, "PhotoEraseQuestion", 600.0f, 300.0f);
    AddWindowTitle(confirm, "PhotoEraseTitle", "Erase this photo?");
    engine::ui::Button& yes = AddButton(confirm, "PhotoEraseYes", "Erase", 0.3f, 0.35f, 220.0f, 84.0f);
    yes.onClick.AddListener(on(&PhotoModeWindow::DeletePhotoAlbum));
    engine::ui::Button& no = AddButton(confirm, "PhotoEraseNo", "Keep", 0.7f, 0.35f, 220.0f, 84.0f);
    no.onClick.AddListener(on(&PhotoModeWindow::CloseEraseWindow));
    ChainHorizontally({&yes, &no});
    // The question starts on the answer that calls CloseEraseWindow, not on the one that deletes.
    window.startButtonEraseWindow = engine::Ref<engine::Object>(&no.GetObject());
    window.ConfirmErase = engine::Ref<TweenUtilities>(&AddPop(confirm));

    // The village statue's photo pays a rose, once.
    auto quests = std::make_shared<PhotoQuestsData>();
    const std::shared_ptr<ItemDataSaveController> items =
        engine::Resources::Load<ItemDataSaveController>(ItemDatabasePath);
    // If the catalogue does not load, the quest is still added, with a null reward.
    quests->photoSpotsSettings.push_back(
        {"Statue_01", StatueQuestId, items ? items->FindById(StatueRewardId) : nullptr});
    window.photoQuestsData = quests;

    hub.photoWindow = engine::Ref<PhotoModeWindow>(&window);
    stack.windows.push_back(engine::Ref<WindowManager>(&manager));
}

} // namespace content
