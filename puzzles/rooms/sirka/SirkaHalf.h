#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// One half of the Sirka room without the scene: the deal that puts every colour on exactly two
// torches, and the pair test of the torches lit by the half's buttons.
class SirkaHalf {
public:
    enum class Colour : std::int32_t { Blue, Red, Yellow, Orange, Green, Purpple };

    struct Entry {
        int index = 0; // the button's index in its half
        Colour colour = Colour::Blue;
        bool on = false;
    };

    enum class Press {
        Ignored,  // no unlit torch of that button in the deal, or a wrong pair still going out
        Lit,      // the first of a pair
        Mismatch, // two colours: both go out once the reset runs
        Matched,  // one colour: both stay lit and their buttons are done
        Completed // matched, and every torch of the half burns
    };
    struct Result {
        Press press = Press::Ignored;
        std::vector<int> pair; // the two button indexes of a matched or wrong pair
    };

    // Deals `buttons` pairs: for each colour in order, twice, one of those left is drawn with
    // `pick(count)` (0 up to but excluding count) and given the colour. Pairs beyond twice the
    // colours are in no list.
    void Deal(int buttons, const std::vector<Colour>& colours, const std::function<int(int)>& pick);

    Result Light(int index);
    // The wrong pair goes out: the button indexes whose torches are put out.
    std::vector<int> Reset();

    bool ResetPending() const { return resetPending; }
    bool Complete() const;
    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
    std::optional<std::size_t> first;
    std::optional<std::size_t> second;
    bool resetPending = false;
};
