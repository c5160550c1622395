/*
 * Turns a loaded model file into a node whose meshes can be posed, hidden and drawn. Each mesh
 * entry points at a shape inside the shared file, so the file has to live as long as the entries
 * do. An animation action writes poses into those entries, and drawing and the box methods read
 * them back, so a pose set before a frame shows in both.
 */
#include "engine/model3d/ModelNode.h"

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/TextureCache.h"

#include <GLES2/gl2.h>
#include <algorithm>

namespace kovra {
namespace {

// Holds its own copy of the animation and looks meshes up by name at each step, so it keeps no
// pointers into the node or the file. A target that is no ModelNode is ignored, and so is a track
// whose mesh the model lacks.
class AnimateModel : public Action {
public:
    AnimateModel(ModelAnimation animation, float from, float seconds)
        : Action(seconds), animation_(std::move(animation)), from_(from) {}

    void apply(float progress) override {
        auto* model = dynamic_cast<ModelNode*>(target());
        if (!model) return;
        for (const MeshTrack& track : animation_.tracks) {
            // Progress turns into seconds of the animation: from 2 with a duration of 3, progress
            // 0.5 samples at 3.5.
            if (auto* mesh = model->findMesh(track.mesh))
                mesh->pose = track.poseAt(from_ + progress * duration());
        }
    }

private:
    ModelAnimation animation_;
    float from_;
};

void drawShape(const MeshShape& shape) {
    glEnableVertexAttribArray(Shader::Position);
    glVertexAttribPointer(Shader::Position, 3, GL_FLOAT, GL_FALSE, 0, shape.positions.data());
    glEnableVertexAttribArray(Shader::TexCoord);
    glVertexAttribPointer(Shader::TexCoord, 2, GL_FLOAT, GL_FALSE, 0, shape.texCoords.data());
    // The shape brings no colours, so one constant white feeds the attribute. GL uses it only
    // while the colour array is disabled, which is how drawInSpace leaves it after a draw.
    glVertexAttrib4f(Shader::Color, 1, 1, 1, 1);
    const auto count = static_cast<int>(shape.triangles.size());
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, shape.triangles.data());
    Renderer::instance().statistics().drawCalls += 1;
    Renderer::instance().statistics().vertices += count;
}

} // namespace

ModelNode* ModelNode::create(const std::string& file) {
    auto* node = make<ModelNode>();
    return node->initWithFile(file) ? node : nullptr;
}

bool ModelNode::initWithFile(const std::string& file) {
    const auto loaded = ModelFile::load(file);
    if (!loaded) return false;
    if (loaded->meshes.empty()) {
        reportMissing("model", file, "it has no mesh");
        return false;
    }
    // Assigned after both checks, so a failed load leaves the node's earlier model in place.
    file_ = loaded;
    meshes_.clear();
    for (const MeshShape& shape : file_->meshes) meshes_.push_back({&shape});
    if (!file_->texture.empty()) setTexture(file_->texture);
    return true;
}

void ModelNode::setTexture(const std::string& file) {
    if (Texture* texture = TextureCache::instance().load(file)) texture_ = texture;
}

ModelNode::Mesh* ModelNode::findMesh(const std::string& name) {
    // The first of several meshes with the same name wins. The pointer returned goes stale when
    // initWithFile rebuilds the list.
    const auto found = std::ranges::find(meshes_, name, [](const Mesh& mesh) { return mesh.shape->name; });
    return found != meshes_.end() ? &*found : nullptr;
}

Box3D ModelNode::visibleBox() const {
    Box3D box;
    for (const Mesh& mesh : meshes_) {
        if (mesh.visible) box.merge(mesh.box());
    }
    return box;
}

Rect ModelNode::boundingBox() const {
    const Box3D box = visibleBox().transformed(nodeToParent3D());
    if (box.isEmpty()) return {position(), {}};
    return {box.low.x, box.low.y, box.high.x - box.low.x, box.high.y - box.low.y};
}

void ModelNode::draw(Renderer& renderer, const Affine& toWorld) {
    const Look look{texture_, premultiply(displayedColor(), displayedOpacity())};
    for (const Mesh& mesh : meshes_) {
        if (!mesh.visible) continue;
        // Shares ownership of the whole file while pointing at one shape. The queued draw reads
        // vertex arrays straight from that memory, so they must outlast the node or a reload.
        const std::shared_ptr<const MeshShape> shape(file_, mesh.shape);
        drawInSpace(renderer, toWorld, mesh.pose, look, [shape] { drawShape(*shape); });
    }
}

Action* animateModel(const std::string& file, const std::string& name, float from, float seconds) {
    const auto model = ModelFile::load(file);
    if (!model) return nullptr;
    const ModelAnimation* animation = model->findAnimation(name);
    if (!animation) {
        reportMissing("animation", file + ':' + name, "the model has no such animation");
        return nullptr;
    }
    // Cuts the stretch to what is left: with 5 seconds of animation, from 4 and seconds 3 give 1,
    // and from 6 gives 0 rather than -1.
    return make<AnimateModel>(*animation, from,
                              std::max(0.0f, std::min(seconds, animation->duration - from)));
}

} // namespace kovra
