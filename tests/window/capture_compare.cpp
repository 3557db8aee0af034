// Compares a capture of the 3D table with a capture of the flat fallback:
// the flat one must show the flat table's own colours where it has them, the
// 3D one must differ from it over the table, and both must agree outside it.
// Usage: lumora-capture-compare SCENE.png FLAT.png
#include <cstdio>
#include <cstdlib>

#include "raylib.h"

namespace {

struct Probe {
  int x, y;
  Color color;
  const char* what;
};

// Points of the flat table no screen draws over: the oval's fill left of the
// score panel, and the rail left of the hand.
constexpr Probe flatProbes[] = {
    {400, 430, {15, 53, 59, 255}, "felt oval"},
    {281, 600, {6, 16, 28, 255}, "rail"},
};

bool near(Color a, Color b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SCENE.png FLAT.png\n", argv[0]);
    return 2;
  }
  SetTraceLogLevel(LOG_WARNING);
  Image scene = LoadImage(argv[1]);
  Image flat = LoadImage(argv[2]);
  ImageFormat(&scene, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
  ImageFormat(&flat, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
  if (scene.width != 1280 || scene.height != 800 || flat.width != 1280 || flat.height != 800) {
    std::fprintf(stderr, "captures must both be 1280 x 800\n");
    return 1;
  }
  int failures = 0;

  for (const Probe& p : flatProbes) {
    const Color seen = GetImageColor(flat, p.x, p.y);
    if (!near(seen, p.color, 3)) {
      std::fprintf(stderr, "flat capture: %s at (%d, %d) is (%d, %d, %d), expected (%d, %d, %d)\n", p.what, p.x, p.y,
                   seen.r, seen.g, seen.b, p.color.r, p.color.g, p.color.b);
      ++failures;
    }
  }

  // Over the table most pixels differ; left of it (sidebar) none do.
  long tablePixels = 0, tableDiffering = 0, sideDiffering = 0;
  for (int y = 0; y < 800; ++y) {
    for (int x = 0; x < 1280; ++x) {
      const bool same = near(GetImageColor(scene, x, y), GetImageColor(flat, x, y), 24);
      if (x >= 264 && y >= 75) {
        ++tablePixels;
        tableDiffering += same ? 0 : 1;
      } else if (x < 264 && !near(GetImageColor(scene, x, y), GetImageColor(flat, x, y), 0)) {
        ++sideDiffering;
      }
    }
  }
  const double share = static_cast<double>(tableDiffering) / static_cast<double>(tablePixels);
  std::printf("table area differing: %.1f%%; pixels differing left of the table: %ld\n", share * 100.0, sideDiffering);
  if (share < 0.25) {
    std::fprintf(stderr, "the 3D capture hardly differs from the flat one over the table\n");
    ++failures;
  }
  if (sideDiffering > 0) {
    std::fprintf(stderr, "the captures differ outside the table\n");
    ++failures;
  }

  UnloadImage(scene);
  UnloadImage(flat);
  return failures == 0 ? 0 : 1;
}
