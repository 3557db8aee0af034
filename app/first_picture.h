// The picture shown in the window's very first frame, before the fonts, the
// canvas, the sounds and the 3D scene are loaded: the night ground, the club's
// emblem and the title. It keeps the window from staying black while the
// rest loads.
#pragma once

namespace lumora {

// Draws and presents the first picture straight into the window, letterboxed
// as the canvas will be. Reads only the title's glyphs of the display face;
// without that face the emblem stands alone.
void showFirstPicture();

}  // namespace lumora
