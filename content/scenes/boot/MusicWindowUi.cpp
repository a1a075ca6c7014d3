/*
 * Builds the song composer's window and hands it to the controllers that run it. AddMusicWindow
 * makes the frame, puts a WindowMusicController on the window's object and fills its references:
 * songs, instrument picture, note columns and play button. CellCentre places both the cells and
 * the letters beside them, so the two stay in line. Clicks travel from a cell to
 * MusicColumn::SelectNote and from the play button to PlaySong. The window joins the stack and the
 * hub last, when its references are filled.
 */
#include "content/scenes/boot/MusicWindowUi.h"
#include "activities/music/MusicColumn.h"
#include "activities/music/WindowMusicController.h"
#include "content/art/ArtLibrary.h"
#include "content/art/InterfaceArt.h"
#include "content/data/Songs.h"
#include "content/kit/ScenesUi.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameController.h"
#include "foundation/tween/TweenSettings.h"
#include "foundation/tween/TweenUtilities.h"
#include "foundation/ui/WindowManager.h"
#include "foundation/ui/WindowsController.h"
#include <string>

namespace content {

namespace {

constexpr float FrameWidth = 1240.0f;
constexpr float FrameHeight = 880.0f;
// Steps run from centre to centre, so the gaps are what the cells leave over: 170 - 150 = 20 units
// between columns and 118 - 104 = 14 between rows. A cell larger than its step would overlap its
// neighbour.
constexpr float ColumnStep = 170.0f;
constexpr float RowStep = 118.0f;
constexpr float CellWidth = 150.0f;
constexpr float CellHeight = 104.0f;
constexpr float GridShiftX = 40.0f; // room on the left for the notes' letters
constexpr float GridShiftY = 30.0f;
// Indexed by row from the top, so the order has to agree with MusicColumn::TypeOfNote, which
// AddColumn casts from the same row number.
constexpr const char* NoteLetters[SongRows] = {"A", "G", "E", "D", "C"};

// The centre of a cell, from the frame's centre, in canvas units.
engine::Vector2 CellCentre(int column, int row) {
    // Counting from the middle index centres the grid before the shift. With five columns and five
    // rows, column 0, row 0 lies at 40 + (0 - 2) * 170 = -300 and 30 + (2 - 0) * 118 = 266. The
    // row is subtracted because y grows upward.
    return {GridShiftX + (static_cast<float>(column) - (SongColumns - 1) / 2.0f) * ColumnStep,
            GridShiftY + ((SongRows - 1) / 2.0f - static_cast<float>(row)) * RowStep};
}

engine::ui::Image& AddPicture(engine::Object& parent, const std::string& name, engine::Vector2 size,
                              engine::Color color) {
    engine::Object& object = AddRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, size);
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.preserveAspect = true;
    // The pictures lie over the cell's button; as raycast targets they would take the clicks meant
    // for it.
    image.raycastTarget = false;
    image.color = color;
    return image;
}

// Builds one column and fills MusicColumn::Rows from the top down, so the index in Rows, the
// NoteType and the row passed to SelectNote agree.
MusicColumn& AddColumn(engine::Object& grid, int column) {
    engine::Object& holder = AddRect(grid, "MusicColumn" + std::to_string(column + 1), {0.5f, 0.5f},
                                     {0.5f, 0.5f}, {CellWidth, RowStep * SongRows});
    MusicColumn& notes = holder.AddComponent<MusicColumn>();
    // The click handlers outlive this function, so they keep a Ref and test it at the click
    // instead of holding a plain reference to the column.
    const engine::Ref<MusicColumn> notesRef(&notes);
    for (int row = 0; row < SongRows; ++row) {
        const engine::Vector2 at = CellCentre(column, row);
        const std::string name = "Cell" + std::to_string(column + 1) + std::to_string(row + 1);
        // The place is relative to the holder, which is itself moved to the column's x and
        // GridShiftY after the loop. So x comes to 0 and, for row 0, y to 266 - 30 = 236; keeping
        // the shifts here would count them twice.
        engine::Object& cell = AddRect(holder, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {CellWidth, CellHeight},
                                       {at.x - CellCentre(column, 0).x, at.y - GridShiftY});
        engine::ui::Image& background = AddFrame(cell, art::CardSprite);
        engine::ui::Button& button = cell.AddComponent<engine::ui::Button>();
        button.targetGraphic = engine::Ref<engine::ui::Graphic>(&background);
        button.colors.highlightedColor = {1.0f, 0.92f, 0.68f, 1.0f};
        button.colors.selectedColor = {1.0f, 0.88f, 0.55f, 1.0f};
        button.onClick.AddListener([notesRef, row] {
            if (MusicColumn* shown = notesRef.Get()) shown->SelectNote(row);
        });
        MusicColumn::RowData data;
        data.NoteType = static_cast<MusicColumn::TypeOfNote>(row);
        data.Backdround = engine::Ref<engine::ui::Image>(&background);
        // The instrument faint in every cell, shown whole where the note is picked, and in the
        // tutorial's blue where the demonstration picked it.
        data.InstrumentImage = engine::Ref<engine::ui::Image>(
            &AddPicture(cell, name + "Instrument", {72.0f, 72.0f}, {1.0f, 1.0f, 1.0f, 0.22f}));
        engine::ui::Image& demonstration =
            AddPicture(cell, name + "Demonstration", {86.0f, 86.0f}, {0.45f, 0.7f, 1.0f, 0.75f});
        data.InstrumentTutorialImage = engine::Ref<engine::ui::Image>(&demonstration);
        data.InstrumentTutorialObject = engine::Ref<engine::Object>(&demonstration.GetObject());
        engine::ui::Image& pick = AddPicture(cell, name + "Pick", {88.0f, 88.0f}, engine::Color::White());
        data.InstrumentObject = engine::Ref<engine::Object>(&pick.GetObject());
        pick.GetObject().SetActive(false);
        demonstration.GetObject().SetActive(false);
        notes.Rows.push_back(data);
    }
    holder.GetComponent<engine::ui::RectTransform>()->anchoredPosition = {CellCentre(column, 0).x,
                                                                          GridShiftY};
    return notes;
}

} // namespace

