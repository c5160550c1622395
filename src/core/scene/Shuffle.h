// Random orders, drawn from the game's own generator so that a fixed seed repeats them.
#pragma once

#include "framework/layout/HXLayerJson.h"
#include "framework/utils/HXUtils.h"

namespace kovra {

template <class T>
void shuffle(std::vector<T>& list) {
    for (int i = 1; i < std::ssize(list); ++i) std::swap(list[i], list[HXUtils::randomInt(i + 1)]);
}

// The layout's nodes name + 001 and on; null for one that it lacks.
inline std::vector<Weak<Node>> shuffledNodes(const HXLayerJson* layout, const std::string& name, int count) {
    std::vector<Weak<Node>> nodes;
    for (int number = 1; number <= count; ++number)
        nodes.emplace_back(layout->getSubNode(HXUtils::stringAddInt(name, number, 3)));
    shuffle(nodes);
    return nodes;
}

} // namespace kovra
