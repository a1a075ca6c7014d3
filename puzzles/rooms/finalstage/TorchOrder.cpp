/*
 * Keeps one try at the secret order: Restart picks the order and forgets the lit bowls, ClueTorch
 * names its first bowl, and Add judges each bowl as it is lit. Restart has to succeed before a
 * bowl can be right.
 */
#include "puzzles/rooms/finalstage/TorchOrder.h"
#include "engine/core/Log.h"
#include <cstddef>
#include <string>

bool TorchOrder::Restart(int index) {
    torchesCurrentOrder.clear();
    if (index < 0 || static_cast<std::size_t>(index) >= orders.size()) {
        engine::Log::Error("Torch order room: no order " + std::to_string(index) + " among " +
                           std::to_string(orders.size()));
        // With -1 set, ClueTorch gives no bowl and Test fails, so no old order stays in play.
        currentCombination = -1;
        return false;
    }
    currentCombination = index;
    // A short order is still drawn but cannot be solved: with three bowls named, the fourth one
    // lit is wrong.
    if (orders[static_cast<std::size_t>(index)].size() < static_cast<std::size_t>(TorchesToLight))
        engine::Log::Error("Torch order room: order " + std::to_string(index) + " names fewer than " +
                           std::to_string(TorchesToLight) + " bowls");
    return true;
}

int TorchOrder::ClueTorch() const {
    if (currentCombination < 0) return -1;
    const std::vector<int>& order = orders[static_cast<std::size_t>(currentCombination)];
    if (order.empty()) return -1;
    const int torch = order.front();
    if (torch < 1 || torch > torchCount) {
        engine::Log::Error("Torch order room: no bowl numbered " + std::to_string(torch));
        return -1;
    }
    return torch - 1;
}

// For the order 3, 1, 4, 2, lighting 3 then 1 is right, and 2 next is wrong. The wrong bowl stays
// in the list, so later ones fail too until Restart. Once solved, any bowl is right.
TorchOrder::Verdict TorchOrder::Add(int torch) {
    torchesCurrentOrder.push_back(torch);
    if (alreadyDone) return Verdict::Right;
    if (!Test()) return Verdict::Wrong;
    if (torchesCurrentOrder.size() != static_cast<std::size_t>(TorchesToLight)) return Verdict::Right;
    alreadyDone = true;
    return Verdict::Solved;
}

bool TorchOrder::Test() const {
    if (currentCombination < 0) return false;
    const std::vector<int>& order = orders[static_cast<std::size_t>(currentCombination)];
    // A lit bowl past the end of a short order is wrong: nothing is read beyond it.
    if (torchesCurrentOrder.size() > order.size()) return false;
    for (std::size_t i = 0; i < torchesCurrentOrder.size(); ++i)
        if (torchesCurrentOrder[i] != order[i]) return false;
    return true;
}
