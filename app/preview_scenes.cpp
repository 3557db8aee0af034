#include "app/preview_scenes.h"

#include "app/app.h"

namespace lumora {

void preparePreview(App&, const std::string&) {}

}  // namespace lumora
