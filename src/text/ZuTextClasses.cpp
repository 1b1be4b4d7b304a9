/*
 * Hands the smooth label's class to the VCL class registry.
 */
#include "src/text/ZuTextClasses.h"

#include "src/text/ZuSmoothLabel.h"

namespace zu {

void RegisterTextClasses() { vcl::RegisterClasses({TZuSmoothLabel::StaticClass()}); }

}  // namespace zu
