// The gradient sky behind everything: top, horizon and bottom colours by the view ray's height.
#pragma queue 1000
#pragma zwrite off
#pragma cull off

precision highp float;

#ifdef VERTEX
layout(location = 0) in vec3 a_position;

out vec2 v_ndc;

void main() {
    v_ndc = a_position.xy;
    gl_Position = vec4(a_position.xy, 1.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform mat4 u_inverseViewProjection;
uniform vec4 u_cameraPosition;
uniform vec4 u_skyTop;
uniform vec4 u_skyHorizon;
uniform vec4 u_skyBottom;

in vec2 v_ndc;

out vec4 fragColor;

void main() {
    vec4 far = u_inverseViewProjection * vec4(v_ndc, 1.0, 1.0);
    vec4 near = u_inverseViewProjection * vec4(v_ndc, -1.0, 1.0);
    vec3 ray = normalize(far.xyz / far.w - near.xyz / near.w);
    float y = ray.y;
    vec3 color = y >= 0.0 ? mix(u_skyHorizon.rgb, u_skyTop.rgb, pow(y, 0.7))
                          : mix(u_skyHorizon.rgb, u_skyBottom.rgb, smoothstep(0.0, 0.5, -y));
    fragColor = vec4(color, 1.0);
}
#endif
