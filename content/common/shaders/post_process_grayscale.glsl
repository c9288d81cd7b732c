// Screen effect: the picture drained of colour; _Saturation 0 is grey, 1 the picture unchanged.
#pragma name Hidden/PostProcessGrayscale
#pragma zwrite off
#pragma cull off
#pragma property _Saturation 0

#include "textured_vertex.glsli"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _Saturation;

in vec2 v_uv;

out vec4 fragColor;

void main() {
    vec4 color = texture(_MainTex, v_uv);
    float luma = dot(color.rgb, vec3(0.2126, 0.7152, 0.0722));
    fragColor = vec4(mix(vec3(luma), color.rgb, _Saturation), color.a);
}
#endif
