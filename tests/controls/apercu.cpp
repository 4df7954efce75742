// ulka-apercu-controls: draws the oscilloscope's knobs, spin buttons, coupling switches and pictures on a
// panel and writes it at four times its size, for checking by eye.

#include "controls/CouleursPanneau.h"
#include "controls/Images.h"
#include "controls/InverseurCouplage.h"
#include "controls/SpinFleches.h"
#include "controls/TPotar.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdio>

using namespace ulka;

namespace {

// One knob: its position and square size, bevel width, start angle and sweep, value range and
// starting position, and whether to draw several ticks or one.
struct Reglage {
    int x, y, taille, biseau, depart, plage, min, max, position;
    bool multiples;
    bool ticks;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The application is built before the argument check so that Qt first removes its own options
    // from argv.
    if (argc < 2) {
        std::fprintf(stderr, "usage: ulka-apercu-controls <fichier.png>\n");
        return 2;
    }
    QWidget panneau;
    panneau.setFixedSize(330, 240);
    // Intensity, focus, horizontal position, time base, sensitivity, vertical position.
    const Reglage reglages[] = {
        {29, 35, 30, 2, 255, 190, 1, 10, 8, true, true},
        {29, 77, 30, 2, 270, 180, -4, 4, 1, false, false},
        {68, 20, 36, 2, 225, 270, -1000, 1000, 300, false, true},
        {270, 38, 44, 3, 240, 300, 0, 17, 5, true, true},
        {46, 120, 40, 3, 240, 300, 0, 11, 11, true, true},
        {116, 124, 36, 2, 315, 270, -1250, 1250, -1250, false, true},
        {160, 20, 31, 2, 270, 270, 0, 100, 50, false, true},
    };
    // Each knob is parented to the panel, which owns it; the fields go straight to the matching
    // setters.
    for (const Reglage& r : reglages) {
        auto* k = new TPotar(&panneau);
        k->setGeometry(r.x, r.y, r.taille, r.taille);
        k->setBevelWidth(r.biseau);
        k->setStartAngle(r.depart);
        k->setPlageAngle(r.plage);
        k->setMin(r.min);
        k->setMax(r.max);
        k->setPosition(r.position);
        k->setShowTick(r.ticks);
        k->setShowMultipleTicks(r.multiples);
    }
    // Three spin buttons side by side, the last one disabled to show its greyed look.
    for (int i = 0; i < 3; ++i) {
        auto* s = new SpinFleches(&panneau);
        s->move(10 + 20 * i, 160);
        s->setEnabled(i != 2);
    }
    // Coupling switches at AC, DC and GND, and a disabled one.
    for (int i = 0; i < 4; ++i) {
        auto* c = new InverseurCouplage(&panneau);
        c->setGeometry(10 + 28 * i, 192, 22, 40);
        // i % 3 gives positions 0, 1 and 2, then 0 again for the fourth switch, which is disabled.
        c->setPosition(i % 3);
        c->setEnabled(i != 3);
    }
    // Pictures are keyed against the panel's button face colour, so their backgrounds match the
    // panel.
    const QColor face = CouleurFaceBouton(panneau.palette());
    int x = 80;
    for (const char* nom : {"marche", "raz", "aide", "front_montant", "front_descendant", "auto", "declenche",
                            "centre", "fermer", "BIT11", "Couplage"}) {
        auto* l = new QLabel(&panneau);
        l->setPixmap(ImageTransparente(QString::fromLatin1(nom), face));
        l->adjustSize();
        // Each picture is centred on row 170, and the next starts 4 pixels after its right edge.
        l->move(x, 170 - l->height() / 2);
        x += l->width() + 4;
    }
    auto* logo = new QLabel(&panneau);
    logo->setPixmap(ImageTransparente(QStringLiteral("LOGO"), face));
    logo->adjustSize();
    logo->move(160, 70);

    // grab() renders the panel without showing it; the fourfold scaling uses nearest-neighbour, so
    // single pixels stay sharp.
    const QImage vue = panneau.grab().toImage();
    if (!vue.scaled(vue.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation)
             .save(QString::fromLocal8Bit(argv[1]))) {
        // Exit codes: 2 for a missing argument, 1 for a failed write, 0 on success.
        std::fprintf(stderr, "ulka-apercu-controls: écriture impossible\n");
        return 1;
    }
    return 0;
}
