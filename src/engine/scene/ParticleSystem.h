// Emits, moves and draws particles as a property list describes them (see ParticleSettings.h).
// Particles stay where they were born in the world when the system moves on.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSettings.h"

namespace kovra {

class ParticleSystem : public Node, public Drawable {
public:
    // Null when the file or its picture is missing or damaged.
    static ParticleSystem* create(const std::string& file);
    // The picture that the file names; empty when the file is missing or damaged.
    static std::string pictureOf(const std::string& file);
    // Decodes the pictures of the files in the background and keeps them from then on, so that no system
    // decodes its picture as it first plays, and keeps what the files say, so that no system reads its file.
    // Only a few small pictures are kept in this way (see the .cpp); any other is left to the cache like a
    // sprite's.
    static void keepPictures(const std::vector<std::string>& files);

    // Once it has stopped emitting and its last particle has died, it leaves its parent.
    void setRemovesWhenFinished(bool removes) { removesWhenFinished_ = removes; }
    // The living particles play out.
    void stopEmitting() { emitting_ = false; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::string& file() const { return file_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Particle {
        Vec2 birthplace; // of the system, in the world
        Vec2 position;
        Vec2 velocity;
        float radialAcceleration;
        float tangentialAcceleration;
        float age;
        float life;
        Vec2 sizes; // at birth and at death, as are the spins
        Vec2 spins;
        glm::vec4 startColor;
        glm::vec4 endColor;
    };

    void emit(float dt);
    Particle newParticle(Vec2 birthplace) const;
    void move(Particle& particle, float dt) const;
    Rgba colorOf(const Particle& particle) const;

    std::string file_;
    ParticleSettings settings_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    std::vector<Vertex> vertices_;
    float elapsed_ = 0;
    float owed_ = 0; // particles due but not yet emitted
    bool emitting_ = true;
    bool removesWhenFinished_ = false;
};

} // namespace kovra
