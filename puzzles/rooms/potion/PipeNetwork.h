#pragma once
#include <vector>

// The pipe rule without the scene: which open ends touch, and whether a chain of touching pieces
// joins a network's first end to its last. Ends are named by their place in the network's list.
class PipeNetwork {
public:
    static constexpr int NoEnd = -1;
    // A chain that loops back on itself is given up after this many steps.
    static constexpr int MaxChainSteps = 200;

    struct End {
        float x = 0.0f, y = 0.0f;
    };

    // For every end, in list order, the first other end strictly closer than `connectedDistance`
    // in the plane, or NoEnd.
    static std::vector<int> Touching(const std::vector<End>& ends, float connectedDistance);

    // From `first`: its touching end, that end's sibling on the same piece, the sibling's touching end,
    // and so on until `last` is reached. `siblings` names each end's other end (NoEnd for none). Any
    // index outside the lists breaks the chain.
    static bool Joined(int first, int last, const std::vector<int>& touching,
                       const std::vector<int>& siblings);
};
