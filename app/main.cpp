// Ulka's entry point. Until the main window exists, the program opens the oscilloscope alone.

#include "scope/BarF.h"
#include "scope/ScopeF.h"

#include "engine/Couleurs.h"

#include <QApplication>
#include <QPalette>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Ulka"));
    // The classic grey of bench instrument panels; the knobs' lit bevels read against it.
    QPalette palette = app.palette();
    for (auto role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, QColor(192, 192, 192));
    app.setPalette(palette);
    ulka::EtatBanc banc;
    ulka::CalculerCouleurs(banc);
    ulka::TBarF barF;
    ulka::TScopeF scope(banc, barF, ulka::ServicesScope{});
    scope.FermetureAutorisee = true; // alone, the oscilloscope is the application
    scope.show();
    return app.exec();
}
