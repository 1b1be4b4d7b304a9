#pragma once
// The library's start-up and shut-down: every module's initialisation once, in dependency order,
// and the finalisations in reverse. The shared library runs them when it is loaded and unloaded;
// a program linked against the layers directly calls InitializePackage itself.

namespace zu {

// Safe to call more than once; only the first call (since the last FinalizePackage) does work.
void InitializePackage();
void FinalizePackage();

}  // namespace zu
