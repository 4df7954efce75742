// ulka-apercu-petites: shows the small windows and the printing dialog one after the other and writes a
// screenshot of each into a folder, with a two-page PDF of graticules (normal and double size), for
// checking by eye under a virtual X server.

#include "shell/impression/ImpressionFond.h"
#include "shell/impression/ServiceImpression.h"
#include "shell/impression/TPrinterF.h"
#include "shell/messages/MessagesScriptes.h"
#include "shell/petites/IconeUlka.h"
#include "shell/petites/TAboutF.h"
#include "shell/petites/TFrimoF.h"
#include "shell/petites/TPEAvertF.h"
#include "shell/petites/TSplashF.h"
#include "shell/petites/TTipF.h"
#include "shell/reglages/Preferences.h"
#include "shell/utilitaires/Constantes.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <cstdio>

using namespace ulka;

namespace {

// Shows the widget, waits 300 ms so it is painted, then grabs a screen rectangle 20 pixels larger
// on every side than the window, so the frame and its shadow are in the picture. It saves it as
// "<nom>.png" in the folder and prints the path, followed by "(échec)" when the save fails.
void Photo(QWidget& w, const QDir& dossier, const char* nom) {
    w.show();
    QTest::qWait(300);
    const QPixmap ecran = w.screen()->grabWindow(0, w.x() - 20, w.y() - 20, w.width() + 40, w.height() + 40);
    const QString chemin = dossier.filePath(QString::fromLatin1(nom) + QStringLiteral(".png"));
    std::printf("%s %s\n", qPrintable(chemin), ecran.save(chemin) ? "" : "(échec)");
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // QApplication is built before this check because its constructor takes its own command-line
    // options out of argc and argv, so argv[1] is the folder whatever Qt options are given.
    if (argc < 2) {
        std::fprintf(stderr, "usage: ulka-apercu-petites <dossier>\n");
        return 2;
    }
    QApplication::setWindowIcon(IconeUlka());
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    Preferences prefs;
    // With a stored index of 33, the tip window shows tip number 34 rather than the first one.
    prefs.TipIndex = 33;

    TSplashF splash(TitrePrincipal());
    Photo(splash, dossier, "splash");
    splash.close();
    TTipF astuce(prefs, 0xEBFFFF);
    Photo(astuce, dossier, "astuce");
    astuce.close();
    TAboutF apropos;
    apropos.show();
    // Each call advances the typing animation by one tick without waiting for its timer, so after
    // 1200 ticks the picture shows typed text instead of an empty screen.
    for (int i = 0; i < 1200; ++i)
        apropos.TempsTimer();
    Photo(apropos, dossier, "apropos");
    apropos.close();
    TFrimoF merci;
    Photo(merci, dossier, "remerciements");
    merci.close();
    TPEAvertF avis(prefs);
    Photo(avis, dossier, "plein_ecran");
    avis.close();
    ImpressionSysteme imprimante;
    MessagesScriptes messages;
    // The printing dialog gets the system printer and the scripted message boxes; the other two
    // services are left null.
    TPrinterF impression(prefs, ServicesImpression{&imprimante, nullptr, &messages, nullptr});
    Photo(impression, dossier, "impression");
    impression.close();

    const QString pdf = dossier.filePath(QStringLiteral("fonds.pdf"));
    std::printf("%s %s\n", qPrintable(pdf), EcrirePdfFond(pdf, 1, false) ? "" : "(échec)");
    const QString pdf2 = dossier.filePath(QStringLiteral("fonds_double.pdf"));
    std::printf("%s %s\n", qPrintable(pdf2), EcrirePdfFond(pdf2, 1, true) ? "" : "(échec)");
    // The exit status is 0 even when a picture or PDF could not be written; a failure shows only
    // in the printed lines.
    return 0;
}
