#pragma once
// The library's start-up and shut-down: every module's initialisation once, in dependency order,
// and the finalisations in reverse. A program calls InitializePackage once before it creates
// forms or reads form files (it registers the classes form files may name), as the framework's
// package loader does, and FinalizePackage before it ends.

namespace zu {

// Safe to call more than once; only the first call (since the last FinalizePackage) does work.
void InitializePackage();
void FinalizePackage();

}  // namespace zu
