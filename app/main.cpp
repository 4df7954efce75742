// Until the oscilloscope window exists, Ulka starts as a headless check: it renders one refresh of a
// 1 kHz sine on channel A and a triangle on channel B and writes it to ulka-ecran.png.

#include "engine/Couleurs.h"
#include "engine/Derives.h"
#include "engine/EcranOscillo.h"
#include "engine/Horloge.h"
#include "engine/Rafraichissement.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    using namespace ulka;
    EtatBanc e;
    e.TypeWaveA = WaveSinus;
    e.FreqA = 1000;
    e.PeriodeA = 0.001;
    e.TypeWaveB = WaveTriangle;
    e.UmB = 2000000;
    e.FreqB = 500;
    e.PeriodeB = 0.002;
    e.BDTIndex = 8;
    e.OnFlag = true;
    AppliquerDimensionIndex(e);
    CalculerTousDerives(e);
    CalculerCouleurs(e);
    EcranOscillo ecran;
    ecran.CreerBitmaps();
    ecran.DessinerGraticule(e);
    CalculerEtDessiner(e, ecran, HorlogeJour().Maintenant());
    if (!ecran.BitmapEcran().save("ulka-ecran.png")) {
        std::fprintf(stderr, "Impossible d'écrire ulka-ecran.png\n");
        return 1;
    }
    std::printf("Écran de l'oscilloscope écrit dans ulka-ecran.png (%dx%d)\n", e.EcranW, e.EcranH);
    return 0;
}
