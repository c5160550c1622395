/*
 * Greys nodes by swapping their shader, throws a node off along a curve, stores number lists and
 * draws random numbers without repeats.
 */
#include "core/scene/PUtils.h"

#include "core/app/Common.h"
#include "engine/actions/Actions.h"
#include "engine/files/UserDefaults.h"
#include "framework/nodes/HXSprite.h"
#include "framework/utils/HXUtils.h"

#include <fmt/format.h>
#include <numeric>

namespace kovra {

namespace {

void setShader(Node* node, Shader* shader) {
    if (Drawable* drawable = Drawable::of(node)) drawable->setShader(shader);
}

} // namespace

void PUtils::changeNodeToGray(Node* node) {
    if (node->children().empty()) setShader(node, Shader::gray());
    for (Node* child : node->children()) {
        if (dynamic_cast<HXSprite*>(child)) setShader(child, Shader::gray());
    }
}

void PUtils::restoreNodeFromGray(Node* node) {
    for (Node* child : node->children()) setShader(child, nullptr);
}

void PUtils::moveNodeWithBezier(Node* node) {
    const Size area = Common::visibleArea().size();
    const Vec2 from = node->position();
    // In a visible area of 800 by 600, a node at (400, 300) gets the points (200, 350), (0, 0) and
    // (0, -600). The last is the same wherever the node starts.
    node->runAction(
        bezierTo(1, from + Vec2(-area.width / 4, 50), {from.x - area.width / 2, 0}, {0, -area.height}));
}

void PUtils::setDataByKey(const std::string& key, const std::vector<int>& numbers) {
    UserDefaults::instance().setString(key, fmt::format("{}", fmt::join(numbers, ",")));
    UserDefaults::instance().flush();
}

std::vector<int> PUtils::permutation(int count, int n) {
    HXUtils::randomize();
    // A negative count gives an empty pool, and so an empty result.
    std::vector<int> pool(std::max(count, 0));
    std::iota(pool.begin(), pool.end(), 0);
    std::vector<int> drawn;
    while (!pool.empty() && std::ssize(drawn) < n) {
        int& pick = pool[HXUtils::randomInt(static_cast<int>(pool.size()))];
        // The last number fills the gap, so none is drawn twice: taking index 1 from 0, 1, 2, 3
        // draws 1 and leaves 0, 3, 2.
        drawn.push_back(std::exchange(pick, pool.back()));
        pool.pop_back();
    }
    return drawn;
}

} // namespace kovra
