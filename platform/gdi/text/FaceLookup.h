#pragma once
// Which font file stands behind a logical font's face name. The framework's and the system's
// well-known family names are pinned to the DejaVu faces of fonts-dejavu-core, so that metrics are
// the same on every machine; other names go to fontconfig, and a name fontconfig cannot find
// falls back to DejaVu Sans.

#include <string>

#include "platform/gdi/WinTypes.h"

namespace win::gdi::text {

struct FaceRequest {
  std::string faceName;  // may be empty: the family is then chosen from pitchAndFamily
  bool bold = false;
  bool italic = false;
  BYTE pitchAndFamily = 0;
};

struct FaceChoice {
  std::string file;                  // empty when no font at all could be found
  int faceIndex = 0;                 // within the file
  std::string family;                // the family actually used, as GetTextFaceA reports it
  BYTE genericFamily = FF_DONTCARE;  // FF_SWISS, FF_MODERN, FF_ROMAN or FF_DONTCARE
  // Styles the file lacks and the engine draws itself.
  bool synthesizeBold = false;
  bool synthesizeItalic = false;

  friend bool operator==(const FaceChoice&, const FaceChoice&) = default;
};

// The pinned DejaVu family for a well-known name (case-insensitive), or nullptr.
const char* PinnedFamily(const std::string& faceName);

// Looks the face up (results are remembered, so repeated requests are cheap).
const FaceChoice& LookupFace(const FaceRequest& request);

// The scalable face that fontconfig ranks first for `family` among those that have `ch`, with
// the styles it lacks to be synthesised; nullptr when no installed face has the character.
// Results are remembered.
const FaceChoice* LookupFallbackFace(const std::string& family, bool bold, bool italic,
                                     char32_t ch);

}  // namespace win::gdi::text
