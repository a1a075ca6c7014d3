/*
 * Turns a comma-separated text into rows and rolls them up the screen through a sliding window.
 * Each frame moves the text box up; whenever it has travelled one row's distance, the next row is
 * taken in, the text is rebuilt and the box drops back by that distance. The count of rows taken
 * in decides both what is shown and when the roll ends. The HUD and the hero are held from the
 * start and given back either at the roll's end or on deactivation, whichever comes first.
 */
#include "cinematics/credits/Credits.h"
#include "cinematics/credits/CreditsExit.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/faces/HubHud.h"
#include "foundation/localization/LanguageDatabase.h"
#include "foundation/localization/TextAsset.h"
#include "foundation/ui/WindowSession.h"
#include <algorithm>

namespace Corvane {

namespace {
void Show(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

// For example, "A,,B", an empty line and "C" give two rows, {A, B} and {C}. Cells keep their inner
// and outer spaces, and there is no quoting, so a comma always splits.
Credits::Rows Credits::Parse(const std::string& file) {
    Rows rows;
    std::size_t start = 0;
    // The bound includes the size itself so that a last line without a line feed is read; after
    // it, start is one past the size and the loop ends.
    while (start <= file.size()) {
        std::size_t end = file.find('\n', start);
        if (end == std::string::npos) end = file.size();
        std::string line = file.substr(start, end - start);
        // A lone CR left by a CR LF end belongs to the row's end, not to its last cell.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::size_t from = 0;
        while (from <= line.size()) {
            std::size_t comma = line.find(',', from);
            if (comma == std::string::npos) comma = line.size();
            if (comma > from) cells.push_back(line.substr(from, comma - from));
            from = comma + 1;
        }
        if (!cells.empty()) rows.push_back(std::move(cells));
        start = end + 1;
    }
    return rows;
}

std::string Credits::RowLine(const std::vector<std::string>& row,
                             const std::function<std::string(const std::string&)>& translationOf) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0) line += " - ";
        // An empty result means "no translation", so a key whose entry is empty also shows as
        // written.
        const std::string translated = translationOf ? translationOf(row[i]) : std::string();
        line += translated.empty() ? row[i] : std::string(KeyOpen) + translated + KeyClose;
    }
    return line;
}

// With 10 lines and 25 rows, 4 taken gives first 0 and count 4, 12 gives 2 and 10, 30 gives 20 and
// 5, and 35 gives 25 and 0. Past that, first exceeds the last row and the count is held at 0.
Credits::Window Credits::WindowAfter(int taken, int maxLines, int rows) {
    Window window;
    window.first = std::max(taken - std::max(maxLines, 1), 0);
    const int last = std::min(taken, rows); // one past the window's last row
    window.count = std::max(last - window.first, 0);
    return window;
}

bool Credits::RollIsOver(int taken, int maxLines, int rows) {
    // Without the check on taken, an empty file would count as over before the first step. With 25
    // rows and 10 lines this first holds at 35 taken.
    return taken > 0 && WindowAfter(taken, maxLines, rows).first >= rows;
}

std::string Credits::TranslationOf(const std::string& cell) {
    LanguageDatabase* language = LanguageDatabase::Instance();
    if (!language) return {};
    if (!language->isInitialized) language->UpdateLaguage();
    // A plain name is no key: looked up quietly, so names do not fill the log with warnings.
    const Localization::TextTable& table = language->currentTexts;
    // Whitespace is removed before the lookup, so a cell "Lead Artist" finds the key "LeadArtist".
    auto found = table.find(engine::Text::RemoveWhitespace(cell));
    return found == table.end() ? std::string() : found->second;
}

