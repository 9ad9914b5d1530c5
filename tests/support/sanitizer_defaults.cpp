// The sanitizers' settings for every test program, built in so that they hold however the
// program is started (by ctest, by hand, under a debugger).

extern "C" {

const char* __asan_default_options() {
  return "detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1";
}

const char* __lsan_default_options() { return "print_suppressions=0"; }

// Allocations the system libraries keep for the life of the process.
const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n"
         "leak:libdbus\n"
         "leak:libglib\n"
         "leak:libX11\n"
         "leak:libxcb\n";
}

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

}  // extern "C"
