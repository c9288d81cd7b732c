// A camera's depth picture for its image effects: the window depth (0 near, 1 far) bits into rgb.
#pragma cull back
#include "placed_vertex.glsli"

#ifdef FRAGMENT
out vec4 fragColor;

void main() {
    float v = floor(clamp(gl_FragCoord.z, 0.0, 1.0) * 16777215.0);
    float high = floor(v / 65536.0);
    float middle = floor((v - high * 65536.0) / 256.0);
    float low = v - high * 65536.0 - middle * 256.0;
    // A quarter step up, so that the conversion to bytes lands on the same number whichever way it rounds.
    fragColor = vec4((vec3(high, middle, low) + 0.25) / 255.0, 1.0);
}
#endif
