// Drawing nodes into render textures, as the painting games and the painted heroine do. A node is drawn
// whether it shows or not, and is left as it was.
#pragma once

#include "engine/math/Geometry.h"

#include <initializer_list>

namespace kovra {

class Node;
class RenderTexture;

// Draws the node centred on the point, into the surface that is open.
void visitNode(RenderTexture* surface, Node* node, Vec2 centre);
// Clears the surface and draws the nodes into it that way, one over another. Null ones are passed over.
void repaint(RenderTexture* surface, std::initializer_list<Node*> nodes, Vec2 centre);
// The same inside the area alone, in the surface's pixels; the rest stays as it was.
void repaint(RenderTexture* surface, std::initializer_list<Node*> nodes, Vec2 centre, const Rect& area);

} // namespace kovra
