#pragma once
// The panel pictures. Each one has the key colour in its top-left pixel; the program replaces that
// colour by the button face when it loads the picture.

#include <QImage>
#include <vector>

namespace artwork {

struct Dessin {
    const char* nom; // file name without ".png"
    QImage (*dessiner)();
};

// Every picture the program carries, in a fixed order.
const std::vector<Dessin>& TousLesDessins();

} // namespace artwork
