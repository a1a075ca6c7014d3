/*
 * Draws a song's note pattern by switching marks on and off, at most one lit per column.
 */
#include "screens/journal/MusicPageController.h"
#include "engine/core/Object.h"

void FillMusicJornal::SetEmptyColumn() {
    for (const engine::Ref<engine::Object>& fill : fills)
        if (engine::Object* mark = fill.Get()) mark->SetActive(false);
}

void FillMusicJornal::SetFillInCollum(int row) {
    SetEmptyColumn();
    // Rows count from 1, so row 2 lights fills[1], while row 0 leaves the column empty.
    if (row < 1 || row > static_cast<int>(fills.size())) return;
    if (engine::Object* mark = fills[static_cast<std::size_t>(row - 1)].Get()) mark->SetActive(true);
}

void JornalMusicObject::ClearElemnts() {
    for (FillMusicJornal& column : Fills)
        column.SetEmptyColumn();
}
