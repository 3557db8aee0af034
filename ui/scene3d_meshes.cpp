// Geometry and textures of the 3D table scene built in memory: rounded slabs
// for the cards, table, felt and rail, and the noise textures of felt and wood.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "ui/scene3d.h"

namespace lumora {

namespace {

constexpr int cornerPoints = 9;  // per quarter circle, 11.25 degrees apart
constexpr float cornerStep = 11.25f * DEG2RAD;

// The slab's outline, counter-clockwise seen from +z, starting at the
// (+x, +y) corner.
std::vector<Vector2> roundedOutline(float width, float height, float radius) {
  const float cx = width / 2.0f - radius;
  const float cy = height / 2.0f - radius;
  const Vector2 centres[4] = {{cx, cy}, {-cx, cy}, {-cx, -cy}, {cx, -cy}};
  std::vector<Vector2> points;
  points.reserve(4 * cornerPoints);
  for (int corner = 0; corner < 4; ++corner) {
    for (int k = 0; k < cornerPoints; ++k) {
      const float angle = static_cast<float>(corner) * 90.0f * DEG2RAD + static_cast<float>(k) * cornerStep;
      points.push_back({centres[corner].x + radius * std::cos(angle), centres[corner].y + radius * std::sin(angle)});
    }
  }
  return points;
}

Model modelFrom(const std::vector<Vertex>& vertices) {
  return LoadModelFromMesh(upload(vertices));
}

}  // namespace

std::pair<Model, Model> rounded(float width, float height, float radius, float thickness) {
  const std::vector<Vector2> outline = roundedOutline(width, height, radius);
  const auto uvAt = [&](Vector2 p) { return Vector2{p.x / width + 0.5f, 0.5f - p.y / height}; };
  const size_t count = outline.size();

  // The face: a fan from the centre, wound counter-clockwise toward +z.
  std::vector<Vertex> face;
  face.reserve(count * 3);
  const Vector3 up{0, 0, 1};
  for (size_t j = 0; j < count; ++j) {
    const Vector2 a = outline[j];
    const Vector2 b = outline[(j + 1) % count];
    face.push_back({{0, 0, 0}, up, uvAt({0, 0})});
    face.push_back({{a.x, a.y, 0}, up, uvAt(a)});
    face.push_back({{b.x, b.y, 0}, up, uvAt(b)});
  }

  // The side: a quad per outline segment between z = 0 and z = -thickness,
  // wound counter-clockwise as seen from outside.
  std::vector<Vertex> side;
  side.reserve(count * 6);
  for (size_t j = 0; j < count; ++j) {
    const Vector2 a = outline[j];
    const Vector2 b = outline[(j + 1) % count];
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    const Vector3 out{dy / length, -dx / length, 0};
    const Vertex topA{{a.x, a.y, 0}, out, uvAt(a)};
    const Vertex topB{{b.x, b.y, 0}, out, uvAt(b)};
    const Vertex lowA{{a.x, a.y, -thickness}, out, uvAt(a)};
    const Vertex lowB{{b.x, b.y, -thickness}, out, uvAt(b)};
    side.insert(side.end(), {topA, lowA, lowB, topA, lowB, topB});
  }
  return {modelFrom(face), modelFrom(side)};
}

Mesh upload(const std::vector<Vertex>& vertices) {
  // Zero-initialised so every field this code does not name (bones,
  // animation, indices) stays empty; arrays from MemAlloc so UnloadMesh frees them.
  Mesh mesh{};
  const int count = static_cast<int>(vertices.size());
  mesh.vertexCount = count;
  mesh.triangleCount = count / 3;
  mesh.vertices = static_cast<float*>(MemAlloc(static_cast<unsigned int>(count * 3 * sizeof(float))));
  mesh.normals = static_cast<float*>(MemAlloc(static_cast<unsigned int>(count * 3 * sizeof(float))));
  mesh.texcoords = static_cast<float*>(MemAlloc(static_cast<unsigned int>(count * 2 * sizeof(float))));
  for (int i = 0; i < count; ++i) {
    const Vertex& v = vertices[i];
    std::memcpy(mesh.vertices + 3 * i, &v.position, 3 * sizeof(float));
    std::memcpy(mesh.normals + 3 * i, &v.normal, 3 * sizeof(float));
    std::memcpy(mesh.texcoords + 2 * i, &v.uv, 2 * sizeof(float));
  }
  UploadMesh(&mesh, false);
  return mesh;
}

Texture2D grain(Color color, bool wavy) {
  constexpr int size = 256;
  Image image = GenImageColor(size, size, color);
  auto* pixels = static_cast<Color*>(image.data);
  uint32_t s = 120391u;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      s = s * 1664525u + 1013904223u;
      const int t = static_cast<int>(s >> 28);
      int shift = 0;
      if (wavy) {
        const double wave = 5.0 * std::sin(2.0 * std::sin(0.024 * x) + 0.17 * y);
        shift = (t - 8) / 3 + static_cast<int>(wave);
      } else {
        shift = (t - 8) / 4 + ((x + y) % 3 == 0 ? 1 : 0);
      }
      Color& p = pixels[y * size + x];
      const auto shifted = [shift](unsigned char c) {
        const int v = c + shift;
        return static_cast<unsigned char>(v < 0 ? 0 : (v > 255 ? 255 : v));
      };
      p = Color{shifted(color.r), shifted(color.g), shifted(color.b), 255};
    }
  }
  Texture2D texture = LoadTextureFromImage(image);
  UnloadImage(image);
  GenTextureMipmaps(&texture);
  SetTextureFilter(texture, TEXTURE_FILTER_TRILINEAR);
  return texture;
}

}  // namespace lumora
