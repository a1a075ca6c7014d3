#pragma once

#include <string>

namespace engine {
class Object;
class SpriteRenderer;
struct Vector2;
} // namespace engine
class ActiveQuestIndicador;
class DialogController;
class NPC_DialogsSystem;

namespace content {

// The bubbles over an older villager's head, drawn in the foreground and hidden until used: the
// bubble of its feelings with the picture it shows, and its speech bubble, whose `DialogController`
// stands on the villager. Both are made under `holder`.
ActiveQuestIndicador& AddFeelingsBubble(engine::Object& holder);
DialogController& AddSpeechBubble(engine::Object& villager, engine::Object& holder);
// The feelings bubble on a child "Bubbles" of the villager, with the icons of timed emotions and a
// counter villager's marks.
ActiveQuestIndicador& AddEmotionsBubble(engine::Object& villager);

// A newer villager's bubbles: one part of them, a hidden foreground picture under `parent`; and the
// holder `height` above the villager with the talk and quick bubbles and their pictures, wired to
// its dialog system. Gives the holder, for the bubbles a villager adds of its own.
engine::SpriteRenderer& AddBubblePart(engine::Object& parent, const std::string& name, const char* art,
                                      engine::Vector2 at, int order);
engine::Object& AddTalkBubbles(engine::Object& villager, NPC_DialogsSystem& dialog, float height);

} // namespace content
