// The meshes and animations of a model file, whose format docs/models.md describes.
#pragma once

#include "engine/model3d/Box3D.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kovra {

struct MeshShape {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<glm::vec2> texCoords;
    std::vector<std::uint16_t> triangles;
    Box3D box;
};

// How one mesh moves: straight from key to key, holding the first before it and the last after it.
struct MeshTrack {
    struct Key {
        float time;
        Vec3 move;
        Vec3 turn;
        Vec3 scale;
    };

    glm::mat4 poseAt(float time) const;

    std::string mesh;
    std::vector<Key> keys;
};

struct ModelAnimation {
    std::string name;
    float duration = 0;
    std::vector<MeshTrack> tracks;
};

struct ModelFile {
    // Null, and reported by name, when it is missing or damaged.
    static std::shared_ptr<const ModelFile> load(const std::string& file);

    // The empty name gives the first.
    const ModelAnimation* findAnimation(const std::string& name) const;

    std::string texture;
    std::vector<MeshShape> meshes;
    std::vector<ModelAnimation> animations;
};

} // namespace kovra
