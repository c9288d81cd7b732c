// Screen effect: moving rippled light, as under water, on surfaces that face up; _Time in seconds drives it.
#pragma name Hidden/PostProcessCaustics
#pragma zwrite off
#pragma cull off
#pragma property _CausticsColor 0.75 0.95 1 1
#pragma property _CausticsScale 1.5

#include "textured_vertex.glsli"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _Time;
uniform vec4 _CausticsColor;
uniform float _CausticsScale;

#include "post_process.glsli"

in vec2 v_uv;

out vec4 fragColor;

// Bright thin lines where two drifting wave fields cross.
float Ripples(vec2 p, float t) {
    float light = 0.0;
    for (int i = 0; i < 3; ++i) {
        float k = float(i) + 1.0;
        vec2 q = p * k + vec2(sin(t * 0.7 + k), cos(t * 0.5 - k)) * 1.3;
        float wave = sin(q.x + sin(q.y * 1.7 + t)) * cos(q.y - cos(q.x * 1.3 - t * 0.8));
        light += pow(1.0 - abs(wave), 6.0) / k;
    }
    return light;
}

void main() {
    vec4 color = texture(_MainTex, v_uv);
    float depth = SceneDepth(v_uv);
    vec3 result = color.rgb;
    if (depth < 0.999) {
        vec3 world = WorldPosition(v_uv, depth);
        float up = clamp(SceneNormal(v_uv).y, 0.0, 1.0);
        float light = Ripples(world.xz * _CausticsScale, _Time) * up * up;
        result += _CausticsColor.rgb * light * 0.6;
    }
    fragColor = vec4(result, color.a);
}
#endif
