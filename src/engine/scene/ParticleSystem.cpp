#include "engine/scene/ParticleSystem.h"

#include "engine/files/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <set>
#include <unordered_map>

namespace kovra {
namespace {

// After the actions and the scenes' own updates, so that particles start where the system is shown.
constexpr int updatePriority = 1;

glm::vec4 drawColor(const ParticleSettings::ColorSpread& spread) {
    glm::vec4 color;
    for (int i = 0; i < 4; ++i) color[i] = glm::clamp(spread[i].draw(), 0.0f, 1.0f);
    return color;
}

Vec2 direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

Vec2 turnedLeft(Vec2 v) {
    return {-v.y, v.x};
}

// The systems of the whole game share a few small pictures, which stay once they are kept: a purge would
// otherwise free them at every change of scene or tap on a menu, and the next sparkle would decode them again
// in play. What stays for ever is bounded: so many pictures of at most so many pixels.
constexpr size_t mostKeptPictures = 32;
constexpr size_t mostKeptPixels = 128 * 128;

std::unordered_map<std::string, Ref<Texture>>& kept() {
    // Never destroyed, like the cache.
    static auto* pictures = new std::unordered_map<std::string, Ref<Texture>>;
    return *pictures;
}

void keep(const std::string& file, Texture* texture) {
    if (!texture) return;
    const Size size = texture->size();
    if (kept().size() < mostKeptPictures && size.width * size.height <= mostKeptPixels)
        kept().try_emplace(file, texture);
}

// And so do those files' settings: a sparkle is made at a tap, in play, where reading its file would wait for
// the disk. They are as many as the files that the game ships, and known by their full paths.
std::unordered_map<std::string, ParticleSettings>& keptSettings() {
    static auto* settings = new std::unordered_map<std::string, ParticleSettings>;
    return *settings;
}

Texture* pictureNamed(const std::string& file) {
    if (const auto found = kept().find(file); found != kept().end()) return found->second;
    Texture* texture = TextureCache::instance().load(file);
    keep(file, texture);
    return texture;
}

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) {
    std::optional<ParticleSettings> settings;
    if (const auto known = keptSettings().find(Files::fullPath(file)); known != keptSettings().end())
        settings = known->second;
    else
        settings = ParticleSettings::load(file);
    Texture* texture = settings ? pictureNamed(settings->texture) : nullptr;
    if (!texture) return nullptr;
    auto* system = make<ParticleSystem>();
    system->file_ = file;
    system->settings_ = std::move(*settings);
    system->texture_ = texture;
    system->setBlendFunc(system->settings_.blend);
    return system;
}

std::string ParticleSystem::pictureOf(const std::string& file) {
    const std::optional<ParticleSettings> settings = ParticleSettings::load(file);
    return settings ? settings->texture : std::string();
}

void ParticleSystem::keepPictures(const std::vector<std::string>& files) {
    std::set<std::string> pictures;
    for (const std::string& file : files) {
        std::optional<ParticleSettings> settings = ParticleSettings::load(file);
        if (!settings) continue;
        if (!kept().contains(settings->texture)) pictures.insert(settings->texture);
        keptSettings().insert_or_assign(Files::fullPath(file), std::move(*settings));
    }
    for (const std::string& picture : pictures)
        TextureCache::instance().loadAsync(picture, [picture](Texture* texture) { keep(picture, texture); });
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    startUpdates(updatePriority);
}

void ParticleSystem::update(float dt) {
    for (Particle& particle : particles_) move(particle, dt);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting_) emit(dt);
    if (removesWhenFinished_ && !emitting_ && particles_.empty()) removeFromParent();
}

void ParticleSystem::emit(float dt) {
    const float room = settings_.maxParticles - particleCount();
    const bool endless = settings_.duration < 0;
    const float span = endless ? dt : std::min(dt, settings_.duration - elapsed_);
    owed_ = settings_.duration == 0 ? room : std::min(owed_ + settings_.rate * span, room);
    const Vec2 birthplace = toWorld({});
    for (; owed_ >= 1; owed_ -= 1) particles_.push_back(newParticle(birthplace));
    elapsed_ += dt;
    if (!endless && elapsed_ >= settings_.duration) stopEmitting();
}

ParticleSystem::Particle ParticleSystem::newParticle(Vec2 birthplace) const {
    const ParticleSettings& s = settings_;
    const float size = std::max(s.startSize.draw(), 0.0f);
    const Vec2 heading = direction(s.angle.draw());
    return {.birthplace = birthplace,
            .position = {s.positionX.draw(), s.positionY.draw()},
            .velocity = heading * s.speed.draw(),
            .radialAcceleration = s.radialAcceleration.draw(),
            .tangentialAcceleration = s.tangentialAcceleration.draw(),
            .age = 0,
            .life = std::max(s.life.draw(), 0.001f),
            .sizes = {size, s.endSize.value < 0 ? size : std::max(s.endSize.draw(), 0.0f)},
            .spins = {s.startSpin.draw(), s.endSpin.draw()},
            .startColor = drawColor(s.startColor),
            .endColor = drawColor(s.endColor)};
}

void ParticleSystem::move(Particle& particle, float dt) const {
    const Vec2 outwards = particle.position == Vec2() ? Vec2() : glm::normalize(particle.position);
    particle.velocity += dt * (settings_.gravity + outwards * particle.radialAcceleration +
                               turnedLeft(outwards) * particle.tangentialAcceleration);
    particle.position += dt * particle.velocity;
    particle.age += dt;
}

Rgba ParticleSystem::colorOf(const Particle& particle) const {
    const float share = particle.age / particle.life;
    glm::vec4 color = glm::mix(particle.startColor, particle.endColor, share);
    if (share < settings_.fadeIn) color.a *= share / settings_.fadeIn;
    const glm::ivec4 bytes(color * glm::vec4(255, 255, 255, displayedOpacity()) + 0.5f);
    const Rgb rgb(bytes.r, bytes.g, bytes.b);
    return blendFunc().source == BlendFactor::SrcAlpha ? Rgba(rgb, bytes.a) : premultiply(rgb, bytes.a);
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld) {
    if (particles_.empty() || !renderer.isDrawing()) return;
    // Not the inverse of `toWorld`, which differs while the system is drawn into a texture.
    const Affine worldToNode = invert(nodeToWorld());
    const float tallness = texture_->size().height / texture_->size().width;
    vertices_.clear();
    for (const Particle& particle : particles_) {
        const float share = particle.age / particle.life;
        const Vec2 center = transformPoint(worldToNode, particle.birthplace) + particle.position;
        const Vec2 right = direction(-glm::mix(particle.spins.x, particle.spins.y, share)) *
                           (glm::mix(particle.sizes.x, particle.sizes.y, share) / 2);
        const Vec2 up = turnedLeft(right) * tallness;
        const Rgba color = colorOf(particle);
        vertices_.insert(vertices_.end(), {{center - right - up, {0, 1}, color},
                                           {center + right - up, {1, 1}, color},
                                           {center - right + up, {0, 0}, color},
                                           {center + right + up, {1, 0}, color}});
    }
    renderer.drawQuads({texture_, blendFunc(), shaderState(), globalZ()}, vertices_, toWorld);
}

} // namespace kovra
