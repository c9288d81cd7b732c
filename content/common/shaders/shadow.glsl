// Depth seen from the light, for the shadow map.
precision highp float;

uniform mat4 u_view;
uniform mat4 u_projection;

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 5) in mat4 a_model;

void main() { gl_Position = u_projection * u_view * a_model * vec4(a_position, 1.0); }
#endif

#ifdef FRAGMENT
void main() {}
#endif
