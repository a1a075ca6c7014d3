/*
 * Builds the sprite tracks for a character's clip, one per view, with animator conditions that
 * tell the views apart and keys whose sprites are found by frame name.
 */
#include "content/kit/CharacterViews.h"
#include "content/art/ArtLibrary.h"
#include "content/art/CharacterArt.h"
#include "content/art/CharacterSheets.h"
#include "engine/animation/AnimatorController.h"
#include "player/movement/FacingParameter.h"
#include <utility>

namespace content {

std::vector<engine::SpriteTrack> CharacterViews(const std::string& who, const std::string& clip,
                                                const std::vector<int>& order,
                                                const std::vector<float>& times) {
    using Mode = engine::AnimatorConditionMode;
    // Down carries no condition and stands last, as the fallback for a facing that is neither Side
    // nor Up.
    const std::pair<art::Facing, std::vector<engine::AnimatorCondition>> views[] = {
        {art::Facing::Side,
         {{FacingParameter::Parameter, Mode::Equals, static_cast<float>(FacingParameter::Side)}}},
        {art::Facing::Up,
         {{FacingParameter::Parameter, Mode::Equals, static_cast<float>(FacingParameter::Up)}}},
        {art::Facing::Down, {}},
    };
    std::vector<engine::SpriteTrack> tracks;
    for (const auto& [facing, conditions] : views) {
        engine::SpriteTrack track;
        track.conditions = conditions;
        for (size_t i = 0; i < order.size(); ++i) {
            // `times` may be shorter than `order`; frames past its end are spaced evenly. With
            // four frames these fall at 0, 0.25, 0.5 and 0.75, which leaves the last one a quarter
            // of the cycle too.
            const float at =
                i < times.size() ? times[i] : static_cast<float>(i) / static_cast<float>(order.size());
            track.keys.push_back({at, art::Art(art::FrameName(who, clip, facing, order[i]))});
        }
        tracks.push_back(std::move(track));
    }
    return tracks;
}

// A count of zero or less gives an empty order, and so tracks without keys.
std::vector<int> FrameOrder(int count) {
    std::vector<int> order;
    for (int i = 0; i < count; ++i)
        order.push_back(i);
    return order;
}

} // namespace content
