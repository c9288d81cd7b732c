// Screen effect: fog by distance from the eye, its colour running from the start to the end colour and
// patterned by _FogTex laid over the world's x and z.
#pragma name Hidden/PostProcessTextureFog
#pragma zwrite off
#pragma cull off
#pragma property _FogStartColor 1 1 1 1
#pragma property _FogEndColor 1 1 1 1
#pragma property _FogStartDistance 100
#pragma property _FogEndDistance 300
#pragma property _FogLerpFactor 1
#pragma property _FogSampleDistance 300
#pragma property _FogSampleDistanceFactor 1

#include "textured_vertex.glsli"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _FogTex;
uniform vec4 _FogStartColor;
uniform vec4 _FogEndColor;
uniform float _FogStartDistance;
uniform float _FogEndDistance;
uniform float _FogLerpFactor;
uniform float _FogSampleDistance;
uniform float _FogSampleDistanceFactor;

#include "post_process.glsli"

in vec2 v_uv;

out vec4 fragColor;

void main() {
    vec4 color = texture(_MainTex, v_uv);
    vec3 world = WorldPosition(v_uv, SceneDepth(v_uv));
    float distance = length(world - EyePosition(v_uv));
    float span = _FogEndDistance - _FogStartDistance;
    float f = span != 0.0 ? clamp((distance - _FogStartDistance) / span, 0.0, 1.0) : 0.0;
    float sampleDistance = abs(_FogSampleDistance) > 1e-4 ? _FogSampleDistance : 1e-4;
    vec4 pattern = texture(_FogTex, world.xz * _FogSampleDistanceFactor / sampleDistance);
    vec3 fog = mix(_FogStartColor.rgb, _FogEndColor.rgb, f) * pattern.rgb;
    fragColor = vec4(mix(color.rgb, fog, clamp(f * _FogLerpFactor, 0.0, 1.0)), color.a);
}
#endif
