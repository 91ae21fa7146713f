in float height;

uniform vec3 horizonColor;
uniform vec3 zenithColor;

out vec4 pixel;

void main() {
    float t = clamp(height, 0.0, 1.0);
    pixel = vec4(mix(horizonColor, zenithColor, t * (2.0 - t)), 1.0);
}
