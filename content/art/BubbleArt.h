#pragma once

namespace content::art {

class SpriteSheet;

// What villagers' bubbles show: the conversation and quick balloons (their tails at the pivot, at
// the bottom right, pointing down to the speaker's head), the quest balloons for one to three items
// (their tails under the first slot, the slots a world unit apart) with their check mark, the emotion
// pictures and the pictures that go with spoken lines.
void AddBubbleArt(SpriteSheet& sheet);

inline constexpr const char* EmotionPictures[] = {"Emotion.None", "Emotion.Happy", "Emotion.Sad",
                                                  "Emotion.Scared", "Emotion.Thanks"};

} // namespace content::art
