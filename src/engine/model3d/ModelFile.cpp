/*
 * Reads a model from JSON into meshes and animation tracks, and works out a mesh's pose at a given
 * time. Loading sorts the keys and drops empty tracks, and `poseAt` relies on both. One bad mesh
 * rejects the whole model.
 */
#include "engine/model3d/ModelFile.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Json.h"
#include "engine/model3d/Node3D.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace kovra {
namespace {

Vec3 readVector(const Json& json, float fallback = 0) {
    return {json.at(0).asFloat(fallback), json.at(1).asFloat(fallback), json.at(2).asFloat(fallback)};
}

std::optional<MeshShape> readMesh(const Json& json) {
    MeshShape mesh{json.name()};
    for (const Json& vertex : json["vertices"]) {
        // The box grows with each vertex, whose first three numbers are the position and the next
        // two the texture coordinates.
        mesh.box.include(mesh.positions.emplace_back(readVector(vertex)));
        mesh.texCoords.emplace_back(vertex.at(3).asFloat(), vertex.at(4).asFloat());
    }
    for (const Json& triangle : json["triangles"]) {
        for (size_t corner = 0; corner < 3; ++corner) {
            // A missing corner reads as -1 and so fails the check below. The vertices must already
            // be loaded, since the index is checked against their number.
            const int index = triangle.at(corner).asInt(-1);
            // Indices are stored in 16 bits, where 65536 would wrap to 0 and point at the wrong
            // vertex.
            if (index < 0 || index >= std::ssize(mesh.positions) || index > UINT16_MAX) return std::nullopt;
            mesh.triangles.push_back(static_cast<std::uint16_t>(index));
        }
    }
    return mesh;
}

ModelAnimation readAnimation(const Json& json) {
    ModelAnimation animation{json.name()};
    for (const Json& keys : json) {
        MeshTrack track{keys.name()};
        for (const Json& key : keys) {
            track.keys.push_back({key["time"].asFloat(), readVector(key["move"]), readVector(key["turn"]),
                                  readVector(key["scale"], 1)});
            animation.duration = std::max(animation.duration, track.keys.back().time);
        }
        // `poseAt` searches by time and needs rising order. Keys with equal times keep their order
        // in the file.
        std::ranges::stable_sort(track.keys, {}, &MeshTrack::Key::time);
        // A track without keys would leave `poseAt` nothing to read.
        if (!track.keys.empty()) animation.tracks.push_back(std::move(track));
    }
    return animation;
}

} // namespace

glm::mat4 MeshTrack::poseAt(float time) const {
    // Finds the first key after `time`. With keys at 0 and 2 and a time of 0.5, `from` is the key
    // at 0, `to` the one at 2 and the share 0.25. Of two keys at the same time the later one wins,
    // which makes a sudden jump.
    const auto later = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = later == keys.begin() ? *later : *(later - 1);
    const Key& to = later == keys.end() ? from : *later;
    // Before the first key and after the last, both ends are the same key, and the share of 0
    // avoids dividing by zero.
    const float share = to.time > from.time ? (time - from.time) / (to.time - from.time) : 0;
    // Applied from right to left: scale, then turn, then move, so the move is neither turned nor
    // stretched.
    return glm::translate(glm::mat4(1), glm::mix(from.move, to.move, share)) *
           turning(glm::mix(from.turn, to.turn, share)) *
           glm::scale(glm::mat4(1), glm::mix(from.scale, to.scale, share));
}

std::shared_ptr<const ModelFile> ModelFile::load(const std::string& file) {
    const Json root = Json::load(file);
    if (!root) return nullptr;

    const auto model = std::make_shared<ModelFile>();
    // The texture's name is relative to the model file's folder.
    if (const auto texture = root["texture"].text()) model->texture = Files::folderOf(file) + *texture;
    for (const Json& animation : root["animations"]) model->animations.push_back(readAnimation(animation));
    for (const Json& json : root["meshes"]) {
        if (auto mesh = readMesh(json)) model->meshes.push_back(std::move(*mesh));
    }
    const bool hasContent = !model->meshes.empty() || !model->animations.empty();
    // Rejected meshes were left out above, so a smaller count reveals them. A file with animations
    // alone is valid.
    if (hasContent && model->meshes.size() == root["meshes"].size()) return model;
    reportMissing("model", file, "damaged");
    return nullptr;
}

const ModelAnimation* ModelFile::findAnimation(const std::string& name) const {
    const auto found =
        name.empty() ? animations.begin() : std::ranges::find(animations, name, &ModelAnimation::name);
    // The pointer leads into `animations`, so it is good only while the model lives and that list
    // is unchanged. A model with no animations gives null even for the empty name.
    return found != animations.end() ? &*found : nullptr;
}

} // namespace kovra
