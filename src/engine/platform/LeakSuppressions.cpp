// What the leak sanitizer would wrongly report. It calls these functions by name.

/// Fontconfig links its records by offsets, so the sanitizer cannot see that they are still in use. The graphics
/// driver is unloaded with the window, and what its globals held then belongs to no known module.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:<unknown module>"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
