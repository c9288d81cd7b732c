// Particles: texture times vertex colour times tint, blended by alpha.
#pragma queue 3000
#pragma blend 5 10
#pragma zwrite off
#pragma cull off
#pragma property _TintColor 1 1 1 1

#include "textured_vertex.glsli"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _TintColor;

in vec2 v_uv;
in vec4 v_color;

out vec4 fragColor;

void main() { fragColor = _TintColor * texture(_MainTex, v_uv) * v_color; }
#endif
