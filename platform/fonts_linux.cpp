// Font look-up through fontconfig. A match must be the family and weight
// asked for: fontconfig always offers some font, and a wrong one is worse
// than the built-in fallback the caller uses instead.
#include <fontconfig/fontconfig.h>

#include "platform/fontconfig_lookup.h"
#include "platform/fonts.h"

namespace lumora {

namespace {

// The same value goes into the request and into the check on the result, so both always mean the
// same weight.
int fcWeight(FontWeight weight) {
  return weight == FontWeight::Semibold ? FC_WEIGHT_SEMIBOLD : FC_WEIGHT_BOLD;
}

// A font can carry several family names, for example one per language, so this walks the indices
// until fontconfig reports no further entry. Case is ignored.
bool hasFamily(FcPattern* font, const char* family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family)) == 0) return true;
  }
  return false;
}

}  // namespace

std::string findFontFile(const char* family, FontWeight weight) {
  if (!FcInit()) return {};
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return {};
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, fcWeight(weight));
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
  // Both substitutions must come before FcFontMatch, which expects a completed pattern. They can
  // add other families to it, one more reason to check the result.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);

  std::string path;
  FcResult result = FcResultNoMatch;
  FcPattern* font = FcFontMatch(nullptr, pattern, &result);
  if (font) {
    int matchedWeight = -1;
    int matchedSlant = -1;
    FcChar8* file = nullptr;
    // One failed test leaves `path` empty. The file name belongs to `font`, so it is copied into
    // `path` before the pattern is destroyed.
    if (hasFamily(font, family) && FcPatternGetInteger(font, FC_WEIGHT, 0, &matchedWeight) == FcResultMatch &&
        matchedWeight == fcWeight(weight) && FcPatternGetInteger(font, FC_SLANT, 0, &matchedSlant) == FcResultMatch &&
        matchedSlant == FC_SLANT_ROMAN && FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) {
      path = reinterpret_cast<const char*>(file);
    }
    FcPatternDestroy(font);
  }
  FcPatternDestroy(pattern);
  return path;
}

namespace {

struct Face {
  const char* family;
  FontWeight weight;
};

}  // namespace

std::vector<std::filesystem::path> fontFiles(FontRole role) {
  std::vector<Face> faces;
  switch (role) {
    case FontRole::Body:
      faces = {{"Open Sans", FontWeight::Semibold}};
      break;
    case FontRole::Bold:
      faces = {{"Open Sans", FontWeight::Bold}};
      break;
    case FontRole::Display:
      // Order is preference: with both installed the result has two entries, Caladea first; with
      // only DejaVu Serif it has that one.
      faces = {{"Caladea", FontWeight::Bold}, {"DejaVu Serif", FontWeight::Bold}};
      break;
  }
  std::vector<std::filesystem::path> files;
  for (const Face& face : faces) {
    std::string path = findFontFile(face.family, face.weight);
    if (!path.empty()) files.emplace_back(std::move(path));
  }
  return files;
}

}  // namespace lumora
