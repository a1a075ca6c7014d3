#pragma once
#include "engine/core/Ref.h"
#include <string>
#include <string_view>

class HoldableHero;

// One feature's hold on the hero under its own key. It remembers which hero it holds, so the release
// reaches him whichever path ends the sequence; releasing twice is harmless, and the hold is given back
// when its owner goes, so no path out can leave the key held. Moving a hold hands it on, key and all.
class KeyHold {
public:
    explicit KeyHold(std::string_view key = {}) : key(key) {}
    ~KeyHold() { Release(); }
    KeyHold(const KeyHold&) = delete;
    KeyHold& operator=(const KeyHold&) = delete;
    KeyHold(KeyHold&& other) noexcept;
    KeyHold& operator=(KeyHold&& other) noexcept;

    const std::string& Key() const { return key; }
    bool IsHeld() const;

    // Nothing without a hero. Holding another hero first lets the previous one go.
    void Hold(HoldableHero* hero);
    // Under another key: a hold under the old key is given back first.
    void Hold(HoldableHero* hero, std::string_view newKey);
    // The key the hero already carries, left by the feature that brought him here, becomes this hold's
    // to give back; nothing when he does not carry it.
    void TakeOver(HoldableHero* hero);
    // The key stays on the hero for the feature that takes over from here; this hold no longer gives
    // it back.
    void HandOver();
    void Release();

protected:
    // None once the hero is gone.
    HoldableHero* Held() const { return life ? hero : nullptr; }

private:
    std::string key;
    HoldableHero* hero = nullptr;
    engine::Ref<engine::Trackable> life; // the held hero's own liveness
};
