// The leak checker's settings, in the builds that have one. It reads them before anything else runs, and LSAN_OPTIONS
// adds to them. So this file stays out of the fuzzing build's traced sources: their counters are not set up yet.

#if defined(__SANITIZE_ADDRESS__)

/// The checker records each thread's dynamic thread-local blocks as a library asks for them, and guesses their bounds:
/// one that starts 16 bytes into a page is taken for the layout of an older C library, whose header before the block
/// gave its start and size. Today's C library allocates those blocks with malloc, so the checker reads the allocator's
/// own header there, and the scan at exit runs off into memory that is not mapped. A block of up to 48 bytes follows
/// straight on that 16-byte header, so it trips whenever its chunk begins a page, which depends on the run. The
/// dynamic linker allocates the blocks, and the checker counts whatever the linker allocated as reachable and scans
/// it, so leaving them unrecorded loses nothing.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_options() {
  return "intercept_tls_get_addr=0";
}

/// Memory that the software graphics driver keeps until the process ends, which the checker cannot tell from a leak.
/// Built in, so that every program of the build passes without LSAN_OPTIONS: the baker draws the icons with the driver
/// while the build runs, where no test preset sets the variable.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libgallium\nleak:libLLVM\n";
}

#endif
