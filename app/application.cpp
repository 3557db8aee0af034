#include "app/application.h"

namespace lumora {

int runApplication(int, char**) { return 0; }

}  // namespace lumora
