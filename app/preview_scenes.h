// Prepared situations to start in, for screenshots and visual checks.
#pragma once

#include <span>
#include <string>

namespace lumora {

class App;

struct PreviewScene {
  const char* name;
  // What it shows, as --list-scenes prints it.
  const char* shows;
  void (*prepare)(App&);
};

// Every scene, in the order --help and --list-scenes give them.
std::span<const PreviewScene> previewScenes();

// An empty or unknown name changes nothing.
void preparePreview(App& app, const std::string& scene);

}  // namespace lumora
