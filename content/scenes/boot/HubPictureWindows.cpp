#include "content/scenes/boot/HubPictureWindows.h"
#include "cinematics/images/CinematicImagesController.h"
#include "cinematics/images/CinematicImagesData.h"
#include "cinematics/tutorials/TutorialWindowController.h"
#include "content/art/ArtLibrary.h"
#include "content/art/InterfaceArt.h"
#include "content/kit/ScenesUi.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/localization/TextTranslate.h"
#include "foundation/ui/WindowManager.h"
#include <memory>
#include <string>

namespace content {

namespace {

using engine::ui::TextAlignment;

struct Page {
    const char* sprite;
    const char* key;
};
// The book's pages: what the bag's tools do, then the map.
constexpr Page BookPages[] = {
    {"Item.Axe", "Book_Page_Axe"},
    {"Item.WateringCan", "Book_Page_WateringCan"},
    {art::MapSprite, "Book_Page_Map"},
};
constexpr Page BackstoryPages[] = {
    {"Title.Night", "Story_Backstory_01"},
    {"Title.Day", "Story_Backstory_02"},
};
constexpr Page HeartsPages[] = {
    {art::HeartSprite, "Owl_HeartTutorial_00"},
};

template <std::size_t N>
std::shared_ptr<CinematicImagesData> Pictures(const char* name, const Page (&pages)[N]) {
    auto data = std::make_shared<CinematicImagesData>();
    data->name = name;
    for (const Page& page : pages)
        data->dataCollection.push_back({art::Art(page.sprite), page.key});
    return data;
}

engine::ui::Image& AddPicture(engine::Object& parent, const std::string& name, engine::Vector2 min,
                              engine::Vector2 max) {
    engine::Object& holder = AddRect(parent, name, min, max);
    engine::ui::Image& picture = holder.AddComponent<engine::ui::Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    return picture;
}

TextTranslate& AddCaption(engine::Object& parent, const std::string& name, engine::Vector2 min,
                          engine::Vector2 max, engine::Color colour) {
    engine::ui::Text& text = AddTextBox(parent, name, "", 44.0f, min, max, TextAlignment::Center, colour);
    TextTranslate& translate = text.GetObject().AddComponent<TextTranslate>();
    translate.translatableObjects.push_back({engine::Ref<engine::ui::Text>(&text), {}, ""});
    return translate;
}

void AddPicturePlayer(engine::Object& hubObject, engine::Object& canvas, GameController& hub) {
    engine::ResourceStore& store = hub.GetRuntime().GetResources();
    if (!store.Contains(BackstoryPicturesPath))
        store.Add(BackstoryPicturesPath, Pictures("Backstory", BackstoryPages));
    if (!store.Contains(HeartsPicturesPath)) store.Add(HeartsPicturesPath, Pictures("Hearts", HeartsPages));

    engine::Object& playerObject = hubObject.CreateChild("CinematicImagesController");
    playerObject.SetActive(false);
    CinematicImagesController& player = playerObject.AddComponent<CinematicImagesController>();
    player.cinematicData = engine::Resources::Load<CinematicImagesData>(BackstoryPicturesPath);
    player.audioSource = engine::Ref<engine::AudioSource>(&playerObject.AddComponent<engine::AudioSource>());

    engine::Object& backdrop =
        AddFullScreenImage(canvas, "CinematicImagesBackground", engine::Color::Black());
    player.background = engine::Ref<engine::Object>(&backdrop);
    engine::ui::Image& picture = AddPicture(backdrop, "CinematicImage", {0.1f, 0.22f}, {0.9f, 0.95f});
    player.imageUI = engine::Ref<engine::ui::Image>(&picture);
    player.textImage = engine::Ref<TextTranslate>(
        &AddCaption(backdrop, "CinematicImageText", {0.1f, 0.04f}, {0.9f, 0.2f}, CreamOnWood));
    engine::Object& arrow =
        AddRect(backdrop, "CinematicArrowSkip", {0.94f, 0.08f}, {0.94f, 0.08f}, {64.0f, 64.0f});
    engine::ui::Image& arrowImage = arrow.AddComponent<engine::ui::Image>();
    arrowImage.sprite = art::Art(art::NextArrowSprite);
    arrowImage.raycastTarget = false;
    player.arrowSkip = engine::Ref<engine::Object>(&arrow);
    backdrop.SetActive(false);
    playerObject.SetActive(true);
    hub.cinematicImagesController = engine::Ref<CinematicImagesController>(&player);
}

void AddPictureBook(engine::Object& canvas, GameController& hub) {
    ShadedWindow book = AddShadedWindow(canvas, "TutorialWindow", "Picture book", 1100.0f, 720.0f);
    Translate(book.title, "Book_Title");
    TutorialWindowController& tutorial = book.window.GetObject().AddComponent<TutorialWindowController>();
    tutorial.windowUtilities = engine::Ref<WindowManager>(&book.window);
    tutorial.gameData = hub.gameData;
    for (const Page& page : BookPages) {
        tutorial.TutorialImages.push_back(art::Art(page.sprite));
        tutorial.TutorialTextKeys.emplace_back(page.key);
    }
    engine::Object& plate = AddRect(book.frame, "TutorialPicturePlate", {0.2f, 0.38f}, {0.8f, 0.84f});
    AddFrame(plate, art::PlateSprite).raycastTarget = false;
    tutorial.TutorialContainer =
        engine::Ref<engine::ui::Image>(&AddPicture(plate, "TutorialContainer", {0.1f, 0.1f}, {0.9f, 0.9f}));
    tutorial.textTranslate = engine::Ref<TextTranslate>(
        &AddCaption(book.frame, "TutorialText", {0.08f, 0.18f}, {0.92f, 0.36f}, InkOnParchment));
    const engine::Ref<TutorialWindowController> tutorialRef(&tutorial);
    engine::ui::Button& previous = AddButton(book.frame, "TutorialPrevious", "<", 0.1f, 0.6f, 96.0f, 96.0f);
    previous.onClick.AddListener([tutorialRef] {
        if (TutorialWindowController* shown = tutorialRef.Get()) shown->PrevImage();
    });
    engine::ui::Button& next = AddButton(book.frame, "TutorialNext", ">", 0.9f, 0.6f, 96.0f, 96.0f);
    next.onClick.AddListener([tutorialRef] {
        if (TutorialWindowController* shown = tutorialRef.Get()) shown->NextImage();
    });
    PointerOnly(previous);
    PointerOnly(next);
    Translate(AddTextBox(book.frame, "TutorialHint", "Interact: close", 30.0f, {0.07f, 0.04f}, {0.64f, 0.14f},
                         TextAlignment::Left),
              "Book_CloseKey");
    tutorial.setUpImage();
    // Out of the hub's window stack: the stack would hand the menus' map over, and the book closes
    // on the interact press, which only the hero's map reads.
    hub.tutorialWindow = engine::Ref<TutorialWindowController>(&tutorial);
}

} // namespace

void AddPictureWindows(engine::Object& hubObject, engine::Object& canvas, GameController& hub) {
    AddPicturePlayer(hubObject, canvas, hub);
    AddPictureBook(canvas, hub);
}

} // namespace content
