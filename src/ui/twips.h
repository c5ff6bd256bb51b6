#pragma once

// The window layouts are given in twips (1440 to the inch); on screen they are
// drawn at the classic 96 dots per inch, 15 twips to the pixel.
constexpr int twipsToPixels(int twips) {
    return (twips + 7) / 15;
}
