/*
 * Turns a requested face name, style and pitch into a concrete font file by way of fontconfig.
 * LookupFace consults its table first and calls Resolve only on a miss; Resolve takes either a
 * pinned family or an exact fontconfig match, then works down through substitutes.
 * LookupFallbackFace takes another route, walking fontconfig's sorted list for a face that
 * contains one given character. Both reduce an FcPattern to a Match and let ChoiceFrom compare it
 * with the request to decide which styles have to be synthesised.
 */
#include "platform/gdi/text/FaceLookup.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <tuple>

namespace win::gdi::text {
namespace {

constexpr const char* kSans = "DejaVu Sans";
constexpr const char* kMono = "DejaVu Sans Mono";
constexpr const char* kSerif = "DejaVu Serif";

struct Pin {
  const char* name;  // lower case
  const char* family;
};

// PinnedFamily compares a lower-cased request with these names, so an entry containing a capital
// would never match. The DejaVu names map to themselves, which sends explicit requests for them
// down the pinned path as well.
constexpr Pin kPins[] = {
    {"ms sans serif", kSans},
    {"ms shell dlg", kSans},
    {"ms shell dlg 2", kSans},
    {"tahoma", kSans},
    {"arial", kSans},
    {"verdana", kSans},
    {"segoe ui", kSans},
    {"system", kSans},
    {"dejavu sans", kSans},
    {"courier new", kMono},
    {"courier", kMono},
    {"fixedsys", kMono},
    {"terminal", kMono},
    {"dejavu sans mono", kMono},
    {"times new roman", kSerif},
    {"dejavu serif", kSerif},
};

std::string Lower(const std::string& s) {
  std::string out = s;
  // The lambda takes unsigned char because std::tolower is undefined for the negative values a
  // plain char can hold.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

// The comparison is case-sensitive. It works for pinned faces because MatchFace writes the family
// back exactly as it was asked for.
BYTE GenericFamilyOf(const std::string& family) {
  if (family == kSans) return FF_SWISS;
  if (family == kMono) return FF_MODERN;
  if (family == kSerif) return FF_ROMAN;
  return FF_DONTCARE;
}

const char* FamilyForPitchAndFamily(BYTE pitchAndFamily) {
  // The low two bits hold the pitch and the high four the family. Pitch is tested first, so
  // FIXED_PITCH | FF_ROMAN gives the monospaced face, not the serif one.
  if ((pitchAndFamily & 0x03) == FIXED_PITCH || (pitchAndFamily & 0xF0) == FF_MODERN) return kMono;
  if ((pitchAndFamily & 0xF0) == FF_ROMAN) return kSerif;
  return kSans;
}

// Destroyed at exit, so that leak checkers see fontconfig's caches freed.
class Fontconfig {
 public:
  Fontconfig() : config(FcInitLoadConfigAndFonts()) {}
  ~Fontconfig() {
    if (config) FcConfigDestroy(config);
  }
  FcConfig* const config;
};

// Built on the first call. The result is null when fontconfig could not load its configuration, so
// callers test it before use.
FcConfig* Config() {
  static Fontconfig fontconfig;
  return fontconfig.config;
}

struct Match {
  std::string file;
  int index = 0;
  std::string family;
  bool bold = false;
  bool italic = false;
};

bool HasFamily(FcPattern* pattern, const std::string& wanted) {
  const std::string lowerWanted = Lower(wanted);
  FcChar8* name = nullptr;
  // A pattern may list several names for one font, for example localised ones, so each is tried
  // until the index runs out. The strings belong to the pattern and are not freed here.
  for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (Lower(reinterpret_cast<const char*>(name)) == lowerWanted) return true;
  }
  return false;
}

// Copies what it needs out of the pattern, so the caller may destroy the pattern afterwards. A
// font without file, family or the scalable flag is refused.
std::optional<Match> MatchOf(FcPattern* font) {
  FcChar8* file = nullptr;
  FcChar8* family = nullptr;
  FcBool scalable = FcFalse;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
      FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch ||
      FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable) {
    return std::nullopt;
  }
  Match match;
  match.file = reinterpret_cast<const char*>(file);
  match.family = reinterpret_cast<const char*>(family);
  // These defaults stand when a property is absent, since the getters leave the variable alone on
  // failure.
  int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
  FcPatternGetInteger(font, FC_SLANT, 0, &slant);
  match.index = index;
  // Medium weights count as regular and demibold upwards as bold; an oblique slant counts as
  // italic, just as a true italic does.
  match.bold = weight >= FC_WEIGHT_DEMIBOLD;
  match.italic = slant != FC_SLANT_ROMAN;
  return match;
}

// The caller owns the returned pattern and must destroy it.
FcPattern* RequestPattern(const std::string& family, bool bold, bool italic) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  return pattern;
}

// The best scalable face of `family`; with `exactFamily` a substitute of another family does not
// count as found.
std::optional<Match> MatchFace(const std::string& family, bool bold, bool italic,
                               bool exactFamily) {
  FcConfig* config = Config();
  if (!config) return std::nullopt;
  FcPattern* pattern = RequestPattern(family, bold, italic);
  // Fontconfig expects both substitutions, configuration rules first and defaults second, before a
  // pattern is matched.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!found) return std::nullopt;
  std::optional<Match> match = MatchOf(found);
  // FcFontMatch returns the nearest font even when the family is not installed, so an exact
  // request has to check the names itself.
  if (match && exactFamily) {
    if (HasFamily(found, family)) {
      // Keeps the requested spelling, which may be an alternative name of the font and not the
      // first one that MatchOf read.
      match->family = family;
    } else {
      match.reset();
    }
  }
  FcPatternDestroy(found);
  return match;
}

