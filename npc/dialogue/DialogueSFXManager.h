#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

// The voice blips of the dialogue box: every 2 or 3 typed characters one blip of the speaker's
// voice; blips never overlap, a blip due while another sounds waits its turn.
class DialogueSFXManager final : public engine::Component {
public:
    struct Voice {
        std::string npc;
        std::shared_ptr<engine::AudioClip> blip;
    };

    std::vector<Voice> voices;                       // per speaker key, set by the content
    std::shared_ptr<engine::AudioClip> genericVoice; // speakers without a voice of their own
    engine::Ref<engine::AudioSource> source;         // the source on this object when unset
    bool blipsEnabled = true;

    int QueuedBlips() const { return queued; }
    const engine::AudioClip* CurrentVoice() const { return voice.get(); }

    void InitializeNpc(std::string_view npc);
    void DoSound(char32_t character);
    void Stop();

protected:
    void OnActivate() override;
    void OnFrame() override;

private:
    static bool IsSilent(char32_t character);
    engine::AudioSource* Source() const;
    void PickNextBlip();
    void PlayBlip();

    std::shared_ptr<engine::AudioClip> voice;
    int counted = 0;
    int nextBlipAt = 2; // 2 or 3, drawn again after every blip
    int queued = 0;
};
