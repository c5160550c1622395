/*
 * Turns property-list entries into fixture definitions, kept by body name, and puts them on bodies
 * on request. addShapesWithFile sets the ratio and walks the bodies, and readFixtureGroup stores
 * one fixture for each usable shape. The readers at the top convert to metres and refuse what the
 * library could not take. Loading has to come before adding, as the add calls look only at what is
 * stored.
 */
#include "core/physics/PhysicsLoader.h"

#include "engine/base/Log.h"
#include "engine/files/PropertyList.h"
#include "framework/utils/HXUtils.h"

#include <box2d/box2d.h>

#include <cmath>

namespace kovra {

namespace {

// "{x, y}"
Vec2 readPoint(const Value& value) {
    std::string text = value.asString();
    std::erase(text, ' ');
    Vec2 point(0, 0);
    HXUtils::parsePositionString(text, point.x, point.y);
    return point;
}

b2Vec2 readMetres(const Value& value, float ratio) {
    const Vec2 point = readPoint(value) / ratio;
    return {point.x, point.y};
}

// In metres. Nothing drawn for a screen comes near it, and farther out the library's sums of products
// overflow, which leaves the world crawling on invalid numbers.
constexpr float farthest = 1e4f;

bool isWithinReach(const b2Vec2& point) {
    return point.IsValid() && std::abs(point.x) <= farthest && std::abs(point.y) <= farthest;
}

// A concave outline becomes its hull, so any three corners that span an area will do.
bool isUsablePolygon(const std::vector<b2Vec2>& corners) {
    // Checked first, as the library takes no more corners than this and the loops below grow with
    // the cube of the count. An empty list passes here and fails at the end for want of area.
    if (corners.size() > b2_maxPolygonVertices) return false;
    bool hasArea = false;
    for (const b2Vec2& a : corners) {
        if (!isWithinReach(a)) return false;
        for (const b2Vec2& b : corners) {
            const float side = b2Distance(a, b);
            // Compares addresses so that a corner is not measured against itself. A point listed
            // twice still gives a distance of 0 and rules the polygon out.
            if (&a != &b && side < b2_linearSlop) return false;
            // The cross product is the side's length times the height of c above it, so c has to
            // stand more than one slop to the left. For (0, 0), (1, 0) and (0.5, 0.5) that height
            // is 0.5. Corners are tried in every order, so either winding passes.
            for (const b2Vec2& c : corners) hasArea = hasArea || b2Cross(b - a, c - a) > side * b2_linearSlop;
        }
    }
    return hasArea;
}

// Both give null for a shape that cannot be used.
std::unique_ptr<b2Shape> readPolygon(const Value& points, float ratio) {
    std::vector<b2Vec2> corners;
    for (const Value& point : points.asList()) corners.push_back(readMetres(point, ratio));
    if (!isUsablePolygon(corners)) return nullptr;
    auto polygon = std::make_unique<b2PolygonShape>();
    polygon->Set(corners.data(), static_cast<int32>(corners.size()));
    return polygon;
}

std::unique_ptr<b2Shape> readCircle(const Value& settings, float ratio) {
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_radius = settings["radius"].asFloat() / ratio;
    circle->m_p = readMetres(settings["position"], ratio);
    // Written as a negated range so that a NaN radius, which fails both comparisons, is refused
    // too. A radius of 0 passes.
    if (!(circle->m_radius >= 0 && circle->m_radius <= farthest) || !isWithinReach(circle->m_p))
        return nullptr;
    return circle;
}

} // namespace

PhysicsLoader* PhysicsLoader::getInstance() {
    static PhysicsLoader instance;
    return &instance;
}

void PhysicsLoader::addShapesWithFile(const std::string& file) {
    const Value list = loadPropertyList(file);
    const float ratio = list["metadata"]["ptm_ratio"].asFloat();
    if (!(ratio > 0) || list["bodies"].type() != Value::Type::Map) {
        if (!list.isNull()) reportMissing("shapes", file, "has no bodies or no ratio above 0");
        return;
    }
    // Has to be set before the loop, because readFixtureGroup divides by it. At 32, a corner at
    // {64, 32} lies at 2 and 1 metres. Bodies from earlier files keep the metres worked out with
    // their own ratio.
    ptmRatio_ = ratio;
    for (const auto& [name, settings] : list["bodies"].asMap()) {
        Body body{readPoint(settings["anchorpoint"]), {}};
        for (const Value& group : settings["fixtures"].asList()) readFixtureGroup(group, name, body);
        bodies_[name] = std::move(body);
    }
}

void PhysicsLoader::readFixtureGroup(const Value& group, const std::string& name, Body& body) const {
    b2FixtureDef definition;
    definition.filter.categoryBits = static_cast<uint16>(group["filter_categoryBits"].asInt());
    definition.filter.maskBits = static_cast<uint16>(group["filter_maskBits"].asInt());
    definition.filter.groupIndex = static_cast<int16>(group["filter_groupIndex"].asInt());
    definition.friction = group["friction"].asFloat();
    definition.density = group["density"].asFloat();
    definition.restitution = group["restitution"].asFloat();
    definition.isSensor = group["isSensor"].asBool();

    // The shapes of a group share this one definition. push_back copies it while it points at the
    // current shape, and that pointer stays good when the vector grows, because only the
    // unique_ptr moves and not the shape.
    const auto add = [&](std::unique_ptr<b2Shape> shape) {
        if (!shape) return logError("the body \"{}\" has a shape that cannot be used", name);
        definition.shape = shape.get();
        body.fixtures.push_back({definition, std::move(shape), group["userdataCbValue"].asInt()});
    };
    const std::string type = group["fixture_type"].asString();
    if (type == "POLYGON") {
        for (const Value& points : group["polygons"].asList()) add(readPolygon(points, ptmRatio_));
    } else if (type == "CIRCLE") {
        add(readCircle(group["circle"], ptmRatio_));
    }
}

void PhysicsLoader::addFixturesToBody(b2Body* body, const std::string& name, uint16 category, uint16 mask,
                                      int16 group) {
    if (const auto found = bodies_.find(name); found != bodies_.end()) {
        for (Fixture& fixture : found->second.fixtures) {
            b2Filter& filter = fixture.definition.filter;
            filter.categoryBits = category;
            filter.maskBits = mask;
            filter.groupIndex = group;
        }
    }
    addFixturesToBodyWithFilter(body, name);
}

void PhysicsLoader::addFixturesToBodyWithFilter(b2Body* body, const std::string& name) const {
    const auto found = bodies_.find(name);
    if (found == bodies_.end()) return logError("no shapes have been loaded for the body \"{}\"", name);
    // The library clones the shape and copies the settings, so a later reset or reload leaves this
    // body alone. This must not run during a world step, when the library forbids new fixtures.
    for (const Fixture& fixture : found->second.fixtures) body->CreateFixture(&fixture.definition);
}

Vec2 PhysicsLoader::getAnchorPointForShape(const std::string& name) const {
    const auto found = bodies_.find(name);
    return found == bodies_.end() ? Vec2(0, 0) : found->second.anchor;
}

} // namespace kovra
