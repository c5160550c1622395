// What moves in the wok, seen from above and so without gravity: a ring, two round bodies under the shovel's
// blade, and one for each piece of food. Callers speak in points of the world.
#pragma once

#include "engine/scene/Node.h"

#include <memory>

class b2Body;
class b2World;

namespace kovra {

class WokPhysics {
public:
    // A piece that gets further from the centre than this is put back there.
    static constexpr float reach = 200;

    WokPhysics(Vec2 centre, Vec2 handle);
    ~WokPhysics();

    // From now on the node lies where its body does.
    void addPiece(Node* piece);
    // The finger's last move gives the shovel its speed.
    void pushShovel(Vec2 step);
    void stopShovel() { pushShovel({0, 0}); }
    void placeShovel(Vec2 handle);
    bool isShovelInWok(Vec2 handle) const;
    void step(float dt);

private:
    struct Piece {
        Weak<Node> node;
        b2Body* body;
    };

    const Vec2 centre_;
    std::unique_ptr<b2World> world_;
    b2Body* tip_;
    b2Body* blade_;
    std::vector<Piece> pieces_;
};

} // namespace kovra
