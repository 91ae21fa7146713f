// One triangle that covers the view at the far plane, so only the pixels that nothing else reached are shaded.
uniform vec3 rise;  // height of the view ray: at the centre, and its change to the right and top edges

out float height;

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    height = rise.x + dot(rise.yz, corner);
    gl_Position = vec4(corner, 1.0, 1.0);
}
