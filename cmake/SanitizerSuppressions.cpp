// LeakSanitizer's suppressions for the sanitizer build (VORREL_SANITIZE): leaks inside system
// libraries, outside our code, that a program cannot free (the D-Bus connection SDL opens for
// the screen saver and the input methods keeps its allocations to the end). Only libraries of
// the system belong here; a leak in our code is a finding. The runtime asks for this list at
// start; every program and test of that build links it.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:libfontconfig.so\n"
         "leak:libX11.so\n"
         "leak:libxcb.so\n"
         "leak:libasound.so\n"
         "leak:libGLX_mesa.so\n"
         "leak:libgallium\n"
         "leak:swrast_dri.so\n";
}