void Credits::OnStart() {
    if (engine::ui::RectTransform* box = textTrans.Get()) {
        // OnFrame offsets the box from this position, so it must be read before the first frame
        // moves it.
        startingPos = box->anchoredPosition;
        box->sizeDelta = {box->sizeDelta.x, lineHeight * static_cast<float>(std::max(maxLinesOnScreen, 1))};
    }
    if (engine::ui::Text* shown = text.Get()) shown->text.clear();
    if (!creditsFile)
        engine::Log::Warning("The credits have no text file; the roll ends at once", &GetObject());
    // A missing file gives no rows, and the roll then ends on its first step through the usual
    // path, which gives back the HUD and the hero.
    creditLines = creditsFile ? Parse(creditsFile->text) : Rows{};
    // The roll owns the screen: the hero stays put and the HUD is away until it ends.
    if (HubHud* hud = HubHud::Current()) {
        hud->DeactivatePauseWindowAndBag();
        Show(hud->GetMainCanves(), false);
        hudHidden = true;
    }
    hold.Hold();
    engine::Log::Info("The credits roll " + std::to_string(creditLines.size()) + " rows");
    play = true;
}

void Credits::OnFrame() {
    if (!play) return;
    y += engine::Time::DeltaTime() * scrollSpeed;
    const int rows = static_cast<int>(creditLines.size());
    // A long frame can take in several rows: at the default speed and distance of 40, a frame of
    // 2.5 s brings y to 100, takes two rows and leaves 20. A distance of zero would never reduce
    // y, hence the check that it is positive.
    while (play && yDistance > 0.0f && y >= yDistance) {
        if (linesDisplayed > maxLinesOnScreen + 50)
            if (engine::ui::Text* shown = text.Get()) shown->alignment = engine::ui::TextAlignment::Top;
        // Must come before the count goes up, because RebuildText adds the coming row itself.
        RebuildText();
        // Once the window is full, the text loses its top row as the box drops back; with line
        // height and distance equal, the remaining rows do not jump.
        y -= yDistance;
        linesDisplayed += 1;
        // Tests the same count the text was just built with, so the roll ends only when that text
        // is empty.
        if (RollIsOver(linesDisplayed, maxLinesOnScreen, rows)) {
            play = false;
            GoToCinamaticScene();
        }
    }
    if (engine::ui::RectTransform* box = textTrans.Get())
        box->anchoredPosition = {startingPos.x, startingPos.y + y};
}

void Credits::RebuildText() {
    const int rows = static_cast<int>(creditLines.size());
    // The row about to be taken in is counted with the window it joins.
    const Window window = WindowAfter(linesDisplayed + 1, maxLinesOnScreen, rows);
    std::string roll;
    for (int i = 0; i < window.count; ++i) {
        if (i > 0) roll += "\n";
        roll += RowLine(creditLines[static_cast<std::size_t>(window.first + i)], &TranslationOf);
    }
    if (window.count > 0)
        engine::Log::Info("rowIndex: " + std::to_string(linesDisplayed) +
                          ", RowCount: " + std::to_string(window.count) +
                          ", Lines Displayed: " + std::to_string(linesDisplayed) +
                          ", Maxlines OnsCreen: " + std::to_string(maxLinesOnScreen));
    if (engine::ui::Text* shown = text.Get()) shown->text = roll;
}

void Credits::GoToCinamaticScene() {
    // Keeps a second call from handing control back and leaving twice.
    if (ended) return;
    ended = true;
    play = false;
    if (HubHud* hud = HubHud::Current()) {
        Show(hud->GetMainCanves(), true);
        Show(hud->GetCanvas(), true);
        hud->ActivatePauseWindowAndBag();
    }
    // Cleared so that a later OnDeactivate does not bring the HUD back again.
    hudHidden = false;
    hold.Release();
    WindowSession::HandControlBack();
    CreditsExit::Leave(GetObject());
}

void Credits::OnDeactivate() {
    // Left before the roll ended: nothing the roll took stays taken.
    hold.Release();
    // Set only if OnStart found a HUD to hide, and only the main canvas is shown again, as that is
    // the one OnStart hid.
    if (hudHidden)
        if (HubHud* hud = HubHud::Current()) {
            Show(hud->GetMainCanves(), true);
            hud->ActivatePauseWindowAndBag();
        }
    hudHidden = false;
}

} // namespace Corvane
