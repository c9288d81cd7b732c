// One brush stamp composed over a drawing on a cylinder: the brush centred at _PaintUV.xy, _BrushScale texture
// units across on both axes, tinted by _PaintColor and blended by its alpha; u wraps round the cylinder when
// _PaintUV.z is 1, and _RepeatY covers the whole of v. Texels outside the stamp are returned unchanged.
#pragma queue 2000
#pragma property _BrushScale 1
#pragma property _PaintColor 1 0 0 1

precision highp float;

uniform mat4 u_view;
uniform mat4 u_projection;

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 5) in mat4 a_model;

out vec2 v_uv;

void main() {
    v_uv = a_uv;
    gl_Position = u_projection * u_view * a_model * vec4(a_position, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _Brush;
uniform float _BrushScale;
uniform vec4 _PaintUV;
uniform float _RepeatY;
uniform vec4 _PaintColor;

in vec2 v_uv;

out vec4 fragColor;

void main() {
    vec4 base = texture(_MainTex, v_uv);
    vec2 d = v_uv - _PaintUV.xy;
    if (_PaintUV.z > 0.5) d.x -= floor(d.x + 0.5);
    vec2 b = d / max(_BrushScale, 1e-6) + 0.5;
    if (_RepeatY > 0.5) b.y = 0.5;
    float inside = step(0.0, b.x) * step(b.x, 1.0) * step(0.0, b.y) * step(b.y, 1.0);
    vec4 brush = texture(_Brush, clamp(b, 0.0, 1.0));
    float a = brush.a * _PaintColor.a * inside;
    fragColor = vec4(mix(base.rgb, brush.rgb * _PaintColor.rgb, a), base.a + a * (1.0 - base.a));
}
#endif
