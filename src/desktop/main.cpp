// vorrel: the game in a window, or one frame drawn offscreen to a PNG.
#include "desktop/DesktopApp.h"

int main(int argc, char** argv) { return desktop::RunMain(argc, argv); }
