#pragma once
// Registers the tab sheet and page control extensions so form files can name them.

namespace zu {

void RegisterPageClasses();
void UnregisterPageClasses();

}  // namespace zu
