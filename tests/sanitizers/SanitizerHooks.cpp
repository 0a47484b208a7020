// Linked into every program of the sanitizer build, so that a test, the playtester or the game
// started by hand is checked as the test script checks it. Options in the environment still win.
extern "C" {

// The address checker guesses a dynamic TLS block's bounds from a header that glibc no longer
// writes: a block that lands 16 bytes into a page gets a wild range, and the leak check crashes
// reading it. Nothing of ours keeps heap memory only in a library's dynamic TLS.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

const char* __lsan_default_options() { return "suppressions=" KV_LSAN_SUPPRESSIONS; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// A library unloaded before the leak check (the graphics driver is) leaves what it still holds
// with no module to name it by. Kept loaded to the end, it stays whole to the check.
int dlclose(void*) { return 0; }
}
