// Built only into the programs of the sanitizer build.
//
// The graphics driver keeps a few kilobytes until the process ends and is unloaded on the way out. The leak checker
// then finds their allocation in a library that is gone, which no suppression can name. Keeping every library loaded
// lets the suppressions see the driver's name; the process is about to end anyway.

extern "C" int dlclose(void* /*library*/) {
    return 0;
}
