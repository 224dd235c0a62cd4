// The game's program. The window, the hub and the scene arrive with the platform layer.
#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
  CLI::App app{"Tumblebox: a ragdoll physics sandbox"};
  app.set_version_flag("--version", std::string("tumblebox ") + TUMBLEBOX_VERSION);
  CLI11_PARSE(app, argc, argv);
  std::fprintf(stderr, "tumblebox: the window is not built yet\n");
  return 1;
}
