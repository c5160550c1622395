// A box blur: sampleNum samples each way, spread over blurRadius pixels to either side.
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;

const int mostSamples = 16;

void main() {
    float count = clamp(floor(sampleNum), 1.0, float(mostSamples));
    vec4 sum = vec4(0.0);
    for (int x = 0; x < mostSamples; ++x) {
        for (int y = 0; y < mostSamples; ++y) {
            if (float(x) >= count || float(y) >= count) continue;
            vec2 offset = (2.0 * vec2(x, y) + 1.0) / count - 1.0;
            sum += texture2D(u_texture, v_texCoord + offset * blurRadius / resolution);
        }
    }
    gl_FragColor = v_color * sum / (count * count);
}
