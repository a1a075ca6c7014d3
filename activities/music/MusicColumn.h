#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/core/Enums.h"
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Sprite;
}
namespace engine::ui {
class Image;
}

// One column of the song composer: a cell per note, of which the player picks one (or none). The
// composer reads the picked row's number, so the rows' order is the song's notation.
class MusicColumn final : public engine::Component {
public:
    enum class TypeOfNote : std::int32_t { A, G, E, D, C, None };

    struct RowData {
        TypeOfNote NoteType = TypeOfNote::None;
        engine::Ref<engine::ui::Image> Backdround;
        engine::Ref<engine::ui::Image> InstrumentImage;
        engine::Ref<engine::Object> InstrumentObject;
        engine::Ref<engine::ui::Image> InstrumentTutorialImage;
        engine::Ref<engine::Object> InstrumentTutorialObject;
        int index = 0; // the row's number from 1; 0 untouched, EmptyIndex emptied
    };

    // The row number of a column the player emptied; it adds nothing to a combination.
    static constexpr int EmptyIndex = 99999;
    static RowData EmptyRow() {
        RowData empty;
        empty.index = EmptyIndex;
        return empty;
    }

    std::vector<RowData> Rows;
    RowData selectedRow = EmptyRow();
    TypeOfNote SelectectNote = TypeOfNote::None;
    TypeOfNote SelectectNoteTutorial = TypeOfNote::None;
    bool canChangeNotes = true;
    Enums::TypeOfInstrument IntrumentPreview = Enums::TypeOfInstrument::Ukelele;
    RowData dummyRow = EmptyRow(); // the emptied cell: no note, no pictures

    // The player's tap on a row (from 0): picks its note, or empties the column when it already holds it.
    void SelectNote(int index);
    // The same on the demonstration layer of the song tutorial.
    void SelectNoteTutorial(int index);
    // Hides every pick and numbers the rows from 1.
    void SetUpColumn();
    // A new opening: the instrument's picture in every cell and no note picked on the normal layer.
    void SetUpInstrument(Enums::TypeOfInstrument type, const std::shared_ptr<engine::Sprite>& picture);
    // Clears the demonstration layer and shows the instrument's picture on it.
    void ClearTutorial(const std::shared_ptr<engine::Sprite>& picture);
    void TintBackgrounds(engine::Color color);

    // A note on an instrument through the hub's sound service; None plays nothing.
    static void PlayNote(TypeOfNote note, Enums::TypeOfInstrument instrument);

protected:
    void OnCreate() override;

private:
    RowData* Row(int index, const char* what);
};
