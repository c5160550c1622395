/*
 * Assembles the fragment programs from shared pieces of text when the process starts. The blends
 * put an expression over T and M into a common main, either on plain channels or by way of hue,
 * saturation and lightness; the recolouring, blur and mosaic programs bring their own main. The
 * strings are initialised from top to bottom, so the shared pieces must stay above the programs
 * built from them.
 */
#include "framework/shaders/HXShaderSources.h"

#include <cstdlib>
#include <fmt/core.h>

namespace kovra {
namespace {

// HXSpriteShader::onDraw() fills u_mask, with the sprite's own texture if there is no mask.
const std::string inputs = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_mask;
)";

// Hue, saturation and lightness, each from 0 to 1, as x, y and z.
const std::string hslModel = R"(
vec3 toHsl(vec3 c) {
    float high = max(c.r, max(c.g, c.b));
    float low = min(c.r, min(c.g, c.b));
    float lightness = (high + low) / 2.0;
    float range = high - low;
    if (range == 0.0) return vec3(0.0, 0.0, lightness);
    float sixths = high == c.r ? (c.g - c.b) / range
                 : high == c.g ? (c.b - c.r) / range + 2.0
                               : (c.r - c.g) / range + 4.0;
    return vec3(fract(sixths / 6.0), range / (lightness < 0.5 ? high + low : 2.0 - high - low), lightness);
}
vec3 toRgb(vec3 hsl) {
    float high = hsl.z < 0.5 ? hsl.z * (1.0 + hsl.y) : hsl.z + hsl.y - hsl.z * hsl.y;
    float low = 2.0 * hsl.z - high;
    vec3 sixths = 6.0 * fract(hsl.x + vec3(1.0, 0.0, -1.0) / 3.0);
    return mix(vec3(low), vec3(high), clamp(min(sixths, 4.0 - sixths), 0.0, 1.0));
}
)";

// A `main` that works out the colour from T, the texture's, and M, the mask's.
std::string maskedMain(const std::string& color) {
    // The brackets round the inserted colour are needed: hslBlend() passes a conditional
    // expression, which would otherwise take the multiplication by v_color into its condition.
    return R"(
void main() {
    vec4 T = texture2D(u_texture, v_texCoord);
    vec4 M = texture2D(u_mask, v_texCoord);
    gl_FragColor = v_color * ()" +
           color + ");\n}";
}

// `taken` is 1 for each of hue, saturation and lightness that comes from the mask.
std::string hslBlend(const std::string& taken) {
    // The vector serves as the weights of mix(), 0 keeping the texture's component and 1 taking
    // the mask's. Where either picture is fully transparent the texture stays as it is, and the
    // alpha is the texture's in both cases.
    return inputs + hslModel +
           maskedMain("M.a == 0.0 || T.a == 0.0 ? T : vec4(toRgb(mix(toHsl(T.rgb), toHsl(M.rgb), " + taken +
                      ")), T.a)");
}

// The precision drops after the inputs, because texture coordinates need all of it.
std::string channelBlend(const std::string& color) {
    return inputs + "precision lowp float;" + maskedMain(color);
}

// The blur of radius 5 with 3 samples, written out so that it needs no loop.
std::string quickBlur() {
    // Along one axis the weights are 5/3, 10/3, 5, 10/3 and 5/3, which add up to 15. Over both
    // axes that makes 225, the divisor below, so brightness is kept. A change of radius or step
    // needs a new divisor.
    constexpr double radius = 5;
    constexpr double step = radius / 3;
    std::string sum;
    for (int y = -2; y <= 2; ++y)
        for (int x = -2; x <= 2; ++x)
            sum += fmt::format("\n + {:f} * texture2D(u_texture, v_texCoord + vec2({:f}, {:f}) * resolution)",
                               (radius - std::abs(x) * step) * (radius - std::abs(y) * step), x * step,
                               y * step);
    return inputs + "uniform vec2 resolution;\nvoid main() { gl_FragColor = v_color / 225.0 * (" + sum +
           "); }";
}

} // namespace

