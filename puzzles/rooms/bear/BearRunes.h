#pragma once
#include <cstddef>
#include <functional>
#include <vector>

// The bear room's rules, free of the scene: the rune combination drawn for each visit, the third
// clue both lit eyes reveal, the section whose camera is on and the floor colourings.
class BearRunes {
public:
    static constexpr int RuneCount = 4;

    // One rune per position, each drawn by `drawRune` (uniform in 0..RuneCount-1) and drawn again
    // until it differs from the rune before it.
    static std::vector<int> DrawCombination(std::size_t length, const std::function<int()>& drawRune);

    // True once, on the first turn-on that finds both eyes lit.
    bool TakeThirdClue(bool leftEyeOn, bool rightEyeOn);
    bool ThirdClueShown() const { return thirdClueShown; }

    // False when the section is the current one already; section 0 is current before any entry.
    bool EnterSection(int section);
    int CurrentSection() const { return currentSection; }

    enum class Floor { Start, Red, Green };
    struct FloorLook {
        bool red, green, redBarriers, greenBarriers, startBarriers;
        bool operator==(const FloorLook&) const = default;
    };
    // What a colouring shows; the start floor's barriers never come back.
    static FloorLook Look(Floor floor);

private:
    bool thirdClueShown = false;
    int currentSection = 0;
};
