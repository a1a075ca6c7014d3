#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <vector>

namespace engine {
class Object;
namespace ui {
class Image;
}
} // namespace engine

// One note column of a song's row: a mark per row, top row first.
struct FillMusicJornal {
    std::vector<engine::Ref<engine::Object>> fills;

    void SetEmptyColumn();
    // Only the mark of `row` (from 1); none for a row outside the column.
    void SetFillInCollum(int row);
};

// One song of the music tab: its picture and its note pattern.
struct JornalMusicObject {
    engine::Ref<engine::Object> slot;
    engine::Ref<engine::ui::Image> songImgeContainer;
    std::vector<FillMusicJornal> Fills;

    void ClearElemnts();
};

class MusicPageController final : public engine::Component {
public:
    std::vector<JornalMusicObject> Elements;
};