void AddMusicWindow(engine::Object& canvas, WindowsController& stack, GameController& hub) {
    ShadedWindow shown = AddShadedWindow(canvas, "MusicWindow", "Songs", FrameWidth, FrameHeight);
    Translate(shown.title, "Menu_Songs");
    WindowManager& window = shown.window;
    WindowMusicController& composer = window.GetObject().AddComponent<WindowMusicController>();
    composer.Window = engine::Ref<WindowManager>(&window);
    composer.songs = ComposerSongs();

    engine::Object& icon =
        AddRect(shown.frame, "InstrumentIcon", {0.0f, 1.0f}, {0.0f, 1.0f}, {96.0f, 96.0f}, {80.0f, -70.0f});
    engine::ui::Image& iconImage = AddFrame(icon, art::PlateSprite);
    iconImage.raycastTarget = false;
    engine::ui::Image& instrumentPicture =
        AddPicture(icon, "InstrumentIconPicture", {74.0f, 74.0f}, engine::Color::White());
    composer.InstrumentIcon = engine::Ref<engine::ui::Image>(&instrumentPicture);

    engine::Object& grid = AddRect(shown.frame, "MusicColumns", {0.5f, 0.5f}, {0.5f, 0.5f});
    for (int row = 0; row < SongRows; ++row) {
        const engine::Vector2 at = CellCentre(0, row);
        // The letters stand left of the first column: -300 - 170 + 30 = -440, so a box 80 wide
        // ends at -400, 25 units before the cells begin at -375.
        engine::Object& label = AddRect(grid, std::string("Note") + NoteLetters[row], {0.5f, 0.5f},
                                        {0.5f, 0.5f}, {80.0f, CellHeight}, {at.x - ColumnStep + 30.0f, at.y});
        AddTextBox(label, std::string("NoteLetter") + NoteLetters[row], NoteLetters[row], 54.0f, {0.0f, 0.0f},
                   {1.0f, 1.0f});
    }
    // Pushed from left to right, so an index in composer.Columns is the column's place in the
    // grid.
    for (int column = 0; column < SongColumns; ++column)
        composer.Columns.push_back(engine::Ref<MusicColumn>(&AddColumn(grid, column)));

    engine::ui::Button& play = AddButton(shown.frame, "PlaySongButton", "Play", 0.5f, 0.1f, 300.0f, 84.0f);
    Translate(LabelOf(play), "Music_Play");
    const engine::Ref<WindowMusicController> composerRef(&composer);
    play.onClick.AddListener([composerRef] {
        if (WindowMusicController* open = composerRef.Get()) open->PlaySong();
    });
    // The play button breathes while the window waits for a song.
    TweenUtilities& breathe = play.GetObject().AddComponent<TweenUtilities>();
    TweenSettings pulse;
    pulse.tweenType = TweenType::Scale;
    // Yoyo plays the growth back again, so the scale swells to 1.06 in 0.6 seconds and returns at
    // the same pace without a jump.
    pulse.initialValue = {1.0f, 1.0f, 1.0f};
    pulse.endValue = {1.06f, 1.06f, 1.0f};
    pulse.tweenDuration = 0.6f;
    pulse.loopType = engine::LoopType::Yoyo;
    pulse.loops = -1;
    breathe.tweens.push_back(std::move(pulse));
    breathe.startTweenOnActivate = true;
    composer.tweenPlayButton = engine::Ref<TweenUtilities>(&breathe);
    Translate(AddTextBox(shown.frame, "MusicWindowHint", "Esc: close", 30.0f, {0.07f, 0.04f}, {0.4f, 0.14f},
                         engine::ui::TextAlignment::Left),
              "Window_CloseKey");
    window.StartButon = engine::Ref<engine::Object>(&play.GetObject());
    stack.windows.push_back(engine::Ref<WindowManager>(&window));
    hub.MusicWindow = engine::Ref<WindowMusicController>(&composer);
}

} // namespace content
