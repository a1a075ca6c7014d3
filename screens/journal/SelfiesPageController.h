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

// One slot of the selfies tab: the framed picture, hidden while the selfie is locked.
struct SelfieJournalObject {
    engine::Ref<engine::Object> slot;
    engine::Ref<engine::ui::Image> selfieImage;
    engine::Ref<engine::Object> selfieObject;
};

class SelfiesPageController final : public engine::Component {
public:
    std::vector<SelfieJournalObject> elements;
};
