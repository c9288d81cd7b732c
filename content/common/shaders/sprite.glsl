// Sprites and interface images: vertex colour times texture times colour, blended, both sides drawn.
#pragma queue 3000
#pragma blend 5 10
#pragma zwrite off
#pragma cull off
#pragma property _Color 1 1 1 1

precision highp float;

uniform mat4 u_view;
uniform mat4 u_projection;
uniform vec4 _MainTex_ST;

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 5) in mat4 a_model;

out vec2 v_uv;
out vec4 v_color;

void main() {
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_color = a_color;
    gl_Position = u_projection * u_view * a_model * vec4(a_position, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _Color;

in vec2 v_uv;
in vec4 v_color;

out vec4 fragColor;

void main() { fragColor = _Color * texture(_MainTex, v_uv) * v_color; }
#endif
