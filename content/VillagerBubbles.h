#pragma once

namespace engine {
class Object;
}
class ActiveQuestIndicador;
class DialogController;

namespace content {

// The bubbles over an older villager's head, drawn in the foreground and hidden until used: the
// bubble of its feelings with the picture it shows, and its speech bubble, whose `DialogController`
// stands on the villager. Both are made under `holder`.
ActiveQuestIndicador& AddFeelingsBubble(engine::Object& holder);
DialogController& AddSpeechBubble(engine::Object& villager, engine::Object& holder);

} // namespace content
