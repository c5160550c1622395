/*
 * Starts a particle effect and tags it, with the default tag standing in for noTag; without a
 * parent nothing plays and the result is null.
 */
#include "core/scene/Particles.h"

#include "framework/utils/HXUtils.h"

namespace kovra {

ParticleSystem* playParticle(const std::string& file, Node* parent, Vec2 position, int z, int tag) {
    ParticleSystem* particles =
        parent ? HXUtils::playParticle(file, parent, z, true, false, position) : nullptr;
    if (particles) particles->setTag(tag == Node::noTag ? defaultParticleTag : tag);
    return particles;
}

} // namespace kovra
