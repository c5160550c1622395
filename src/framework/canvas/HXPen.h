// A pen draws by stamping one small picture along a path, at an even spacing, into whatever render texture
// is open. The node itself shows nothing. Within a continuous line every call goes on from the last stamp;
// outside one it starts afresh.
#pragma once

#include "engine/render/RenderTexture.h"

namespace kovra {

// A stamp. While the canvases do not queue their drawing, it reaches the texture at once.
class HXPenSprite : public Sprite {
public:
    static HXPenSprite* create(const std::string& file);
    static HXPenSprite* createWithTexture(Texture* texture);

    void draw(Renderer& renderer, const Affine& toWorld) override;
};

class HXPen : public Node {
public:
    // Null when the picture is missing.
    static HXPen* create(const std::string& file);
    // Always a single pen, without the colour list and the colour and rotation modes.
    virtual HXPen* clone() const;
    virtual bool isDoublePen() const { return false; }
    const std::string& getPenImageFileName() const { return imageFile_; }

    // Sizes are factors of the picture's own.
    virtual void setPenSize(float size);
    virtual float getPenSize() const { return baseStamp().scale(); }
    void setRandomPenSize(float minimum, float maximum);
    float getPenTextureSize() const;
    // In points; a step below 1 is ignored.
    virtual void setDrawStep(int step);
    int getDrawStep() const { return drawStep_; }

    void setPenOpacity(int opacity);
    int getPenOpacity() const { return baseStamp().opacity(); }
    void setPenBlendMode(BlendFunc blend);
    BlendFunc getPenBlendMode() const { return baseStamp().blendFunc(); }
    void setPenEraserMode(bool erases);
    void setAntiAliasTexParameters() { baseStamp().texture()->bind(); }

    void setPenRotate(float degrees);
    float getPenRotation() const { return baseStamp().rotation(); }
    // Whole degrees above -range, up to range.
    void setRandomPenRotate(bool on, int range);
    // Turns each stamp along the path.
    void setPenAutoRotate(bool on) { autoRotate_ = on; }
    bool isPenAutoRotate() const { return autoRotate_; }

    // Colours (HXPenColors.cpp). Smooth ones glide through the list, taking `steps` stamps to each.
    void setPenColor(Rgb color);
    Rgb getPenColor() const { return baseStamp().color(); }
    void setPenColorArray(std::vector<Rgb> colors);
    void setRandomPenColorEveryPoint(bool on) { randomColors_ = on; }
    bool isRandomPenColorEveryPoint() const { return randomColors_; }
    void setSmoothPenColorEveryPoint(bool on, int steps);
    bool isSmoothPenColorEveryPoint() const { return smoothColors_; }
    Rgb getPenRandomColor() const;
    virtual void randomPenColor();
    void randomSmoothPenColor();
    Rgb getNextSmoothPenColor();
    // Does nothing without a colour list.
    void setSmoothPenColor(std::int64_t index, std::int64_t position);
    virtual void backupPenColor();
    virtual void restorePenColor();

    // With a line render, the pen itself opens that around every call of a continuous line.
    void setDrawContinuousLineRender(RenderTexture* render) { lineRender_ = render; }
    virtual void beginDrawContinuousLine();
    virtual void endDrawContinuousLine();
    bool isDrawContinuousLine() const { return continuous_; }
    void beginDraw();
    void endDraw();
    void beginDrawStep();
    void endDrawStep() { --stepDepth_; }
    // Lets the next call use the pooled stamps again.
    virtual void resetBatchIndex() { batchIndex_ = -1; }
    size_t getPooledStampCount() const { return stamps_.size(); }

    virtual void drawLine(Vec2 from, Vec2 to);
    virtual void drawBezier(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3);
    virtual void drawQuadraticBezier(Vec2 p0, Vec2 c, Vec2 p2);
    // A curve through the points, closed when the last repeats the first. A tension of 0 rounds each corner
    // according to its angle.
    virtual void drawSmoothLine(const std::vector<Vec2>& points, float tension);

    struct ControlPoints {
        Vec2 incoming;
        Vec2 outgoing;
    };
    static ControlPoints computeControlPoint(Vec2 previous, Vec2 point, Vec2 next, float tension);

protected:
    bool initWithFile(const std::string& file);

private:
    struct Glide {
        int index = 0;
        int step = 0;
    };

    HXPenSprite& baseStamp() const { return *stamps_.front(); }
    HXPenSprite* nextStamp();
    Rgb glideColor() const;
    void _visitSprite(Vec2 position, Vec2 previous, Vec2 next);
    // False when the segment was too short to reach the next stamp.
    bool _drawLine(Vec2 from, Vec2 to);
    void _drawBezier(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3);
    void _drawQuadraticBezier(Vec2 p0, Vec2 c, Vec2 p2);

    std::string imageFile_;
    std::vector<Ref<HXPenSprite>> stamps_; // the first is the base stamp, which the getters read
    int batchIndex_ = -1;
    Vec2 lastPoint_;
    bool firstPointPending_ = false;
    int drawStep_ = 1;
    int stepDepth_ = 0;
    bool continuous_ = false;
    Ref<RenderTexture> lineRender_;
    float minimumSize_ = 1;
    float maximumSize_ = 1;

    bool randomRotation_ = false;
    int rotationRange_ = 0;
    bool autoRotate_ = false;
    bool autoRotatePending_ = false; // the line has not yet shown which way its first stamp should face

    std::vector<Rgb> colors_;
    bool randomColors_ = false;
    bool smoothColors_ = false;
    int smoothSteps_ = 1;
    Glide glide_;
    Rgb backupColor_;
    Glide backupGlide_;
};

} // namespace kovra
