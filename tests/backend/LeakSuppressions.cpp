// The system's D-Bus library, which SDL's video start-up uses, keeps what it read allocated until
// the process ends; the leak checker is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
