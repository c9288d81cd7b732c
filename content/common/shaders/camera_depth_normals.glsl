// A camera's depth-normals picture for its image effects: the world normal as rgb * 2 - 1, and the distance
// along the view over the far clip in a.
#pragma cull back
#define VIEW_NORMAL
#include "placed_vertex.glsli"

#ifdef FRAGMENT
in vec3 v_normal;
in float v_viewDepth;

out vec4 fragColor;

float FarClip() {
    if (u_projection[2][3] == 0.0) return (1.0 - u_projection[3][2]) / u_projection[2][2];
    return -u_projection[3][2] / (u_projection[2][2] - 1.0);
}

void main() {
    vec3 normal = length(v_normal) > 0.0 ? normalize(v_normal) : vec3(0.0, 1.0, 0.0);
    fragColor = vec4(normal * 0.5 + 0.5, clamp(v_viewDepth / FarClip(), 0.0, 1.0));
}
#endif
