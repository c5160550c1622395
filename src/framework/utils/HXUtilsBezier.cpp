/*
 * Turns the curves of a Bezier file into chains of timed moves or into lists of sampled points.
 * The loader gives one pool of points and, for each curve, indices into it. One reader builds
 * actions straight from the indices; the other has the points copied out curve by curve and then
 * samples each stretch between neighbours. Every result keeps one list per curve, in file order,
 * even where a curve yields nothing.
 */
#include "engine/actions/Actions.h"
#include "framework/utils/BezierPlist.h"
#include "framework/utils/HXUtils.h"

namespace kovra {

std::vector<std::vector<Action*>> HXUtils::readBezierActionPlist(const std::string& file,
                                                                 float segmentDuration, bool closed) {
    const auto [points, curves] = BezierPlist::load(file);
    std::vector<std::vector<Action*>> lists;
    for (std::vector<int> curve : curves) {
        std::vector<Action*>& actions = lists.emplace_back();
        if (curve.empty()) continue;
        // The last index is overwritten, not followed by another: 0, 1, 2, 3 becomes 0, 1, 2, 0,
        // which is still three moves. The loop takes its curve by value so that this can be done.
        if (closed && curve.size() > 1) curve.back() = 0;
        actions.push_back(placeAt(points[curve.front()].point));
        for (size_t i = 1; i < curve.size(); ++i) {
            // The first handle is that of the neighbour in the file, wherever the curve comes from.
            const BezierPoint& before = curve[i] == 0 ? points.back() : points[curve[i] - 1];
            const BezierPoint& goal = points[curve[i]];
            actions.push_back(bezierTo(segmentDuration, before.outgoing, goal.incoming, goal.point));
        }
    }
    return lists;
}

std::vector<std::vector<BezierPoint>> HXUtils::preReadBezierPlist(const std::string& file) {
    const auto [points, curves] = BezierPlist::load(file);
    std::vector<std::vector<BezierPoint>> lists;
    for (const std::vector<int>& curve : curves) {
        std::vector<BezierPoint>& list = lists.emplace_back();
        for (const int index : curve) list.push_back(points[index]);
    }
    return lists;
}

std::vector<std::vector<Vec2>> HXUtils::readBezierPonitsFromPlist(const std::string& file, int spacing,
                                                                  int lengthSamples) {
    std::vector<std::vector<Vec2>> lists;
    for (const std::vector<BezierPoint>& curve : preReadBezierPlist(file)) {
        std::vector<Vec2>& samples = lists.emplace_back();
        for (size_t i = 1; i < curve.size(); ++i)
            getPointVector(samples, curve[i - 1].point, curve[i - 1].outgoing, curve[i].incoming,
                           curve[i].point, spacing, lengthSamples);
        // getPointVector stops short of its end point, since the next stretch starts there, so the
        // curve's very last point has to be added here.
        if (curve.size() > 1) samples.push_back(curve.back().point);
    }
    return lists;
}

void HXUtils::getPointVector(std::vector<Vec2>& out, Vec2 q0, Vec2 q1, Vec2 q2, Vec2 q3, int spacing,
                             int lengthSamples) {
    const auto at = [&](int step, int steps) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        const float rest = 1 - t;
        return rest * rest * rest * q0 + 3 * rest * rest * t * q1 + 3 * rest * t * t * q2 + t * t * t * q3;
    };

    // The estimate leaves the last piece out.
    const int pieces = std::max(lengthSamples, 2);
    float length = 0;
    for (int i = 1; i < pieces; ++i) length += glm::distance(at(i - 1, pieces), at(i, pieces));

    // No drawn path comes near this; a damaged one would exhaust the memory.
    constexpr float mostPoints = 1e6f;
    const float wanted = length / static_cast<float>(std::max(spacing, 1));
    // A length of 95 with a spacing of 10 gives 9.5, so 9 points at t = 0, 1/9 and on to 8/9, even
    // in t but not in distance. A stretch shorter than the spacing adds nothing, and a NaN length
    // fails the comparison and gives 0 too.
    const int count = wanted < mostPoints ? static_cast<int>(wanted) : 0;
    for (int i = 0; i < count; ++i) out.push_back(at(i, count));
}

} // namespace kovra
