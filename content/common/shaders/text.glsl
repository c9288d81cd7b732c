// Text from a signed-distance atlas: face, outline and drop shadow, sharp at any size.
// The atlas's red channel is 0.5 + distance / (2 * _Spread), distance in atlas pixels, positive inside.
#pragma queue 3000
#pragma blend 5 10
#pragma zwrite off
#pragma cull off
#pragma property _FaceColor 1 1 1 1
#pragma property _OutlineColor 0 0 0 1
#pragma property _OutlineWidth 0
#pragma property _ShadowColor 0 0 0 0
#pragma property _ShadowOffset 0 0
#pragma property _Spread 4

#define ATLAS_UV
#include "textured_vertex.glsli"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _FaceColor;
uniform vec4 _OutlineColor;
uniform float _OutlineWidth;  // atlas pixels outside the edge
uniform vec4 _ShadowColor;
uniform vec2 _ShadowOffset;  // atlas pixels, x right and y up
uniform float _Spread;

in vec2 v_uv;
in vec4 v_color;

out vec4 fragColor;

float Distance(vec2 uv) { return (texture(_MainTex, uv).r - 0.5) * 2.0 * _Spread; }

// Premultiplied "over".
vec4 Over(vec4 top, vec4 below) { return top + below * (1.0 - top.a); }

void main() {
    float d = Distance(v_uv);
    float aa = max(fwidth(d) * 0.5, 1e-3);
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    float face = smoothstep(-aa, aa, d);
    float outline = _OutlineWidth > 0.0 ? smoothstep(-aa, aa, d + _OutlineWidth) : face;
    float shadow = smoothstep(-aa, aa, Distance(v_uv - _ShadowOffset * texel) + max(_OutlineWidth, 0.0));

    vec4 faceColor = _FaceColor * v_color;
    vec4 color = vec4(_ShadowColor.rgb, 1.0) * _ShadowColor.a * shadow;
    color = Over(vec4(_OutlineColor.rgb, 1.0) * _OutlineColor.a * v_color.a * outline, color);
    color = Over(vec4(faceColor.rgb, 1.0) * faceColor.a * face, color);
    fragColor = vec4(color.rgb / max(color.a, 1e-4), color.a);
}
#endif
