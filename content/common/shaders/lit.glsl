// Lit surfaces: diffuse colour and texture, soft specular, emission, rim, directional light with filtered
// shadows, three-colour ambient and fog. With _UNLIT the surface keeps its own colour (and fog); with
// _ALPHATEST fragments whose alpha falls below _Cutoff are not drawn.
#pragma queue 2000
#pragma property _Color 1 1 1 1
#pragma property _DiffuseColor 1 1 1 1
#pragma property _Glossiness 0
#pragma property _EmissionColor 0 0 0 1
#pragma property _rimFactor 0
#pragma property _rimColor 1 1 1 1
#pragma property _Cutoff 0.5

precision highp float;
precision highp sampler2DShadow;

uniform mat4 u_view;
uniform mat4 u_projection;
uniform mat4 u_shadowMatrix;
uniform vec4 _MainTex_ST;

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 5) in mat4 a_model;

out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_shadow;

void main() {
    vec4 world = a_model * vec4(a_position, 1.0);
    vec4 view = u_view * world;
    v_world = world.xyz;
    v_normal = transpose(inverse(mat3(a_model))) * a_normal;
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_color = a_color;
    v_shadow = u_shadowMatrix * world;
    gl_Position = u_projection * view;
}
#endif

#ifdef FRAGMENT
uniform vec4 u_cameraPosition;
uniform vec4 u_lightDirection;  // towards the light
uniform vec4 u_lightColor;  // times intensity
uniform vec4 u_ambientSky;
uniform vec4 u_ambientEquator;
uniform vec4 u_ambientGround;
uniform vec4 u_fogColor;
uniform vec4 u_fogParams;  // density, start, end
uniform int u_fogMode;  // 0 none, 1 linear, 2 exp, 3 exp2
// Strength (0 when this item receives none), softness in texels, texel size, map depth per world unit.
uniform vec4 u_shadowParams;

uniform sampler2D _MainTex;
uniform sampler2DShadow _ShadowMap;
uniform vec4 _Color;
// A second tint over _Color, for code that recolours a surface without touching its authored colour.
uniform vec4 _DiffuseColor;
uniform float _Glossiness;
uniform vec4 _EmissionColor;
uniform float _rimFactor;
uniform vec4 _rimColor;
uniform float _Cutoff;

in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_shadow;

out vec4 fragColor;

float Lit(vec3 n, vec3 l) {
    if (u_shadowParams.x <= 0.0) return 1.0;
    vec3 p = v_shadow.xyz / v_shadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float slope = 1.0 - clamp(dot(n, l), 0.0, 1.0);
    float bias = (0.02 + 0.06 * slope) * u_shadowParams.w;  // world units, as map depth
    vec2 step = vec2(max(u_shadowParams.y, 0.5) * 0.5 * u_shadowParams.z);
    float sum = 0.0;
    for (int x = -2; x <= 2; ++x) {
        for (int y = -2; y <= 2; ++y) {
            sum += texture(_ShadowMap, vec3(p.xy + vec2(float(x), float(y)) * step, p.z - bias));
        }
    }
    return 1.0 - u_shadowParams.x * (1.0 - sum / 25.0);
}

vec3 Fog(vec3 color) {
    if (u_fogMode == 0) return color;
    // Per fragment: a distance interpolated across a large triangle would bend.
    float d = length(v_world - u_cameraPosition.xyz);
    float keep;
    if (u_fogMode == 1) {
        keep = clamp((u_fogParams.z - d) / max(u_fogParams.z - u_fogParams.y, 1e-4), 0.0, 1.0);
    } else if (u_fogMode == 2) {
        keep = exp(-u_fogParams.x * d);
    } else {
        float k = u_fogParams.x * d;
        keep = exp(-k * k);
    }
    return mix(u_fogColor.rgb, color, keep);
}

void main() {
    vec4 albedo = _Color * _DiffuseColor * texture(_MainTex, v_uv) * v_color;
#ifdef _ALPHATEST
    if (albedo.a < _Cutoff) discard;
#endif
#ifdef _UNLIT
    vec3 color = albedo.rgb;
#else
    vec3 n = normalize(v_normal);
    vec3 l = normalize(u_lightDirection.xyz);
    vec3 v = normalize(u_cameraPosition.xyz - v_world);
    float lit = Lit(n, l);
    vec3 ambient = n.y >= 0.0 ? mix(u_ambientEquator.rgb, u_ambientSky.rgb, n.y)
                              : mix(u_ambientEquator.rgb, u_ambientGround.rgb, -n.y);
    float diffuse = max(dot(n, l), 0.0);
    vec3 color = albedo.rgb * (ambient + u_lightColor.rgb * diffuse * lit);
    if (_Glossiness > 0.0) {
        vec3 h = normalize(l + v);
        float power = mix(6.0, 96.0, _Glossiness);
        color += u_lightColor.rgb * pow(max(dot(n, h), 0.0), power) * _Glossiness * 0.4 * lit;
    }
    if (_rimFactor > 0.0) color += _rimColor.rgb * _rimFactor * pow(1.0 - max(dot(n, v), 0.0), 3.0);
#endif
#ifdef _EMISSION
    color += _EmissionColor.rgb;
#endif
    fragColor = vec4(Fog(color), albedo.a);
}
#endif
