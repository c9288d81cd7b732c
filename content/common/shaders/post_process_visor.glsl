// Screen effect: a helmet visor. A green tint, height contours on whatever was drawn, scan lines and a dark
// rim.
#pragma name Hidden/PostProcessVisor
#pragma zwrite off
#pragma cull off

#include "textured_vertex.glsli"

#ifdef FRAGMENT
uniform sampler2D _MainTex;

#include "post_process.glsli"

in vec2 v_uv;

out vec4 fragColor;

void main() {
    const vec3 tint = vec3(0.35, 1.0, 0.7);
    vec4 color = texture(_MainTex, v_uv);
    float luma = dot(color.rgb, vec3(0.2126, 0.7152, 0.0722));
    vec3 visor = mix(color.rgb, tint * (0.2 + 0.9 * luma), 0.6);
    float depth = SceneDepth(v_uv);
    if (depth < 0.999) {
        float band = fract(WorldPosition(v_uv, depth).y * 2.0);
        float contour = 1.0 - smoothstep(0.0, 0.08, min(band, 1.0 - band));
        visor += tint * contour * 0.45;
    }
    float scan = 0.82 + 0.18 * sin(gl_FragCoord.y * 3.14159);
    float rim = smoothstep(0.78, 0.3, length((v_uv - 0.5) * vec2(1.0, 1.2)));
    fragColor = vec4(visor * scan * mix(0.25, 1.0, rim), color.a);
}
#endif
