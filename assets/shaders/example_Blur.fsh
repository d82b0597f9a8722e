// A square blur whose weights fall off towards its edge.
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

varying vec2 v_texCoord;

uniform sampler2D u_texture;
uniform vec2 resolution;   // The picture's size, in the unit of the radius.
uniform float blurRadius;
uniform float sampleNum;   // Samples along each axis, up to kMaxSamples.

const float kMaxSamples = 16.0;

// From -1 to 1, without reaching either.
float offsetOf(float index) {
    return (2.0 * index + 1.0) / sampleNum - 1.0;
}

void main() {
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (float row = 0.0; row < kMaxSamples; row += 1.0) {
        if (row >= sampleNum) break;
        for (float column = 0.0; column < kMaxSamples; column += 1.0) {
            if (column >= sampleNum) break;
            vec2 offset = vec2(offsetOf(column), offsetOf(row));
            float weight = (1.0 - abs(offset.x)) * (1.0 - abs(offset.y));
            sum += texture2D(u_texture, v_texCoord + offset * blurRadius / resolution) * weight;
            total += weight;
        }
    }
    gl_FragColor = sum / total;
}
