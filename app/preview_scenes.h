// Prepared situations to start in, for screenshots and visual checks.
#pragma once

#include <string>

namespace lumora {

class App;

// An empty or unknown name changes nothing.
void preparePreview(App& app, const std::string& scene);

}  // namespace lumora
