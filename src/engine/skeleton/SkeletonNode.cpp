/*
 * Plays clips on a skeleton, tells listeners what happened and draws the slots. In `update` the
 * tracks pose the skeleton, the world values follow, and only then do the queued events go out.
 * The calls that change tracks deliver events too, before they return. Since a listener may remove
 * the node, code that goes on using it after a delivery has to hold a reference of its own.
 * Drawing reads the posed skeleton and changes nothing in it.
 */
#include "engine/skeleton/SkeletonNode.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace kovra {
namespace {

// By value, because the listener may replace itself.
template <class Listener, class... Args>
void callCopy(Listener listener, const Args&... args) {
    // A listener that was not set is passed over.
    if (listener) listener(args...);
}

void notify(const TrackListeners& listeners, const TrackEvent& event) {
    // `event.event` is read for the kind `Event` alone; the other kinds need not carry one.
    const int track = event.entry->track;
    switch (event.kind) {
    case TrackEvent::Kind::Start: return callCopy(listeners.start, track);
    case TrackEvent::Kind::End: return callCopy(listeners.end, track);
    case TrackEvent::Kind::Complete: return callCopy(listeners.complete, track, event.loopCount);
    case TrackEvent::Kind::Event: return callCopy(listeners.event, track, *event.event);
    }
}

Rgba tinted(const glm::vec4& factors, Rgb color, int opacity) {
    const auto scaled = [](int channel, float factor) {
        // Factors are held within 0 and 1, and the half rounds to the nearest step: 255 at a
        // factor of 0.5 gives 128.
        return static_cast<int>(static_cast<float>(channel) * std::fmin(std::fmax(factor, 0.0f), 1.0f) +
                                0.5f);
    };
    return premultiply({scaled(color.r, factors.r), scaled(color.g, factors.g), scaled(color.b, factors.b)},
                       scaled(opacity, factors.a));
}

} // namespace

bool SkeletonNode::canShow(const std::shared_ptr<const SkeletonData>& data) {
    // This may load textures, so it belongs on the drawing thread. The data must have an atlas,
    // which `readSkeleton` ensures.
    return data && data->atlas->loadPages();
}

SkeletonNode* SkeletonNode::create(const std::shared_ptr<const SkeletonData>& data) {
    return canShow(data) ? make<SkeletonNode>(data) : nullptr;
}

const SkeletonClip* SkeletonNode::clipToPlay(const std::string& animation) const {
    const SkeletonClip* clip = skeletonData().findClip(animation);
    // An empty name gives null too, but without a report.
    if (!clip && !animation.empty())
        reportMissing("animation", skeletonData().file + ':' + animation,
                      "the skeleton has no such animation");
    return clip;
}

TrackHandle SkeletonNode::play(int track, const std::string& animation, bool loop) {
    const SkeletonClip* clip = clipToPlay(animation);
    TrackHandle entry = clip ? tracks_.play(track, *clip, loop) : nullptr;
    // Waiting events go out before the caller has the handle, so listeners that it sets on the
    // entry afterwards miss them. By then a listener may also have replaced the entry or removed
    // the node, so nothing of the node is used after this.
    deliverEvents();
    return entry;
}

TrackHandle SkeletonNode::enqueue(int track, const std::string& animation, bool loop, float delay) {
    const SkeletonClip* clip = clipToPlay(animation);
    TrackHandle entry = clip ? tracks_.enqueue(track, *clip, loop, delay) : nullptr;
    deliverEvents();
    return entry;
}

void SkeletonNode::clearTrack(int track) {
    tracks_.clear(track);
    deliverEvents();
}

void SkeletonNode::clearTracks() {
    tracks_.clearAll();
    deliverEvents();
}

void SkeletonNode::setMix(const std::string& from, const std::string& to, float seconds) {
    const SkeletonClip* first = skeletonData().findClip(from);
    const SkeletonClip* second = skeletonData().findClip(to);
    if (first && second) tracks_.setMix(*first, *second, seconds);
}

Rect SkeletonNode::boundingBox() const {
    // Scales before it moves: at position 100 with a scale of 2, an edge at 10 comes to 120. The
    // other order would give 220.
    return transformRect(translation(position()) * scaling({scaleX(), scaleY()}), skeleton_.bounds());
}

void SkeletonNode::onEnter() {
    Node::onEnter();
    startUpdates();
}

void SkeletonNode::update(float dt) {
    // The reference inside `deliverEvents` ends with that call, but the tracks are still needed
    // after the first delivery.
    const Ref<Node> alive(this);
    tracks_.advance(dt * timeScale_, skeleton_);
    // Comes before the delivery, so that listeners find the bones where this step has put them.
    skeleton_.updateWorld();
    deliverEvents();
    tracks_.settle();
    deliverEvents();
}

void SkeletonNode::deliverEvents() {
    const Ref<Node> alive(this);
    // A listener that plays or clears a track enters this method again, and what then waits is
    // delivered before this loop goes on.
    for (const TrackEvent& event : tracks_.takeEvents()) {
        // A loop that a listener has just ended says nothing of the round that it would have begun.
        const bool progress =
            event.kind == TrackEvent::Kind::Event || event.kind == TrackEvent::Kind::Complete;
        // Start and end pass in any case, and so does everything from an entry that does not loop,
        // even after it was replaced.
        if (progress && event.entry->loop && event.entry != currentEntry(event.entry->track)) continue;
        onTrackEvent(event);
    }
}

void SkeletonNode::onTrackEvent(const TrackEvent& event) {
    // An override that does not call this method silences both sets of listeners.
    notify(event.entry->listeners, event);
    notify(listeners_, event);
}

void SkeletonNode::draw(Renderer& renderer, const Affine& toWorld) {
    if (!renderer.isDrawing()) return;
    for (const int index : skeleton_.drawOrder()) drawSlot(renderer, skeleton_.slots()[index], toWorld);
}

void SkeletonNode::drawSlot(Renderer& renderer, const SkeletonSlot& slot, const Affine& toWorld) const {
    const SkeletonAttachment* attachment = slot.attachment;
    // A bounding box has no page, so it must be turned away before the texture is fetched.
    if (!attachment || attachment->kind == SkeletonAttachment::Kind::BoundingBox) return;
    const Rgba color = tinted(slot.color * attachment->color, displayedColor(), displayedOpacity());
    Texture* texture = attachment->region.page->texture;
    if (color.a == 0 || !texture) return;
    const Material material{texture, slot.data->additive ? BlendFunc::additive() : blendFunc(), shaderState(),
                            globalZ()};

    if (attachment->kind == SkeletonAttachment::Kind::Region) {
        // The target starts at zero because `pictureToBone` counts from the area's own corner. It
        // also undoes a stored turn, so the area is drawn as it lies on the page.
        const Rect source = attachment->region.areaOnPage();
        renderer.drawPicture(material, {source, {Vec2(0), source.size()}}, color,
                             toWorld * slot.bone->toWorld * attachment->pictureToBone);
        return;
    }
    std::vector<Vec2> points;
    // These points are already in the skeleton's space, so the bone's matrix is not applied again.
    // `pagePixels` must be as long as `points`, which the reader checks for meshes.
    skeleton_.worldPoints(slot, points);
    std::vector<Vertex> vertices;
    for (size_t i = 0; i < points.size(); ++i)
        vertices.push_back({points[i], attachment->pagePixels[i] / texture->size().toVec(), color});
    renderer.drawTriangles(material, vertices, attachment->triangles, toWorld);
}

} // namespace kovra
