// The one shader of the 3D table scene (GLSL 330, GLSL ES 300 in a page): a key light from the
// upper left, a weak fill from the right, a narrow sheen, and a texture
// window so the card faces can sample their cell of the atlas.
#pragma once

// The version line, and in a page the float precision ES asks for.
#if defined(__EMSCRIPTEN__)
#define LUMORA_GLSL_HEADER "#version 300 es\nprecision highp float;\n"
#else
#define LUMORA_GLSL_HEADER "#version 330\n"
#endif

namespace lumora {

inline constexpr const char* sceneVertexShader = LUMORA_GLSL_HEADER R"(in vec3 vertexPosition;
in vec2 vertexTexCoord;
in vec3 vertexNormal;
in vec4 vertexColor;

uniform mat4 mvp;
uniform mat4 matNormal;

out vec2 fragUv;
out vec3 fragNormal;
out vec4 fragColor;

void main() {
  fragUv = vertexTexCoord;
  fragNormal = normalize((matNormal * vec4(vertexNormal, 0.0)).xyz);
  fragColor = vertexColor;
  gl_Position = mvp * vec4(vertexPosition, 1.0);
}
)";

inline constexpr const char* sceneFragmentShader = LUMORA_GLSL_HEADER R"(in vec2 fragUv;
in vec3 fragNormal;
in vec4 fragColor;

uniform sampler2D texture0;
uniform vec4 colDiffuse;
uniform vec4 atlasRect;
uniform float paperLight;

out vec4 finalColor;

void main() {
  vec4 surface = texture(texture0, atlasRect.xy + fragUv * atlasRect.zw) * colDiffuse * fragColor;
  vec3 n = normalize(fragNormal);
  float key = max(dot(n, normalize(vec3(-0.45, 0.8, 0.65))), 0.0);
  float fill = max(dot(n, normalize(vec3(0.8, 0.25, -0.5))), 0.0);
  float sheen = pow(max(dot(n, normalize(vec3(-0.3, 0.6, 0.9))), 0.0), 22.0) * 0.13;
  finalColor = vec4(surface.rgb * (0.46 + 0.55 * key + 0.18 * fill + paperLight) + sheen * surface.rgb, surface.a);
}
)";

}  // namespace lumora
