// Shows the meshes of a model file, unlit and with one texture.
#pragma once

#include "engine/model3d/ModelFile.h"
#include "engine/model3d/Node3D.h"

#include <span>

namespace kovra {

class ModelNode : public Node3D {
public:
    struct Mesh {
        // In the model's own space, as it is posed.
        Box3D box() const { return shape->box.transformed(pose); }

        const MeshShape* shape = nullptr;
        glm::mat4 pose{1};
        bool visible = true;
    };

    static ModelNode* create(const std::string& file);
    // False when the file gives no mesh.
    bool initWithFile(const std::string& file);

    // A file that cannot be loaded changes nothing.
    void setTexture(const std::string& file);
    Texture* texture() const { return texture_; }
    std::span<Mesh> meshes() { return meshes_; }
    Mesh* findMesh(const std::string& name);
    // Around the visible meshes, in the model's own space.
    Box3D visibleBox() const;

    // That box in the parent's space, seen from the front.
    Rect boundingBox() const override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    std::shared_ptr<const ModelFile> file_;
    std::vector<Mesh> meshes_;
    Ref<Texture> texture_;
};

// An action for a model node: that stretch of the file's animation, cut off at its end. Null when there is no
// such animation; the empty name gives the file's first.
Action* animateModel(const std::string& file, const std::string& name, float from, float seconds);

} // namespace kovra
