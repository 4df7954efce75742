// ulka-apercu-accessoires: shows the supply, dynamo, battery and rectifier-board windows in their
// configurations and writes each one as a PNG into a folder, for checking by eye.
//   ulka-apercu-accessoires <dossier>

#include "instruments/alim/AlimF.h"
#include "instruments/dynamo/DynamoF.h"
#include "instruments/piles/PileF.h"
#include "instruments/plaquette/PlaqueF.h"

#include "controls/BarF.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

using namespace ulka;

namespace {

// Lets pending events run first, so the shown window is laid out and painted before it is grabbed.
// Saves the image as <nom>.png in the folder and prints the path, followed by "(échec)" when the
// save fails.
bool Ecrire(QWidget& w, const QDir& dossier, const QString& nom) {
    QApplication::processEvents();
    const QString chemin = dossier.filePath(nom + QStringLiteral(".png"));
    const bool ok = w.grab().save(chemin, "PNG");
    std::printf("%s %s\n", qPrintable(chemin), ok ? "" : "(échec)");
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The QApplication already exists at this point. Without a folder argument nothing is built
    // and the exit code is 2.
    if (argc < 2) {
        std::fprintf(stderr, "usage: ulka-apercu-accessoires <dossier>\n");
        return 2;
    }
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    // Creates the folder and any missing parents. The result is not checked, so a folder that
    // cannot be made only shows up as failed saves.
    QDir().mkpath(dossier.path());
    EtatBanc e;
    Restrictions droits;
    Connexions cx;
    TBarF bar;
    const Couleur fond = 0xEBFFFF;
    ServicesInstrument s;
    // The callback always answers true, so no window here refuses to close.
    s.fermetureAutorisee = [] { return true; };

    ModeleAlim ma;
    ma.UmCont = 4500000;
    // true selects channel A, whose window title reads "Voie A".
    TAlimF alim(ma, e, droits, true, bar, s);
    alim.show();
    Ecrire(alim, dossier, QStringLiteral("alim"));

    ModeleDynamo md;
    md.VitesseDynamo = 1240;
    cx.DynamoVoie = 2;
    TDynamoF dynamo(md, e, cx, droits, bar, s);
    dynamo.show();
    Ecrire(dynamo, dossier, QStringLiteral("dynamo"));

    ModelePiles mp;
    cx.PilesVoie = 1;
    TPileF piles(mp, e, cx, droits, s);
    piles.show();
    // Three battery models, with the second one reversed. MiseAJour is called after each change so
    // the window redraws from the updated model before it is grabbed.
    for (int m = 0; m < 3; ++m) {
        mp.PileModele = m;
        mp.PileInverse = m == 1;
        piles.MiseAJour();
        Ecrire(piles, dossier, QStringLiteral("piles%1").arg(m + 1));
    }

    ModelePlaquette mq;
    TPlaqueF plaque(mq, e, cx, droits, fond, s);
    // Each board setup, half-wave then full-wave, is captured in four states. Relit makes the
    // window reread the model after its fields change.
    for (bool simple : {true, false}) {
        cx.SimpleAlternance = simple;
        plaque.show();
        plaque.Reinitialise();
        const QString montage = simple ? QStringLiteral("simple") : QStringLiteral("double");
        Ecrire(plaque, dossier, montage + QStringLiteral("_vide"));
        mq.SondeTransfo = true;
        mq.SondeResistance = simple;
        mq.SymboleDiodeFlag = false;
        plaque.Relit();
        Ecrire(plaque, dossier, montage + QStringLiteral("_reelles_sondes"));
        mq.SondeTransfo = false;
        mq.SondeResistance = true;
        mq.SymboleDiodeFlag = true;
        mq.CondoFlag = true;
        plaque.Relit();
        Ecrire(plaque, dossier, montage + QStringLiteral("_condensateur"));
        mq.CondoFlag = false;
        mq.SymboleDiodeFlag = false;
        plaque.Relit();
        Ecrire(plaque, dossier, montage + QStringLiteral("_reelles_resistance"));
        // Puts the model back to its defaults so the second setup starts from the same empty board
        // as the first.
        mq = ModelePlaquette{};
    }
    return 0;
}
