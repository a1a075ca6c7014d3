/*
 * On activation, disables the referenced image and sets it to fully transparent white.
 */
#include "screens/prompts/ButtonImageSelector.h"
#include "engine/ui/Image.h"

void ButtonImageSelector::OnActivate() {
    engine::ui::Image* image = imageToChange.Get();
    if (!image) return;
    image->SetEnabled(false);
    image->color = {1.0f, 1.0f, 1.0f, 0.0f};
}
