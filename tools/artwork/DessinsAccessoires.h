#pragma once
// Pictures of the accessory windows: the dynamo's wheel, the three batteries, and the rectifier board's
// components. A masked picture comes as a pair: the picture on a white ground, and its mask, white
// where the picture is opaque and black elsewhere.

#include "Dessins.h"

#include <QImage>
#include <vector>

namespace artwork {

QImage RoueDynamo();   // dynamo: 160 x 107
QImage TroisPiles();   // BIT12: 150 x 84, flat battery, round cell, 9 V battery
QImage Transfo();      // 80 x 90, secondary terminals at (62..79, 15) and (62..79, 75)
QImage Douille();      // BIT20: 34 x 34, red banana socket seen from above
QImage Fiche();        // BIT22: 76 x 62, red banana plug on its lead, plugged at (17, 17)
QImage Resistance();   // BIT24: 26 x 74, vertical
QImage DiodeCouchee(); // BIT26: 52 x 20, cathode on the right, with its wire ends
QImage DiodeBaisse();  // Diode1: 50 x 50, from upper left to lower right, cathode at the lower right
QImage DiodeMonte();   // Diode2: 50 x 50, from lower left to upper right, cathode at the upper right
QImage Condensateur(); // BIT27: 34 x 64, vertical, positive lead at the top

// The white-ground picture and the mask of a drawing made on a transparent ground.
QImage SurBlanc(const QImage& dessin);
QImage Masque(const QImage& dessin);

// Every accessory picture (masks included), in a fixed order.
const std::vector<Dessin>& DessinsAccessoires();

} // namespace artwork
