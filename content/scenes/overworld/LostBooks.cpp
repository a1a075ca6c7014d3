/*
 * Builds the story of Hanzo's lost books in its several places: his house with its gates, the
 * hidden spots where books are dug up, the pedestals that take them and the window in which they
 * are read. Registration gives the runtime the room, the gates and the function that builds the
 * house. One book number, counted from 0, ties the places together by choosing the item, the
 * pedestal, the pictures and the text keys. Objects with many references are built inactive and
 * switched on when complete, and their listeners hold checked references.
 */
#include "content/scenes/overworld/LostBooks.h"
#include "activities/digging/BookHunting.h"
#include "content/art/ArtLibrary.h"
#include "content/art/BooksArt.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "content/art/InterfaceArt.h"
#include "content/art/kit/GroundMap.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/data/Items.h"
#include "content/kit/OverworldArrival.h"
#include "content/kit/ScenesUi.h"
#include "content/kit/SharedPieces.h"
#include "content/kit/VillagerAnimator.h"
#include "content/kit/VillagerBubbles.h"
#include "content/kit/WorldPieces.h"
#include "content/names/WorldScenes.h"
#include "content/scenes/overworld/HanzoHouseTutorial.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/core/RoomData.h"
#include "foundation/localization/TextTranslate.h"
#include "foundation/save/SaveData.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h"
#include "npc/dialogue/NPCInfoDictionary.h"
#include "npc/villagers/IdeologySet.h"
#include "npc/villagers/NPCMainController.h"
#include "npc/villagers/NPC_Animation.h"
#include "npc/villagers/NPC_DialogsSystem.h"
#include "npc/villagers/VillagerFacing.h"
#include "player/interaction/InteractionSource.h"
#include "player/tools/MagnifyingGlass.h"
#include "quests/books/CheckIfHanzoDead.h"
#include "quests/books/HanzoBookPedestal.h"
#include "quests/books/HanzoBooksController.h"
#include "quests/books/HanzoBooksEndedUtility.h"
#include "quests/books/HanzoBooksWindowController.h"
#include "world/gates/Gate.h"
#include "world/scenery/DepthSort.h"
#include <memory>
#include <string>

