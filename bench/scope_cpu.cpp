// Opens the real oscilloscope window at a given screen size, switches it on with a 1 kHz sine on A and
// a triangle on B, lets the 41 ms timer run for the given time, then prints the process's CPU time per
// second of wall time. Run it under an X server (bench/cpu_scope.sh uses xvfb-run).

#include "controls/BarF.h"
#include "scope/ScopeF.h"

#include "engine/Couleurs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QToolButton>

#include <sys/resource.h>

#include <cstdio>

namespace {
double TempsCpu() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e-6;
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int dimension = argc > 1 ? std::atoi(argv[1]) : 0;
    const double duree = argc > 2 ? std::atof(argv[2]) : 10.0;
    ulka::EtatBanc e;
    e.DimensionIndex = dimension;
    e.BDTIndex = 8;
    e.SensAIndex = e.SensBIndex = 4;
    e.DecalAPC = 500;
    e.DecalBPC = -500;
    ulka::CalculerCouleurs(e);
    ulka::TBarF bar;
    ulka::ServicesScope services;
    services.fermetureAutorisee = [] { return true; };
    ulka::TScopeF scope(e, services);
    scope.LierReglage(bar);
    scope.show();
    e.TypeWaveA = ulka::WaveSinus;
    e.UmA = 3000000;
    e.FreqA = 1000;
    e.PeriodeA = 0.001;
    e.TypeWaveB = ulka::WaveTriangle;
    e.UmB = 2000000;
    e.FreqB = 500;
    e.PeriodeB = 0.002;
    QTimer::singleShot(500, &scope, [&] {
        scope.OnBout->click();
        const double cpu0 = TempsCpu();
        auto* chrono = new QElapsedTimer;
        chrono->start();
        QTimer::singleShot(static_cast<int>(duree * 1000), &scope, [&, cpu0, chrono] {
            const double mur = chrono->elapsed() / 1000.0, cpu = TempsCpu() - cpu0;
            std::printf("écran %dx%d : %.2f s CPU en %.2f s, soit %.2f %% d'un cœur\n", e.EcranW, e.EcranH,
                        cpu, mur, 100.0 * cpu / mur);
            delete chrono;
            app.quit();
        });
    });
    return app.exec();
}
