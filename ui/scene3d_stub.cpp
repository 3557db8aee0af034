// The 3D table scene is not built yet: every hook is inert and the screens
// draw the flat table and cards.
#include "ui/ui.h"

namespace lumora {

class Scene3D {};

Ui::Ui() = default;
Ui::~Ui() = default;

void Ui::prepareScene3D(const Game&, const std::array<float, 52>&) {}
bool Ui::hasScene3D() const {
  return false;
}
void Ui::drawScene3D() {}
void Ui::drawHand3D() {}
void Ui::unloadScene3D() {
  scene3D.reset();
}

}  // namespace lumora
