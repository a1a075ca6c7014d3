/*
 * Handles the taps on one column of the composer and plays the chosen note. The normal layer keeps
 * its pick in SelectectNote and selectedRow, while the tutorial layer has only its own note, so a
 * demonstration never alters the player's song. Both layers check the tapped index through Row and
 * end in PlayNote.
 */
#include "activities/music/MusicColumn.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioManagerController.h"
#include "foundation/faces/HubWorld.h"
#include "foundation/util/ShowObject.h"
#include <string>

namespace {

void Picture(const engine::Ref<engine::ui::Image>& image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::ui::Image* target = image.Get()) target->sprite = sprite;
}

} // namespace

void MusicColumn::OnCreate() {
    SetUpColumn();
}

void MusicColumn::SetUpColumn() {
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        Show(Rows[i].InstrumentObject, false);
        Rows[i].index = static_cast<int>(i) + 1;
    }
}

void MusicColumn::SetUpInstrument(Enums::TypeOfInstrument type,
                                  const std::shared_ptr<engine::Sprite>& picture) {
    for (RowData& row : Rows) {
        Picture(row.InstrumentImage, picture);
        // The pick shows the instrument too, where the cell carries a picture of its own for it.
        if (engine::Object* pick = row.InstrumentObject.Get())
            if (auto* image = pick->GetComponent<engine::ui::Image>()) image->sprite = picture;
    }
    // With the note cleared, the next tap on the formerly picked row picks it instead of emptying
    // the column.
    SelectectNote = TypeOfNote::None;
    IntrumentPreview = type;
    SetUpColumn();
}

void MusicColumn::ClearTutorial(const std::shared_ptr<engine::Sprite>& picture) {
    for (RowData& row : Rows) {
        Picture(row.InstrumentTutorialImage, picture);
        Show(row.InstrumentTutorialObject, false);
    }
    SelectectNoteTutorial = TypeOfNote::None;
}

// Gives null after a warning for an index outside the column, and the callers then change nothing.
// With 5 rows, 0 to 4 pass and 5 is refused.
MusicColumn::RowData* MusicColumn::Row(int index, const char* what) {
    if (index >= 0 && index < static_cast<int>(Rows.size())) return &Rows[static_cast<std::size_t>(index)];
    engine::Log::Warning(std::string("MusicColumn: ") + what + " of row " + std::to_string(index) +
                             " of a column of " + std::to_string(Rows.size()) + " rows ignored",
                         &GetObject());
    return nullptr;
}

void MusicColumn::SelectNote(int index) {
    if (!canChangeNotes) return;
    RowData* tapped = Row(index, "a tap");
    if (!tapped) return;
    // Hides the earlier pick and numbers the rows before selectedRow is copied from one of them,
    // so a tap on index 2 stores row number 3.
    SetUpColumn();
    // The comparison goes by note, not by row. A repeated note swaps in dummyRow, whose number is
    // EmptyIndex.
    if (SelectectNote == tapped->NoteType) {
        SelectectNote = TypeOfNote::None;
        selectedRow = dummyRow;
    } else {
        SelectectNote = tapped->NoteType;
        Show(tapped->InstrumentObject, true);
        selectedRow = *tapped;
    }
    // After emptying, the note is None, so that tap makes no sound.
    PlayNote(SelectectNote, IntrumentPreview);
}

void MusicColumn::SelectNoteTutorial(int index) {
    if (!canChangeNotes) return;
    RowData* shown = Row(index, "a demonstration");
    if (!shown) return;
    for (RowData& row : Rows)
        Show(row.InstrumentTutorialObject, false);
    if (SelectectNoteTutorial == shown->NoteType) {
        SelectectNoteTutorial = TypeOfNote::None;
    } else {
        SelectectNoteTutorial = shown->NoteType;
        Show(shown->InstrumentTutorialObject, true);
    }
    PlayNote(SelectectNoteTutorial, IntrumentPreview);
}

void MusicColumn::TintBackgrounds(engine::Color color) {
    for (RowData& row : Rows)
        if (engine::ui::Image* background = row.Backdround.Get()) background->color = color;
}

void MusicColumn::PlayNote(TypeOfNote note, Enums::TypeOfInstrument instrument) {
    HubWorld* hub = HubWorld::Current();
    AudioManagerController* sound = hub ? hub->GetAudioPoolController() : nullptr;
    // Without a hub or its sound service the note is dropped quietly, and picking still works.
    if (!sound) return;
    const int type = static_cast<int>(instrument);
    switch (note) {
    case TypeOfNote::A:
        sound->PlayA(type);
        break;
    case TypeOfNote::G:
        sound->PlayG(type);
        break;
    case TypeOfNote::E:
        sound->PlayE(type);
        break;
    case TypeOfNote::D:
        sound->PlayD(type);
        break;
    case TypeOfNote::C:
        sound->PlayC(type);
        break;
    case TypeOfNote::None:
        break;
    }
}
