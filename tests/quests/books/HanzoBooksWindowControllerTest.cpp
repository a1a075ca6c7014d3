/*
 * Opens and closes the book window in a small test world and checks two things: how long the hero
 * stays held, and which pages a book id puts on screen. The first fixture spawns the hero and the
 * window controller; the second derives from it and adds page objects with entries for three
 * books. World time moves when a test steps it, so each check sees the state at a known moment
 * after the close.
 */
#include "quests/books/HanzoBooksWindowController.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localization/TextTranslate.h"
#include "foundation/save/SaveData.h"
#include "player/PlayerController.h"
#include "tests/support/TestWorld.h"
#include <climits>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

class HanzoBooksWindowControllerTest : public ::testing::Test {
protected:
    // The current save is static state, so it is dropped here; otherwise the next test would start
    // with what this one left.
    void TearDown() override { SaveData::current(nullptr); }

    TestWorld world;
    // Both references are spawned from the world in their initialisers, so the world has to stay
    // declared above them.
    PlayerController& hero = world.Spawn<PlayerController>();
    HanzoBooksWindowController& books = world.Spawn<HanzoBooksWindowController>();
};

TEST_F(HanzoBooksWindowControllerTest, TheHeroIsFreedAMomentAfterTheBookCloses) {
    books.OpenWindow(3);
    EXPECT_EQ(books.currentBookID, 3);
    EXPECT_TRUE(hero.IsHeld(HanzoBooksWindowController::HeroKey));
    books.CloseWindow();
    EXPECT_TRUE(hero.IsHeld(HanzoBooksWindowController::HeroKey));
    // The two steps fall on either side of the half second: at 0.4 s the hero is still held, at
    // 0.4 + 0.15 = 0.55 s he is free.
    world.StepSeconds(0.4f);
    EXPECT_TRUE(hero.IsHeld(HanzoBooksWindowController::HeroKey)) << "half a second after the close";
    world.StepSeconds(0.15f);
    EXPECT_FALSE(hero.IsHeld(HanzoBooksWindowController::HeroKey));
    EXPECT_EQ(hero.playerInputID, "Player");
}

TEST_F(HanzoBooksWindowControllerTest, ReopeningBeforeTheReleaseKeepsTheHeroHeld) {
    books.OpenWindow(1);
    books.CloseWindow();
    books.OpenWindow(2);
    // This goes past the half second of the first close, so a release still pending from book 1
    // would free the hero here while book 2 is open.
    world.StepSeconds(0.6f);
    EXPECT_TRUE(hero.IsHeld(HanzoBooksWindowController::HeroKey));
}

TEST_F(HanzoBooksWindowControllerTest, LeavingTheSceneBeforeTheReleaseStillFreesTheHero) {
    books.OpenWindow(1);
    books.CloseWindow();
    // No time is stepped after this, so the release has to come from switching the object off and
    // not from the delay running out.
    books.GetObject().SetActive(false);
    EXPECT_FALSE(hero.IsHeld(HanzoBooksWindowController::HeroKey));
}

// The window's pages with three books' entries, as the content gives them.
class HanzoBooksPagesTest : public HanzoBooksWindowControllerTest {
protected:
    void SetUp() override {
        engine::Object& page = world.CreateObject("Pages");
        picture = &page.CreateChild("Picture").AddComponent<engine::ui::Image>();
        text = &page.CreateChild("Text").AddComponent<engine::ui::Image>();
        title = &page.CreateChild("Title").AddComponent<engine::ui::Text>();
        translate = &title->GetObject().AddComponent<TextTranslate>();
        // The starting key belongs to no book, so a title the window never set can be told from
        // one it did.
        translate->translatableObjects.push_back({engine::Ref<engine::ui::Text>(title), {}, "Old_Title"});
        books.storyImage = picture;
        books.storyText = text;
        books.textChapters = translate;
        words = &page.CreateChild("Words").AddComponent<engine::ui::Text>();
        wordsTranslate = &words->GetObject().AddComponent<TextTranslate>();
        wordsTranslate->translatableObjects.push_back({engine::Ref<engine::ui::Text>(words), {}, "Old_Page"});
        books.textStories = wordsTranslate;
        // The four lists run in parallel: position i in each belongs to book i, so book 2 has the
        // third sprites and the keys Book_Chapter_02 and Book_Page_02.
        for (int i = 0; i < 3; ++i) {
            pictures.push_back(std::make_shared<engine::Sprite>());
            texts.push_back(std::make_shared<engine::Sprite>());
            books.idChaptersTexts.push_back("Book_Chapter_0" + std::to_string(i));
            books.idStoriesTexts.push_back("Book_Page_0" + std::to_string(i));
        }
        books.storyImages = pictures;
        books.storiesTexts = texts;
    }

    engine::ui::Image* picture = nullptr;
    engine::ui::Image* text = nullptr;
    engine::ui::Text* title = nullptr;
    TextTranslate* translate = nullptr;
    engine::ui::Text* words = nullptr;
    TextTranslate* wordsTranslate = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    std::vector<std::shared_ptr<engine::Sprite>> texts;
};

TEST_F(HanzoBooksPagesTest, EachBookShowsItsOwnEntries) {
    // The ids go up and then back, so pages that merely advance by one at each opening would fail
    // on the second book.
    for (int id : {0, 2, 1}) {
        SCOPED_TRACE(id);
        books.OpenWindow(id);
        EXPECT_EQ(picture->sprite, pictures[static_cast<size_t>(id)]);
        EXPECT_EQ(text->sprite, texts[static_cast<size_t>(id)]);
        EXPECT_EQ(translate->translatableObjects[0].dbkey, "Book_Chapter_0" + std::to_string(id));
        EXPECT_EQ(wordsTranslate->translatableObjects[0].dbkey, "Book_Page_0" + std::to_string(id))
            << "the page's words turn with the book";
        books.CloseWindow();
    }
}

TEST_F(HanzoBooksPagesTest, ABookTheContentLacksOpensOnBlankPagesWithAWarning) {
    struct Case {
        int id;
        bool missingTitleOnly; // the pictures are there, the title list is short
    };
    // -1 and 3 are the nearest ids outside the valid 0 to 2, and the int limits would show up
    // index arithmetic that overflows. The short title list comes last because the resize is not
    // undone: two titles remain, for books 0 and 1, so book 2 has pictures but no title.
    const Case cases[] = {{-1, false},      {3, false},       {100, false},
                          {INT_MIN, false}, {INT_MAX, false}, {2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        if (c.missingTitleOnly) books.idChaptersTexts.resize(2);
        // Cleared for each case, or the warning of an earlier id would satisfy the check below.
        world.log.Clear();
        books.OpenWindow(c.id);
        EXPECT_TRUE(books.isItOpen) << "the player can still close it";
        EXPECT_TRUE(world.log.Contains(engine::LogLevel::Warning, "no pages for book"));
        if (!c.missingTitleOnly) {
            EXPECT_EQ(picture->sprite, nullptr);
            EXPECT_EQ(text->sprite, nullptr);
            EXPECT_EQ(wordsTranslate->translatableObjects[0].dbkey, "") << "no words of another book";
        }
        EXPECT_EQ(translate->translatableObjects[0].dbkey, "");
        books.CloseWindow();
        // 0.6 s outlasts the delayed release, so each case ends with a free hero and the next
        // opening starts from there.
        world.StepSeconds(0.6f);
        EXPECT_FALSE(hero.IsHeld(HanzoBooksWindowController::HeroKey));
    }
}

} // namespace
