// Reads the shapes of rigid bodies from a property list and makes fixtures of them. The physics library
// aborts on a shape that it cannot use, and bogs down on one that reaches absurdly far, so such shapes are
// logged and left out here.
#pragma once

#include "engine/math/Geometry.h"

#include <box2d/b2_fixture.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kovra {

class Value;

class PhysicsLoader {
public:
    static PhysicsLoader* getInstance();

    // A body replaces one of the same name. A file without bodies or a positive ratio changes nothing.
    void addShapesWithFile(const std::string& file);
    void reset() { bodies_.clear(); }

    // An unknown name adds nothing. The first replaces the file's filters for good.
    void addFixturesToBody(b2Body* body, const std::string& name, uint16 category, uint16 mask, int16 group);
    void addFixturesToBodyWithFilter(b2Body* body, const std::string& name) const;
    // As the file has it; it is not applied to the shapes.
    Vec2 getAnchorPointForShape(const std::string& name) const;
    // Points to a metre in the last file read.
    float getPtmRatio() const { return ptmRatio_; }

private:
    struct Fixture {
        b2FixtureDef definition;
        std::unique_ptr<b2Shape> shape;
        int callbackValue;
    };

    struct Body {
        Vec2 anchor;
        std::vector<Fixture> fixtures;
    };

    void readFixtureGroup(const Value& group, const std::string& name, Body& body) const;

    std::map<std::string, Body> bodies_;
    float ptmRatio_ = 0;
};

} // namespace kovra
