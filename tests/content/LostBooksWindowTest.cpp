/*
 * Opens each book in the hub's books window, reads the words on its page and closes the window
 * again. One text component serves all the books, so each reading goes into a set, whose final
 * size tells whether two books showed the same words.
 */
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "quests/books/HanzoBooksWindowController.h"
#include "tests/content/PackRoadTest.h"
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

class LostBooksWindowTest : public PackRoadTest {};

// Each book opens on its own story as words a player reads, not on a picture of lines.
TEST_F(LostBooksWindowTest, EveryBookShowsItsPageAsText) {
    HanzoBooksWindowController* books = hub->hanzoBookController.Get();
    ASSERT_NE(books, nullptr);
    const engine::Transform* page = books->storyText ? &books->storyText->GetObject().transform : nullptr;
    ASSERT_NE(page, nullptr);
    const engine::Transform* holder = page->Find("StoryWords");
    ASSERT_NE(holder, nullptr) << "the page has no text";
    const engine::ui::Text* words = holder->GetObject().GetComponent<engine::ui::Text>();
    ASSERT_NE(words, nullptr);
    std::set<std::string> seen;
    for (int book = 0; book < static_cast<int>(books->storyImages.size()); ++book) {
        SCOPED_TRACE(book);
        books->OpenWindow(book);
        world.StepFrames(1);
        // The size counts bytes, so exactly 60 still fails; this catches a page that is empty or
        // holds little more than a title.
        EXPECT_GT(words->text.size(), 60u) << words->text;
        EXPECT_EQ(words->text.find("Hanzo_Book"), std::string::npos) << "a key shows instead of its text";
        seen.insert(words->text);
        books->CloseWindow();
        // Game time passes between closing one book and opening the next, so that the openings do
        // not overlap.
        world.StepSeconds(0.6f);
    }
    EXPECT_EQ(seen.size(), books->storyImages.size()) << "two books share a page";
}

} // namespace
