/*
 * Reads a property list of paths into points and curves. Each point text is consumed from the
 * front, one position at a time, and the curves then refer to the points by index.
 */
#include "framework/utils/BezierPlist.h"

#include "engine/base/Log.h"
#include "engine/files/PropertyList.h"
#include "framework/utils/HXUtils.h"

namespace kovra {
namespace {

// A position without a comma, or one that is absent, is (0, 0).
Vec2 takePosition(std::string& text, size_t end) {
    Vec2 position(0, 0);
    HXUtils::parsePositionString(text.substr(0, end), position.x, position.y);
    // Adding 1 to npos would wrap to 0 and erase nothing, so the last position would be read
    // again.
    text.erase(0, end == text.npos ? end : end + 1);
    return position;
}

BezierPoint parsePoint(std::string text) {
    // Braces evaluate from left to right, which the shrinking text relies on: "{1,2}|{3,4}|{5,6}"
    // gives point (1,2), incoming (3,4) and outgoing (5,6).
    return {takePosition(text, text.find('|')), takePosition(text, text.find('|')),
            takePosition(text, text.npos)};
}

} // namespace

BezierPlist BezierPlist::load(const std::string& file) {
    const Value list = loadPropertyList(file);
    if (list["points"].type() != Value::Type::List || list["curves"].type() != Value::Type::List) {
        if (!list.isNull()) reportMissing("path", file, "has no points or no curves");
        return {};
    }

    BezierPlist paths;
    for (const Value& point : list["points"].asList()) paths.points.push_back(parsePoint(point.asString()));
    for (const Value& curve : list["curves"].asList()) {
        std::vector<int>& indexes = paths.curves.emplace_back();
        HXUtils::parseIntString(curve.asString(), indexes);
        // Needs all points loaded first. A curve left without indexes keeps its place in the list.
        std::erase_if(indexes, [&](int index) { return index < 0 || index >= std::ssize(paths.points); });
    }
    return paths;
}

} // namespace kovra
