// Small helpers of the scenes, and a stopwatch of processor time.
#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace kovra {

class Node;

class PUtils {
public:
    // A node without children turns grey itself; of any other, the framework sprites among its children.
    static void changeNodeToGray(Node* node);
    // Restores the children only.
    static void restoreNodeFromGray(Node* node);

    // Throws the node out of the picture, to the lower left.
    static void moveNodeWithBezier(Node* node);
    // Stores the numbers joined by commas.
    static void setDataByKey(const std::string& key, const std::vector<int>& numbers);
    // `n` different numbers below `count`, or all of them, in the order of drawing.
    static std::vector<int> permutation(int count, int n);
};

class PCTimer {
public:
    void Restart() { start_ = std::clock(); }
    double Elapsed() const { return static_cast<double>(std::clock() - start_) / CLOCKS_PER_SEC; }

private:
    std::clock_t start_ = std::clock();
};

} // namespace kovra
