// Two bands of light, a rim, a flash and fog. The result is premultiplied.
in vec4 surface;
in vec4 terms;

uniform vec3 lightColor;
uniform vec3 shadeColor;
uniform vec3 rimColor;
uniform vec2 rimRange;  // start, 1 / length
uniform vec4 flash;
uniform vec4 fog;  // colour, strength

out vec4 pixel;

void main() {
    float lit = clamp(terms.x * 14.0 - 1.6, 0.0, 1.0);
    vec3 color = surface.rgb * mix(mix(shadeColor, lightColor, lit), vec3(1.0), terms.w);
    color += rimColor * clamp((terms.y - rimRange.x) * rimRange.y, 0.0, 1.0);
    color = mix(color, flash.rgb, flash.a);
    color = mix(color, fog.rgb, clamp(terms.z, 0.0, 1.0) * fog.a);
    pixel = vec4(color * surface.a, surface.a);
}
