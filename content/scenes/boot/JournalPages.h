#pragma once

namespace engine {
class Object;
}
class GameController;
class JornalWindowController;
class WindowsController;

namespace content {

// The journal's book inside its frame: a tab per collection, the title icon, the page arrows and
// number, and the pages of friends, treasures, fish, plants, songs and selfies.
void AddJournalPages(engine::Object& frame, JornalWindowController& journal);

// The flower store's window, its page filled by the journal, opened from the shop's pedestal.
void AddFlowerStoreWindow(engine::Object& canvas, WindowsController& stack, GameController& hub);

} // namespace content
