// Everything that can be worked out per vertex is: on a software rasteriser the pixels are what cost.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 glowAndBone;

#ifdef SKINNED
uniform mat4 bones[MAX_BONES];
#else
uniform mat4 model;
#endif
uniform mat4 viewProjection;
uniform vec3 eye;
uniform vec3 toLight;
uniform vec4 tint;
uniform vec2 fogRange;  // start, 1 / length

out vec4 surface;  // colour, alpha
out vec4 terms;    // facing the light, facing away from the eye, fog, glow

void main() {
#ifdef SKINNED
    mat4 model = bones[int(glowAndBone.y * 255.0 + 0.5)];
#endif
    vec4 world = model * vec4(position, 1.0);
    gl_Position = viewProjection * world;
    // The cofactor matrix keeps normals true under squash and stretch.
    vec3 x = model[0].xyz, y = model[1].xyz, z = model[2].xyz;
    vec3 n = normalize(mat3(cross(y, z), cross(z, x), cross(x, y)) * normal) * sign(dot(cross(x, y), z));

    vec3 toEye = normalize(eye - world.xyz);
    float facing = dot(n, toLight);
    float glow = glowAndBone.x;
    // A little slope inside each band tells neighbouring facets apart.
    float relief = mix(0.93 + 0.05 * n.y + 0.07 * facing, 1.0, glow);

    surface = vec4(color.rgb * relief, color.a) * tint;
    terms = vec4(facing, 1.0 - dot(n, toEye), (gl_Position.w - fogRange.x) * fogRange.y, glow);
}
