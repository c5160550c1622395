/*
 * Runs a gravity-free Box2D world for the wok and carries its results back to the scene nodes.
 * Callers move the shovel by speed or by placing it outright, and a step then lets its two bodies
 * shove the food about. After the step, every piece's node takes over the position and angle of
 * its body. Positions go in and come out in world points and are divided by 32 for Box2D, so 320
 * points are 10 metres.
 */
#include "games/homes4to6/kung_pao/WokPhysics.h"

#include "core/physics/PhysicsLoader.h"

#include <box2d/box2d.h>

namespace kovra {

namespace {

constexpr float pointsPerMetre = 32;
constexpr int velocityIterations = 8;
constexpr int positionIterations = 1;
constexpr float speedPerStep = 70;

const Vec2 centreInRingFile(275, 570);
const Vec2 tipFromHandle(-50, -140);
const Vec2 bladeFromHandle(-40, -70);

b2Vec2 toB2vec(Vec2 point) {
    return {point.x / pointsPerMetre, point.y / pointsPerMetre};
}

Vec2 toVec2(b2Vec2 metres) {
    return Vec2(metres.x, metres.y) * pointsPerMetre;
}

// The definition and the shape can be locals, because Box2D copies both while it creates the body
// and the fixture. A radius of 20 points becomes 0.625 metres.
b2Body* addCircle(b2World& world, const b2BodyDef& definition, float radius, float density) {
    b2CircleShape circle;
    circle.m_radius = radius / pointsPerMetre;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = density;
    fixture.friction = 1;
    fixture.restitution = 1;
    b2Body* body = world.CreateBody(&definition);
    body->CreateFixture(&fixture);
    return body;
}

b2Body* addShovelPart(b2World& world, Vec2 position, float radius) {
    b2BodyDef definition;
    // A kinematic body follows the velocity it is given and is not pushed back by contacts, so
    // food cannot deflect the shovel.
    definition.type = b2_kinematicBody;
    definition.position = toB2vec(position);
    definition.linearDamping = 3;
    definition.fixedRotation = true;
    return addCircle(world, definition, radius, 500.3f);
}

} // namespace

// The shovel parts are built from world_, so world_ must stay declared before them in the class.
// Both start on the handle itself; placeShovel moves them apart to their offsets.
WokPhysics::WokPhysics(Vec2 centre, Vec2 handle)
    : centre_(centre), world_(std::make_unique<b2World>(b2Vec2(0, 0))),
      tip_(addShovelPart(*world_, handle, 15)), blade_(addShovelPart(*world_, handle, 25)) {
    b2BodyDef ground;
    // The ring's shapes are drawn around (275, 570) in their file, so the body is shifted by that
    // much to bring their middle onto centre.
    ground.position = toB2vec(centre - centreInRingFile);
    PhysicsLoader* shapes = PhysicsLoader::getInstance();
    shapes->reset();
    shapes->addShapesWithFile("game/03_minigame/p012/p012_guo_ring.plist");
    shapes->addFixturesToBody(world_->CreateBody(&ground), "guo", 1, 0xFFFF, 0);
}

WokPhysics::~WokPhysics() = default;

void WokPhysics::addPiece(Node* piece) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = toB2vec(piece->worldPosition());
    // Nodes count degrees and Box2D radians, turning the opposite way, hence the minus sign here
    // and again in step().
    definition.angle = -glm::radians(piece->rotation());
    definition.linearDamping = 21;
    definition.angularDamping = 21;
    pieces_.push_back({piece, addCircle(*world_, definition, 20, 900.9f)});
}

void WokPhysics::pushShovel(Vec2 step) {
    // A finger move of 4 points gives 280 points per second, or 8.75 metres per second. The speed
    // lasts until the next call, so a resting finger needs stopShovel().
    for (b2Body* part : {tip_, blade_}) part->SetLinearVelocity(toB2vec(step * speedPerStep));
}

void WokPhysics::placeShovel(Vec2 handle) {
    tip_->SetTransform(toB2vec(handle + tipFromHandle), 0);
    blade_->SetTransform(toB2vec(handle + bladeFromHandle), 0);
}

bool WokPhysics::isShovelInWok(Vec2 handle) const {
    // The tip decides, not the handle: with the handle at centre + (50, 140) the tip is exactly in
    // the middle.
    return distance(centre_, handle + tipFromHandle) < reach;
}

void WokPhysics::step(float dt) {
    world_->Step(dt, velocityIterations, positionIterations);
    for (const auto& [node, body] : pieces_) {
        // The pull back comes before the copying below, so the node is not drawn outside the
        // reach.
        if (distance(centre_, toVec2(body->GetPosition())) > reach) body->SetTransform(toB2vec(centre_), 0);
        // A piece whose node is gone or detached keeps its body in the world, where it can still
        // bump into others.
        if (!node || !node->parent()) continue;
        node->setPosition(node->parent()->toNode(toVec2(body->GetPosition())));
        node->setRotation(-glm::degrees(body->GetAngle()));
    }
}

} // namespace kovra
