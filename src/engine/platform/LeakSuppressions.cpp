// What the leak sanitizer would wrongly report. It calls these functions by name.

/// Fontconfig links its records by offsets, so the sanitizer cannot see that they are still in use. The graphics
/// driver is unloaded with the window, and what its globals held then belongs to no known module.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:<unknown module>"; }

/// The runtime would note where each thread's thread-local storage of a library loaded at run time lies (the graphics
/// driver's shader compiler has some), to look through it at the leak check. Such a block comes from malloc in the C
/// library here, and the runtime can only guess its size: where the block begins 16 bytes into a page, it takes the
/// allocator's own header just before it for the one that an old C library wrote there, and reads from it a start
/// where nothing is mapped and a length of gigabytes. The check at exit then crashes on that start, and the program
/// fails however it ended. Otherwise the runtime notes no length at all, and the blocks, being allocations like any
/// other, are reached through the thread's own storage, so the check looks through them either way.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0:intercept_tls_get_addr=0"; }