namespace content {

namespace {

// Where the way to Hanzo's house leaves the village: an arch in the south, west of the road to the forest.
constexpr engine::Vector3 HanzoHouseAt{-4.0f, -7.0f, 0.0f};
// Used for the turtle who talks; the ghost gets no such zone.
constexpr float TalkZoneRadius = 1.8f;
constexpr float BubbleHeight = 1.15f;
// Inside: the pedestals along the north wall, Hanzo by the east wall, the bookcase by the west.
constexpr float PedestalRow = 2.2f;
constexpr float FirstPedestalX = -6.0f;
constexpr float PedestalSpacing = 2.0f;
// Hanzo and his ghost are both placed here, so no more than one of them should be active.
constexpr engine::Vector3 HanzoAt{7.2f, -0.6f, 0.0f};
// The empty and the full bookcase share this place, and one is swapped for the other.
constexpr engine::Vector3 BookcaseAt{-6.8f, -2.4f, 0.0f};

// Turns a length in art pixels into world units.
float Pixels(float count) {
    return count / art::PixelsPerUnit;
}

// Hanzo's house, one room of books: walls all round, the door to the village at the south.
art::GroundMap HanzoHouseGround() {
    // The rows are all of one length, with "#" closing the floor at both sides and at the bottom.
    // Keep new rows equally long, and keep the pedestals, bookcase and turtles on the floor if the
    // room changes.
    art::GroundMap map;
    map.origin = {-9.0f, -4.5f};
    map.seed = 8;
    map.rows = {
        "+++++++++++++++++++", "+^^^^^^^^^^^^^^^^^+", "###################", "#_________________#",
        "#_________________#", "#_________________#", "#_________________#", "#_________________#",
        "#_________________#", "#_________________#", "#_________________#", "###################",
    };
    return map;
}

// Two groups of lines: the everyday ones, and those for the time after the last book. The second
// is named by the controller's own constant, so that the name it asks for and the name stored here
// cannot drift apart.
std::shared_ptr<IdeologySet> MakeHanzoIdeologies() {
    auto set = std::make_shared<IdeologySet>();
    set->name = "HanzoIdeologies";
    const std::shared_ptr<engine::Sprite> head = art::Art(art::PortraitName(art::HanzoLook));
    // The picture number picks a bubble drawing and is independent of the key: the line with key
    // "Turtle_Generic_02" shows bubble 4.
    auto line = [&](int picture, const char* key) {
        return IdeologySet::Dialog{art::Art(art::BookBubble(picture)), head, HanzoId, key};
    };
    set->Ideologys.push_back({"Generic", {{{line(1, "Turtle_Generic_01"), line(4, "Turtle_Generic_02")}}}});
    set->Ideologys.push_back({HanzoBooksController::EndedIdeology,
                              {{{line(5, "Turtle_AllBooks_01"), line(3, "Turtle_AllBooks_02")}}}});
    return set;
}

// AddTurtle calls this for each turtle. The first call builds and stores the set, the second gets
// the same one, so Hanzo and his ghost share their lines.
std::shared_ptr<IdeologySet> HanzoIdeologies() {
    engine::ResourceStore& store = engine::Resources::Store();
    if (std::shared_ptr<IdeologySet> known = store.Load<IdeologySet>(HanzoIdeologyPath)) return known;
    std::shared_ptr<IdeologySet> made = MakeHanzoIdeologies();
    store.Add(HanzoIdeologyPath, made);
    return made;
}

std::shared_ptr<engine::AnimatorController> TurtleAnimator(const char* look) {
    return SharedVillagerAnimator(look);
}

// Hanzo or his ghost: a newer villager who stays by his books; he talks when the hero comes to him.
NPCMainController& AddTurtle(engine::Scene& scene, const char* name, const char* look, bool talks) {
    engine::Object& turtle = scene.CreateObject(name);
    // The turtle is returned still inactive, and the scene builder decides which of the two is
    // seen.
    turtle.SetActive(false);
    turtle.transform.SetPosition(HanzoAt);
    engine::Animator& animator = turtle.AddComponent<engine::Animator>();
    animator.controller = TurtleAnimator(look);
    // The picture lives on a child, apart from the colliders and the dialogue on the root, while
    // the animator on the root drives the child's renderer.
    engine::Object& graphics = turtle.CreateChild("Graphics");
    engine::SpriteRenderer& body = graphics.AddComponent<engine::SpriteRenderer>();
    body.sprite = art::Art(art::FrameName(look, "Idle", art::Facing::Down, 0));
    animator.spriteRenderer = engine::Ref<engine::SpriteRenderer>(&body);
    graphics.AddComponent<engine::SortingGroup>();
    // The sprite is centred on the body, so the sorting needs the distance down to the feet to
    // place the turtle by where he stands.
    graphics.AddComponent<DepthSort>().footOffset = Pixels(static_cast<float>(art::BodyCentreAboveFeet));
    engine::BoxCollider2D& feet = turtle.AddComponent<engine::BoxCollider2D>();
    feet.size = {0.6f, 0.3f};
    // The box is 0.3 high, so its centre lies 0.15 above the feet and its bottom edge level with
    // them.
    feet.offset = {0.0f, -Pixels(static_cast<float>(art::BodyCentreAboveFeet)) + 0.15f};

    NPC_Animation& anim = turtle.AddComponent<NPC_Animation>();
    anim.graphicsTransform = engine::Ref<engine::Object>(&graphics);
    anim.animator = engine::Ref<engine::Animator>(&animator);
    anim.bodyPartsRenderers = {engine::Ref<engine::SpriteRenderer>(&body)};
    turtle.AddComponent<VillagerFacing>().animator = engine::Ref<engine::Animator>(&animator);

    NPC_DialogsSystem& dialog = turtle.AddComponent<NPC_DialogsSystem>();
    dialog.ideologySet = HanzoIdeologies();
    dialog.animations = engine::Ref<NPC_Animation>(&anim);
    AddTalkBubbles(turtle, dialog, BubbleHeight);

    NPCMainController& root = turtle.AddComponent<NPCMainController>();
    // The ghost gets the same id as Hanzo, so both speak as one character.
    root.idName = HanzoId;
    root.willStayOnInteraction = true;
    root.anim = engine::Ref<NPC_Animation>(&anim);
    root.dialog = engine::Ref<NPC_DialogsSystem>(&dialog);
    // Without this part the ghost still has his dialogue and bubbles, which the story's controller
    // can reach, but no zone or interaction spot of his own for the hero to use.
    if (talks) {
        engine::CircleCollider2D& zone = turtle.AddComponent<engine::CircleCollider2D>();
        // A trigger, so that the hero can walk into the zone; the small box at the feet is what
        // blocks him.
        zone.isTrigger = true;
        zone.radius = TalkZoneRadius;
        engine::Object& spot = turtle.CreateChild("Interaction");
        InteractionSource& source = AddInteractable(spot, {2.4f, 1.6f});
        source.isNPCInteraction = true;
        source.InteractionReceived.Bind(engine::Ref<NPCMainController>(&root), &NPCMainController::Interact);
    }
    return root;
}

// A pedestal with its book lying on it once returned, and the spot in front where the hero reads.
HanzoBookPedestal& AddPedestal(engine::Scene& scene, int book) {
    engine::Object& stand = scene.CreateObject("BookPedestal" + std::to_string(book));
    stand.SetActive(false);
    // Book 0 stands at x = -6, book 1 at -4, book 2 at -2, and so on eastwards. The count of books
    // must leave the last one inside the east wall.
    stand.transform.SetPosition(
        {FirstPedestalX + PedestalSpacing * static_cast<float>(book), PedestalRow, 0.0f});
    AddLook(stand, art::BookPedestalArt);
    engine::BoxCollider2D& foot = stand.AddComponent<engine::BoxCollider2D>();
    foot.size = {0.9f, 0.4f};
    // Raised by half its height, so that the box begins at the pedestal's base.
    foot.offset = {0.0f, 0.2f};
    engine::Object& shown = stand.CreateChild("Book");
    // Lifts the book 22 art pixels from the base, to where the top of the pedestal is drawn.
    shown.transform.SetLocalPosition({0.0f, Pixels(22.0f), 0.0f});
    engine::SpriteRenderer& cover = shown.AddComponent<engine::SpriteRenderer>();
    cover.sprite = art::Art(art::LostBookOnPedestal(book));
    cover.sortingOrder = 2;
    HanzoBookPedestal& pedestal = stand.AddComponent<HanzoBookPedestal>();
    pedestal.bookID = book;
    // Relies on the book items having consecutive ids in the order of the book numbers.
    // AddLostBookSpot computes the id in the same way, so the item dug up for a book is the one
    // its pedestal expects.
    pedestal.bookItemData = FindItem(FirstLostBookItemId + book);
    // The cover is left on here; the pedestal holds the object so that it can show the book or
    // hide it.
    pedestal.pedestalBookObject = engine::Ref<engine::Object>(&shown);
    engine::Object& spot = stand.CreateChild("Interaction");
    spot.transform.SetLocalPosition({0.0f, -0.3f, 0.0f});
    InteractionSource& source = AddInteractable(spot, {1.2f, 1.0f});
    source.InteractionReceived.Bind(engine::Ref<HanzoBookPedestal>(&pedestal),
                                    &HanzoBookPedestal::PedestalInteraction);
    // The link goes both ways: the source calls the pedestal, and the pedestal holds the source.
    pedestal.interactionTrigger = engine::Ref<InteractionSource>(&source);
    // The book number and item have to be set before the pedestal becomes active.
    stand.SetActive(true);
    return pedestal;
}

// Called for the empty and the full bookcase alike, with the same place and the same foot box, so
// swapping them changes the picture and not the way round it.
engine::Object& AddBookcase(engine::Scene& scene, const char* name, const char* look) {
    engine::Object& shelf = scene.CreateObject(name);
    shelf.transform.SetPosition(BookcaseAt);
    AddLook(shelf, look);
    engine::BoxCollider2D& foot = shelf.AddComponent<engine::BoxCollider2D>();
    foot.size = {1.8f, 0.4f};
    foot.offset = {0.0f, 0.2f};
    return shelf;
}

// The order matters: turtles and bookcases come first because the story's components refer to
// them, and the story comes before the tutorial and the listener that use it.
void BuildHanzoHouseScene(engine::Scene& scene) {
    AddRoomAndCameras(scene, HanzoHouseRoomDataPath, engine::Color(0.06f, 0.05f, 0.07f, 1.0f));
    art::BuildGround(scene, HanzoHouseGround());
    // The room is smaller than the view: one still camera over all of it, not the follow camera.
    engine::Object& view = scene.CreateObject("HanzoHouseView");
    view.transform.SetPosition({0.0f, 0.8f, 0.0f});
    engine::VirtualCamera& still = view.AddComponent<engine::VirtualCamera>();
    // Has to be higher than the priority of the room's follow camera for this one to be the camera
    // in use.
    still.priority = 15;
    // Half the height of the view: 13.2 units in all, from y = -5.8 to 7.4 around the centre at
    // 0.8.
    still.orthographicSize = 6.6f;
    // The gate's own id comes first and the one it leads to second; the village's gate passes the
    // same two the other way round.
    AddGate(scene, "GateToVillage", {0.0f, -4.2f, 0.0f}, {0.0f, -1.0f}, HanzoHouseToVillageGate,
            VillageToHanzoHouseGate);

    NPCMainController& hanzo = AddTurtle(scene, "Hanzo", art::HanzoLook, true);
    NPCMainController& ghost = AddTurtle(scene, "HanzoGhost", art::HanzoGhostLook, false);

    // The bookcase, empty until the story ends, then full; a look at the empty one wakes the pedestals.
    engine::Object& empty = AddBookcase(scene, "Bookcase", art::BookShelfArt);
    engine::Object& full = AddBookcase(scene, "BookcaseFull", art::BookShelfFullArt);
    // Both bookcases stand in one place, so the full one is hidden until the story's components
    // bring it out.
    full.SetActive(false);

    engine::Object& storyObject = scene.CreateObject("HanzoBooks");
    // Three components share this object, and it stays off until each has the turtles, bookcases
    // and pictures it refers to.
    storyObject.SetActive(false);
    HanzoBooksController& books = storyObject.AddComponent<HanzoBooksController>();
    books.hanzoController = engine::Ref<NPCMainController>(&hanzo);
    books.hanzoGhostController = engine::Ref<NPCMainController>(&ghost);
    books.hanzoNormalHeadSprite = art::Art(art::PortraitName(art::HanzoLook));
    books.hanzoGhostHeadSprite = art::Art(art::PortraitName(art::HanzoGhostLook));
    books.SideStorySprite = art::Art(art::BookSideStoryArt);
    // Ten dialogue slots are filled from five bubble drawings, so pictures repeat: slots 2, 5 and
    // 9 all show bubble 2.
    books.dialog1 = art::Art(art::BookBubble(1));
    books.dialog2 = art::Art(art::BookBubble(2));
    books.dialog3 = art::Art(art::BookBubble(3));
    books.dialog4 = art::Art(art::BookBubble(5));
    books.dialog5 = art::Art(art::BookBubble(2));
    books.dialog6 = art::Art(art::BookBubble(4));
    books.dialog7 = art::Art(art::BookBubble(1));
    books.dialog8 = art::Art(art::BookBubble(3));
    books.dialog9 = art::Art(art::BookBubble(2));
    books.dialog10 = art::Art(art::BookBubble(3));
    // The same full bookcase is also in the list that the ended-story component enables, so a
    // change of object has to be made in both places.
    books.sideStoryObject = engine::Ref<engine::Object>(&full);
    HanzoBooksEndedUtility& ended = storyObject.AddComponent<HanzoBooksEndedUtility>();
    ended.objectsToEnable = {engine::Ref<engine::Object>(&full)};
    ended.objectsToDisable = {engine::Ref<engine::Object>(&empty)};
    // Holds the living Hanzo and the ghost as a pair, as whole objects and not as their
    // controllers.
    CheckIfHanzoDead& fate = storyObject.AddComponent<CheckIfHanzoDead>();
    fate.aliveHanzo = engine::Ref<engine::Object>(&hanzo.GetObject());
    fate.ghostHanzo = engine::Ref<engine::Object>(&ghost.GetObject());
    storyObject.SetActive(true);
    // Sets the starting pair after the story object is on: the living Hanzo seen, the ghost
    // hidden. Both came from AddTurtle inactive, so without the next line Hanzo would not be
    // switched on here.
    ghost.GetObject().SetActive(false);
    hanzo.GetObject().SetActive(true);
    AddHanzoHouseTutorial(scene, hanzo, fate);

    const engine::Ref<HanzoBooksController> booksRef(&books);
    // The interaction belongs to the empty bookcase, so it goes away with that object when the
    // full one takes its place.
    AddInteractable(empty, {2.0f, 1.4f}).InteractionReceived.AddListener([booksRef] {
        if (!booksRef) return;
        // Zero means that the pedestals have not been lit yet. With any other value a look at the
        // bookcase writes a log line and changes nothing, so looking again does not light them a
        // second time.
        if (SaveData::current().HanzoPedestalBooksActive != 0) {
            engine::Log::Info("Hanzo's bookcase waits for its books");
            return;
        }
        engine::Log::Info("Hanzo's pedestals light up");
        booksRef->ActivatePedestals();
    });

    // Every book gets its pedestal on each visit, found or not; what it shows is left to the
    // pedestal.
    for (int book = 0; book < LostBooks; ++book)
        AddPedestal(scene, book);
}

} // namespace

// Each gate's data names the room in which that gate stands: the village for the way in, Hanzo's
// house for the way out. The house itself is registered as a function, so it is built when the
// scene is loaded and not here.
void RegisterLostBooks(engine::Runtime& runtime) {
    engine::ResourceStore& store = runtime.GetResources();
    AddRoomData(store, HanzoHouseRoomDataPath, HanzoHouseScene);
    AddGateData(store, VillageToHanzoHouseGate, VillageRoomDataPath);
    AddGateData(store, HanzoHouseToVillageGate, HanzoHouseRoomDataPath);
    RegisterOverworldScene(runtime, HanzoHouseScene, BuildHanzoHouseScene);
}

void AddHanzoHouseDoor(engine::Scene& village) {
    AddGate(village, "GateToHanzoHouse", HanzoHouseAt, {0.0f, -1.0f}, VillageToHanzoHouseGate,
            HanzoHouseToVillageGate);
    // The arch stands 2.4 below the gate, at (-4, -9.4), and follows it if HanzoHouseAt is moved.
    AddGateArch(village, "GateToHanzoHouseArch", HanzoHouseAt + engine::Vector3{0.0f, -2.4f, 0.0f});
}

// The book number must be from 0 to one below LostBooks, like the pedestals', or the book would
// have no pedestal to go to.
void AddLostBookSpot(engine::Scene& scene, int book, engine::Vector3 at) {
    engine::Object& spot = scene.CreateObject("LostBookSpot" + std::to_string(book));
    spot.tag = MagnifyingGlass::HiddenTag; // the glass finds it
    spot.transform.SetPosition(at);
    spot.SetActive(false);
    engine::SpriteRenderer& mark = spot.AddComponent<engine::SpriteRenderer>();
    mark.sprite = art::Art(art::BookDigMarkArt);
    // Drawn in the ground's layer, with an order high enough to lie over the ground pieces.
    mark.sortingLayerName = "Ground";
    mark.sortingOrder = 20;
    engine::BoxCollider2D& area = spot.AddComponent<engine::BoxCollider2D>();
    area.size = {0.8f, 0.8f};
    // A trigger, so that the hidden spot does not stop the hero as he walks over it.
    area.isTrigger = true;
    BookHunting& hunt = spot.AddComponent<BookHunting>();
    hunt.bookID = book;
    hunt.bookItem = FindItem(FirstLostBookItemId + book);
    hunt.mark = engine::Ref<engine::SpriteRenderer>(&mark);
    // Follows the book number, item and mark, which the hunt needs once it is active.
    spot.SetActive(true);
}

void AddLostBooksWindow(GameController& hub) {
    engine::Object* canvas = hub.Canvas.Get();
    // With no canvas there is nothing to build on, and the hub's reference to the book window
    // stays as it was.
    if (!canvas) return;
    ShadedWindow shaded = AddShadedWindow(*canvas, "HanzoBooksWindow", "", 1180.0f, 700.0f);
    HanzoBooksWindowController& books = shaded.window.GetObject().AddComponent<HanzoBooksWindowController>();
    books.window = engine::Ref<WindowManager>(&shaded.window);
    // The window's own title serves as the chapter heading, and its translator is handed to the
    // controller so that the heading can change with the book.
    TextTranslate& chapter = shaded.title.GetObject().AddComponent<TextTranslate>();
    chapter.translatableObjects.push_back({engine::Ref<engine::ui::Text>(&shaded.title), {}, ""});
    books.textChapters = engine::Ref<TextTranslate>(&chapter);

    // The open book: the picture on the left page, the story's text on the right.
    engine::Object& spread = AddRect(shaded.frame, "Spread", {0.05f, 0.17f}, {0.95f, 0.86f});
    // Takes no clicks, since the frame is just the paper under the pages.
    AddFrame(spread, art::CardSprite).raycastTarget = false;
    for (int side = 0; side < 2; ++side) {
        // Each page is 0.44 of the spread wide: the left one from 0.04 to 0.48, the right one from
        // 0.52 to 0.96, which leaves a fold of 0.04 between them.
        const float left = side == 0 ? 0.04f : 0.52f;
        engine::Object& page =
            AddRect(spread, side == 0 ? "StoryImage" : "StoryText", {left, 0.06f}, {left + 0.44f, 0.94f});
        engine::ui::Image& image = page.AddComponent<engine::ui::Image>();
        // Keeps the drawing's proportions, so the visible page may be smaller than its rectangle.
        image.preserveAspect = true;
        image.raycastTarget = false;
        (side == 0 ? books.storyImage : books.storyText) = engine::Ref<engine::ui::Image>(&image);
        // The left page is a picture and nothing more; the words that follow belong to the right
        // page.
        if (side == 0) continue;
        // The words on the paper, inside the drawn page (it keeps its shape, so it is shorter
        // than its rectangle) and below its rule.
        engine::ui::Text& words = AddTextBox(page, "StoryWords", "", 24.0f, {0.08f, 0.17f}, {0.92f, 0.76f},
                                             engine::ui::TextAlignment::TopLeft);
        TextTranslate& story = words.GetObject().AddComponent<TextTranslate>();
        story.translatableObjects.push_back({engine::Ref<engine::ui::Text>(&words), {}, ""});
        books.textStories = engine::Ref<TextTranslate>(&story);
    }
    // The four lists are filled in step, so one book number finds the picture, the page, the
    // chapter key and the story key. Keys count from 1: book 0 uses "Hanzo_Book_Chapter_01". The
    // written 0 gives two digits for up to nine books.
    for (int book = 0; book < LostBooks; ++book) {
        books.storyImages.push_back(art::Art(art::LostBookStory(book)));
        books.storiesTexts.push_back(art::Art(art::LostBookText(book)));
        books.idChaptersTexts.push_back("Hanzo_Book_Chapter_0" + std::to_string(book + 1));
        books.idStoriesTexts.push_back("Hanzo_Book_Page_0" + std::to_string(book + 1));
    }

    engine::ui::Button& close = AddButton(shaded.frame, "CloseButton", "Close", 0.5f, 0.08f, 240.0f, 70.0f);
    Translate(LabelOf(close), "Menu_Back");
    // The button's listener stays after this function returns, so it checks that the controller
    // still exists before closing the window.
    const engine::Ref<HanzoBooksWindowController> booksRef(&books);
    close.onClick.AddListener([booksRef] {
        if (booksRef) booksRef->CloseWindow();
    });
    // The close button is the one button built here, so it is also the window's starting button.
    shaded.window.StartButon = engine::Ref<engine::Object>(&close.GetObject());
    // Makes the window reachable through the hub, which is how other code can open it on a book.
    hub.hanzoBookController = engine::Ref<HanzoBooksWindowController>(&books);
    // The name is added when no entry for Hanzo exists yet, so building the window again makes no
    // duplicate and an entry from elsewhere is kept.
    if (NPCInfoDictionary* speakers = hub.NPCDictionary.get())
        if (!speakers->Find(HanzoId)) speakers->currentNPCList.push_back({HanzoId, "Hanzo"});
    // The window joins the hub's list of windows when the hub has a WindowsController; without one
    // the rest of the setup still stands.
    if (WindowsController* stack = hub.GetObject().GetComponent<WindowsController>())
        stack->windows.push_back(engine::Ref<WindowManager>(&shaded.window));
}

} // namespace content
