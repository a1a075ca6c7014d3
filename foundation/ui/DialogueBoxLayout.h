#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}
namespace engine::ui {
class RectTransform;
class Text;
} // namespace engine::ui

namespace content {

// Lays the hub's dialogue box out for the line it shows: a line without a face lets its text take
// the portrait's place, and a speaker without a name shows no name plate.
class DialogueBoxLayout final : public engine::Component {
public:
    engine::Ref<engine::Object> portrait;
    engine::Ref<engine::ui::RectTransform> line; // the text's rectangle, stretched in the box
    engine::Ref<engine::Object> namePlate;
    engine::Ref<engine::ui::Text> name;
    float lineLeftBesidePortrait = 300.0f; // canvas units from the box's left edge
    float lineLeftAlone = 64.0f;

protected:
    void OnLateFrame() override;
};

} // namespace content
