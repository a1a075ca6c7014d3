/*
 * Builds three ways of showing still pictures on the hub: a full-screen picture player, a picture
 * book window and the moving stills that go with each video. Small tables at the top pair art
 * names with text keys or camera moves, and the functions below turn them into assets, page lists
 * and sequences. Each part is wired to the GameController, which must already hold its game data,
 * video player and video layer, because they are read once during the build.
 */
#include "content/scenes/boot/HubPictureWindows.h"
#include "cinematics/images/CinematicImagesController.h"
#include "cinematics/images/CinematicImagesData.h"
#include "cinematics/playback/VideoPictures.h"
#include "cinematics/tutorials/TutorialWindowController.h"
#include "content/art/ArtLibrary.h"
#include "content/art/BooksArt.h"
#include "content/art/InterfaceArt.h"
#include "content/kit/ScenesUi.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/core/GameController.h"
#include "foundation/localization/TextTranslate.h"
#include "foundation/ui/WindowManager.h"
#include <memory>
#include <string>

namespace content {

namespace {

using engine::ui::TextAlignment;

// One picture by its art name, with the key of the text that goes with it. Both are plain
// pointers, so they should point at constants that live as long as the program.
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

// N is deduced from the table, so adding a page needs no count to be changed: the two backstory
// pages give two entries, in table order.
template <std::size_t N>
std::shared_ptr<CinematicImagesData> Pictures(const char* name, const Page (&pages)[N]) {
    auto data = std::make_shared<CinematicImagesData>();
    data->name = name;
    for (const Page& page : pages)
        data->dataCollection.push_back({art::Art(page.sprite), page.key});
    return data;
}

// The picture keeps its proportions inside the given part of the parent, and takes no pointer
// hits, so it cannot block a button beneath it.
engine::ui::Image& AddPicture(engine::Object& parent, const std::string& name, engine::Vector2 min,
                              engine::Vector2 max) {
    engine::Object& holder = AddRect(parent, name, min, max);
    engine::ui::Image& picture = holder.AddComponent<engine::ui::Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    return picture;
}

// The text starts empty and is filled later through the returned TextTranslate, which is what both
// callers hand to their controllers.
TextTranslate& AddCaption(engine::Object& parent, const std::string& name, engine::Vector2 min,
                          engine::Vector2 max, engine::Color colour) {
    engine::ui::Text& text = AddTextBox(parent, name, "", 44.0f, min, max, TextAlignment::Center, colour);
    TextTranslate& translate = text.GetObject().AddComponent<TextTranslate>();
    translate.translatableObjects.push_back({engine::Ref<engine::ui::Text>(&text), {}, ""});
    return translate;
}

void AddPicturePlayer(engine::Object& hubObject, engine::Object& canvas, GameController& hub) {
    engine::ResourceStore& store = hub.GetRuntime().GetResources();
    // An asset already stored under the path is kept, so building the hub again does not add it
    // twice.
    if (!store.Contains(BackstoryPicturesPath))
        store.Add(BackstoryPicturesPath, Pictures("Backstory", BackstoryPages));
    if (!store.Contains(HeartsPicturesPath)) store.Add(HeartsPicturesPath, Pictures("Hearts", HeartsPages));

    engine::Object& playerObject = hubObject.CreateChild("CinematicImagesController");
    // Kept switched off while the fields below are filled, and switched on at the end, so the
    // player never runs half wired.
    playerObject.SetActive(false);
    CinematicImagesController& player = playerObject.AddComponent<CinematicImagesController>();
    // The backstory is the player's first set of pictures, so it must have been stored above by
    // now. The hearts pictures are only stored here, not assigned.
    player.cinematicData = engine::Resources::Load<CinematicImagesData>(BackstoryPicturesPath);
    player.audioSource = engine::Ref<engine::AudioSource>(&playerObject.AddComponent<engine::AudioSource>());

    // The picture, the caption and the arrow are all children of this black backdrop, so switching
    // it off below hides the whole player at once, while the player itself stays on its own active
    // object.
    engine::Object& backdrop =
        AddFullScreenImage(canvas, "CinematicImagesBackground", engine::Color::Black());
    player.background = engine::Ref<engine::Object>(&backdrop);
    engine::ui::Image& picture = AddPicture(backdrop, "CinematicImage", {0.1f, 0.22f}, {0.9f, 0.95f});
    player.imageUI = engine::Ref<engine::ui::Image>(&picture);
    player.textImage = engine::Ref<TextTranslate>(
        &AddCaption(backdrop, "CinematicImageText", {0.1f, 0.04f}, {0.9f, 0.2f}, CreamOnWood));
    // Equal anchors pin the arrow to one point near the lower right corner at a fixed 64 by 64.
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
    // Taken from the hub as it is now; a change to hub.gameData after this is not passed on from
    // here.
    tutorial.gameData = hub.gameData;
    // The two lists are read side by side, so picture i and key i must be added together to keep
    // page and text matched.
    for (const Page& page : BookPages) {
        tutorial.TutorialImages.push_back(art::Art(page.sprite));
        tutorial.TutorialTextKeys.emplace_back(page.key);
    }
    // The picture lies inside this plate with a tenth of its size left free on each side, so the
    // plate shows as a border.
    engine::Object& plate = AddRect(book.frame, "TutorialPicturePlate", {0.2f, 0.38f}, {0.8f, 0.84f});
    AddFrame(plate, art::PlateSprite).raycastTarget = false;
    tutorial.TutorialContainer =
        engine::Ref<engine::ui::Image>(&AddPicture(plate, "TutorialContainer", {0.1f, 0.1f}, {0.9f, 0.9f}));
    tutorial.textTranslate = engine::Ref<TextTranslate>(
        &AddCaption(book.frame, "TutorialText", {0.08f, 0.18f}, {0.92f, 0.36f}, InkOnParchment));
    // Copied into both listeners, which run long after this function returns and check it before
    // each page turn.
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
    // Comes after the pages, the picture and the caption are assigned, as the first page cannot be
    // set up without them.
    tutorial.setUpImage();
    // Out of the hub's window stack: the stack would hand the menus' map over, and the book closes
    // on the interact press, which only the hero's map reads.
    hub.tutorialWindow = engine::Ref<TutorialWindowController>(&tutorial);
}

// One still with its move: the offset goes from `from` to `to` and the zoom from `fromScale` to
// `toScale`. The constructor's defaults allow short table entries: {nullptr, 6} is story picture
// 6, unmoved, zooming from 1.05 to 1.2.
struct Shot {
    Shot(const char* spriteName, int storyPicture = -1, engine::Vector2 start = {}, engine::Vector2 end = {},
         float startScale = 1.05f, float endScale = 1.2f)
        : sprite(spriteName), story(storyPicture), from(start), to(end), fromScale(startScale),
          toScale(endScale) {}
    const char* sprite; // a picture of the art's, or none for a lost book's story picture by number
    // Read only when `sprite` is null. The default -1 marks no story picture, so an entry with a
    // null sprite must give a number.
    int story;
    engine::Vector2 from;
    engine::Vector2 to;
    float fromScale;
    float toScale;
};
// The id is the key its sequence is stored under, so each id should appear once in the table: a
// second entry would replace the first.
struct VideoPictureList {
    const char* id;
    std::vector<Shot> shots;
};

// Each video of the table as stills of the game's own pictures, panned and zoomed; a story picture
// by its lost book. Their music is the table's own.
const std::vector<VideoPictureList>& VideoPictureLists() {
    constexpr const char* Day = "Title.Day";
    constexpr const char* Night = "Title.Night";
    // Offsets of the picture: a shot from `left` to `right` goes from x -120 to x 120, a move of
    // 240.
    const engine::Vector2 left{-120.0f, 0.0f};
    const engine::Vector2 right{120.0f, 0.0f};
    // Moving the picture left by 420 brings the tower towards the middle.
    const engine::Vector2 tower{-420.0f, 60.0f}; // the tower stands right of the view's centre
    // Built once, on the first call; the offsets above are copied in, so nothing refers to them
    // afterwards. Where two tower shots follow each other, the second begins where the first
    // ended: in "ZadEnterHub" both meet at the tower offset with zoom 1.5, so the change from day
    // to night does not jump. Keep such pairs equal when changing one.
    static const std::vector<VideoPictureList> lists = {
        {"Intro",
         {{Night, -1, left, right},
          {Day, -1, {}, {}, 1.0f, 1.25f},
          {art::MapSprite, -1, {}, {}, 0.8f, 0.9f}}},
        {"EzraCinematic",
         {{Night, -1, {}, tower, 1.0f, 1.4f},
          {nullptr, 5, left, right},
          {nullptr, 6},
          {Night, -1, right, left}}},
        {"HanzoBookStory",
         {{nullptr, 0},
          {nullptr, 1, left, right},
          {nullptr, 2},
          {nullptr, 3, right, left},
          {nullptr, 4},
          {nullptr, 5},
          {nullptr, 6}}},
        {"HanzoDeath", {{nullptr, 6, {}, {}, 1.0f, 1.3f}, {Night, -1, right, left}, {nullptr, 5}}},
        {"SlidePuzzle", {{art::MapSprite, -1, {}, {}, 0.8f, 0.95f}, {Day, -1, left, right}}},
        {"ZadEnterHub", {{Day, -1, {}, tower, 1.0f, 1.5f}, {Night, -1, tower, tower, 1.5f, 1.7f}}},
        {"ZadLosses", {{Night, -1, right, left}, {nullptr, 4, {}, {}, 1.0f, 1.25f}}},
        {"ZadWins", {{Day, -1, left, right}, {nullptr, 3}, {Day, -1, {}, {}, 1.2f, 1.0f}}},
        {"CementeryEpilogue",
         {{nullptr, 1},
          {nullptr, 2, right, left},
          {Night, -1, left, right},
          {Day, -1, {}, {}, 1.0f, 1.2f},
          {nullptr, 0}}},
        {"GoldenGlass", {{Night, -1, {}, tower, 1.0f, 1.3f}, {nullptr, 3, left, right}}},
        {"GlassCutscene", {{nullptr, 2}, {Day, -1, right, left}}},
        {"TowerEntrance", {{Day, -1, {}, tower, 1.0f, 1.6f}, {Night, -1, tower, tower, 1.6f, 1.4f}}},
    };
    return lists;
}

void AddVideoPictures(GameController& hub) {
    engine::Object* layer = hub.rawImageVideo.Get();
    // Without a video layer there is nothing to hang the stills on, so none are built.
    if (!layer) return;
    engine::Object& holder = AddRect(*layer, "VideoPictures", {0.5f, 0.5f}, {0.5f, 0.5f});
    engine::ui::Image& picture = holder.AddComponent<engine::ui::Image>();
    picture.raycastTarget = false;
    // Fully transparent at first, because an image without a sprite would otherwise show as a
    // plain block.
    picture.color.a = 0.0f;
    VideoPictures& pictures = holder.AddComponent<VideoPictures>();
    pictures.player = hub.videoPlayer;
    pictures.picture = engine::Ref<engine::ui::Image>(&picture);
    for (const VideoPictureList& list : VideoPictureLists()) {
        auto sequence = std::make_shared<VideoPictureSequence>();
        sequence->name = list.id;
        // A named sprite wins over a story number. {Night, -1, right, left} takes the art called
        // "Title.Night", while {nullptr, 3, right, left} asks for the name of lost book story 3.
        for (const Shot& shot : list.shots)
            sequence->shots.push_back(
                {art::Art(shot.sprite ? std::string(shot.sprite) : art::LostBookStory(shot.story)), shot.from,
                 shot.to, shot.fromScale, shot.toScale});
        pictures.sequences[list.id] = sequence;
    }
}

} // namespace

// The three parts do not depend on one another. The last one needs the hub's video layer and video
// player set before this call, or the videos are left without their stills.
void AddPictureWindows(engine::Object& hubObject, engine::Object& canvas, GameController& hub) {
    AddPicturePlayer(hubObject, canvas, hub);
    AddPictureBook(canvas, hub);
    AddVideoPictures(hub);
}

} // namespace content