// The first face in fontconfig's order for the family that has `ch`.
std::optional<Match> MatchFaceWith(const std::string& family, bool bold, bool italic, char32_t ch) {
  FcConfig* config = Config();
  if (!config) return std::nullopt;
  FcPattern* pattern = RequestPattern(family, bold, italic);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // FcFalse turns trimming off, so faces that add no new characters over earlier ones stay in the
  // list.
  FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result);
  FcPatternDestroy(pattern);
  if (!sorted) return std::nullopt;
  std::optional<Match> match;
  // The loop also goes on when MatchOf refuses a face, so a bitmap font that has the character
  // does not end the search.
  for (int i = 0; i < sorted->nfont && !match; ++i) {
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &charset) != FcResultMatch ||
        !FcCharSetHasChar(charset, FcChar32(ch))) {
      continue;
    }
    match = MatchOf(sorted->fonts[i]);
  }
  FcFontSetDestroy(sorted);
  return match;
}

// A style is synthesised only when it was asked for and the file lacks it: a bold request met by a
// regular face sets synthesizeBold, while a bold face found for a regular request is used as it
// is.
FaceChoice ChoiceFrom(const Match& match, const FaceRequest& request) {
  FaceChoice choice;
  choice.file = match.file;
  choice.faceIndex = match.index;
  choice.family = match.family;
  choice.genericFamily = GenericFamilyOf(match.family);
  choice.synthesizeBold = request.bold && !match.bold;
  choice.synthesizeItalic = request.italic && !match.italic;
  return choice;
}

// Pinned faces are always taken upright, so that a machine with the oblique DejaVu files of
// fonts-dejavu-extra draws the same italics as one with fonts-dejavu-core only.
std::optional<FaceChoice> PinnedChoice(const char* family, const FaceRequest& request) {
  std::optional<Match> match = MatchFace(family, request.bold, false, true);
  if (!match) return std::nullopt;
  // The request still carries the italic flag that MatchFace was not given, so an upright match
  // comes out with synthesizeItalic set.
  return ChoiceFrom(*match, request);
}

// Tries the pinned family or the exact name, then DejaVu Sans, then whatever fontconfig offers for
// sans-serif. If all fail, the choice has an empty file, for which Engine::FaceFor gives a null
// face.
FaceChoice Resolve(const FaceRequest& request) {
  const char* pinned = request.faceName.empty() ? FamilyForPitchAndFamily(request.pitchAndFamily)
                                                : PinnedFamily(request.faceName);
  if (pinned) {
    if (auto choice = PinnedChoice(pinned, request)) return *choice;
  } else if (auto match = MatchFace(request.faceName, request.bold, request.italic, true)) {
    return ChoiceFrom(*match, request);
  }
  if (auto choice = PinnedChoice(kSans, request)) return *choice;
  if (auto match = MatchFace("sans-serif", request.bold, request.italic, false)) {
    return ChoiceFrom(*match, request);
  }
  FaceChoice none;
  none.family = kSans;
  none.genericFamily = FF_SWISS;
  return none;
}

}  // namespace

const char* PinnedFamily(const std::string& faceName) {
  const std::string lower = Lower(faceName);
  for (const Pin& pin : kPins) {
    if (lower == pin.name) return pin.family;
  }
  return nullptr;
}

const FaceChoice* LookupFallbackFace(const std::string& family, bool bold, bool italic,
                                     char32_t ch) {
  using Key = std::tuple<std::string, bool, bool, char32_t>;
  // Misses are stored as an empty optional, so a character that no face has does not cause a
  // second sort. Map nodes do not move, so returned pointers survive later insertions.
  static std::map<Key, std::optional<FaceChoice>> remembered;
  Key key{family, bold, italic, ch};
  auto it = remembered.find(key);
  if (it == remembered.end()) {
    std::optional<FaceChoice> choice;
    if (std::optional<Match> match = MatchFaceWith(family, bold, italic, ch)) {
      choice = ChoiceFrom(*match, FaceRequest{family, bold, italic, 0});
    }
    it = remembered.emplace(key, std::move(choice)).first;
  }
  return it->second ? &*it->second : nullptr;
}

const FaceChoice& LookupFace(const FaceRequest& request) {
  using Key = std::tuple<std::string, bool, bool, BYTE>;
  static std::map<Key, FaceChoice> remembered;
  // Pitch and family enter the key only for an empty name, the one case in which Resolve reads
  // them. "Tahoma" and "TAHOMA" therefore share an entry whatever their pitch bits.
  Key key{Lower(request.faceName), request.bold, request.italic,
          request.faceName.empty() ? request.pitchAndFamily : BYTE(0)};
  auto it = remembered.find(key);
  if (it == remembered.end()) it = remembered.emplace(key, Resolve(request)).first;
  return it->second;
}

}  // namespace win::gdi::text
