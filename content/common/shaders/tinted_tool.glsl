// A drawing tool: its texture times twice _TintColor, so that a tint of half the paint colour shows the paint
// colour itself. Untouched by light.
#pragma queue 2000
#pragma property _TintColor 0.5 0.5 0.5 0.5

#include "textured_vertex.glsli"

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _TintColor;

in vec2 v_uv;
in vec4 v_color;

out vec4 fragColor;

void main() { fragColor = 2.0 * _TintColor * texture(_MainTex, v_uv) * v_color; }
#endif
