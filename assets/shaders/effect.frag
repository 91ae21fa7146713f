// Texture and tint are both premultiplied, so a tint with no alpha adds light: one shader serves both blends.
in vec2 texel;
in vec4 tint;

uniform sampler2D image;

out vec4 pixel;

void main() {
    pixel = texture(image, texel) * tint;
}
