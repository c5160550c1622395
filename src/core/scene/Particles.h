// Particle effects that tidy up after themselves.
#pragma once

#include "engine/scene/ParticleSystem.h"

namespace kovra {

inline constexpr int defaultParticleTag = 10000;

// The position is in the parent's space. A finite system leaves when it has finished. Null when the file is
// missing.
ParticleSystem* playParticle(const std::string& file, Node* parent, Vec2 position, int z,
                             int tag = Node::noTag);

} // namespace kovra
