// The Statistics dialog.
#include "app/app.h"

namespace lumora {

void App::drawStatisticsDialog() {}

}  // namespace lumora
