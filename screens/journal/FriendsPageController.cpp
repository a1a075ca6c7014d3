/*
 * Draws a friendship level as a row of hearts by emptying the row and then filling from the left;
 * level 3 of 5 hearts fills indexes 0 to 2.
 */
#include "screens/journal/FriendsPageController.h"
#include "engine/ui/Image.h"

void FriendsObjectJornal::SetHeartsToCero() {
    for (const engine::Ref<engine::ui::Image>& heart : Hearts)
        if (engine::ui::Image* image = heart.Get()) image->sprite = emptyHeartImage;
}

void FriendsObjectJornal::IncreaseFriendship(int amount) {
    SetHeartsToCero();
    for (std::size_t i = 0; i < Hearts.size() && static_cast<int>(i) < amount; ++i)
        if (engine::ui::Image* image = Hearts[i].Get()) image->sprite = fullHeartImage;
}