const std::string hxshader_sprite_hue_frag = hslBlend("vec3(1.0, 0.0, 0.0)");
const std::string hxshader_sprite_saturation_frag = hslBlend("vec3(0.0, 1.0, 0.0)");
// Hue and saturation come from the mask, lightness from the texture.
const std::string hxshader_sprite_color_frag = hslBlend("vec3(1.0, 1.0, 0.0)");
const std::string hxshader_sprite_luminosity_frag = hslBlend("vec3(0.0, 0.0, 1.0)");

// Here the alphas are multiplied as well, whereas screen and overlay keep the texture's.
const std::string hxshader_sprite_multiply_frag = channelBlend("T * M");
const std::string hxshader_sprite_screen_frag =
    channelBlend("vec4(1.0 - (1.0 - T.rgb) * (1.0 - M.rgb), T.a)");
// The texture picks the formula for each channel, with 0.5 and above taking the second. Against a
// mask of 0.5, a texture value of 0.25 stays 0.25 and 0.75 stays 0.75; lighter masks brighten and
// darker ones darken.
const std::string hxshader_sprite_overlay_frag = channelBlend(
    "vec4(mix(2.0 * T.rgb * M.rgb, 1.0 - 2.0 * (1.0 - T.rgb) * (1.0 - M.rgb), step(0.5, T.rgb)), T.a)");

// The hue is that of c_mask alone. Saturation and lightness are products of the mask colour's, the
// texture's and the scale, so a grey c_mask gives a grey picture whatever s_scale is.
const std::string hxshader_sprite_color_hsl_frag = inputs + hslModel + R"(
uniform float s_scale;
uniform float l_scale;
uniform vec3 c_mask;
void main() {
    vec4 T = texture2D(u_texture, v_texCoord);
    vec3 scales = vec3(1.0, toHsl(T.rgb).yz * vec2(s_scale, l_scale));
    gl_FragColor = v_color * vec4(toRgb(toHsl(c_mask) * scales), T.a);
})";

// Weights fall evenly to zero at blurRadius, so sampling starts one step inside it: radius 6 and
// step 2 sample at -4, -2, 0, 2 and 4. Dividing by the summed weights keeps the brightness. A step
// of 0 would never end the loops, hence the check, and with no samples the plain texture is shown.
const std::string hxshader_sprite_blur_frag = inputs + R"(
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;
uniform float sampleStep;
void main() {
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    if (sampleStep > 0.0) {
        for (float x = sampleStep - blurRadius; x < blurRadius; x += sampleStep) {
            for (float y = sampleStep - blurRadius; y < blurRadius; y += sampleStep) {
                float weight = (blurRadius - abs(x)) * (blurRadius - abs(y));
                sum += weight * texture2D(u_texture, v_texCoord + vec2(x, y) * resolution);
                weights += weight;
            }
        }
    }
    gl_FragColor = v_color * (weights > 0.0 ? sum / weights : texture2D(u_texture, v_texCoord));
})";

const std::string hxshader_sprite_blurquick_frag = quickBlur();

// Takes the mean of mosaic times mosaic samples, so the cost grows with the square: 8 means 64
// lookups per fragment. Offsets are divided by resolution here, while the blurs multiply by it, so
// the two need reciprocal values.
const std::string hxshader_sprite_mosaic_frag = inputs + R"(
uniform vec2 resolution;
uniform float mosaic;
void main() {
    vec2 offset = mod(gl_FragCoord.xy, mosaic);
    vec4 sum = vec4(0.0);
    for (float i = 0.0; i < mosaic; i += 1.0)
        for (float j = 0.0; j < mosaic; j += 1.0)
            sum += texture2D(u_texture, v_texCoord - (offset + vec2(i, j)) / resolution);
    gl_FragColor = sum / (mosaic * mosaic);
})";

} // namespace kovra
