// Times the course system's walks over a course folder of 1000 exercises in 40 sub-folders and 20
// sessions of 50 exercises: (a) a search by statement text, (b) compacting every session, (c) unpacking
// them in another course folder. "ecart_max_ms" is the longest stretch between two progress calls, that
// is, the longest the windows would go without repainting.

#include "course/files/Compactage.h"
#include "course/files/FichierExercice.h"
#include "course/recherche/RechercheExercices.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace ulka;

namespace {

// With these counts each of the 40 folders holds 25 exercises, and the 20 sessions of 50 name
// every exercise from 0 to 999 exactly once.
constexpr int NbDossiers = 40, NbExercices = 1000, NbSeances = 20, ParSeance = 50;

// Builds the course folder once in a temporary directory; rep can use dossier.path() because
// members are built in declaration order and dossier comes first.
struct Cours {
    QTemporaryDir dossier;
    QString rep = dossier.path();
    Cours() {
        for (int i = 0; i < NbExercices; ++i) {
            // Exercise i goes to folder i % 40, e.g. exercise 97 lands in
            // Chapitre17/Exercice97.exo.
            const QString relatif = QStringLiteral("Chapitre%1/Exercice%2.exo").arg(i % NbDossiers).arg(i);
            QDir().mkpath(rep + "/" + QFileInfo(relatif).path());
            Banc b;
            b.Connexion.SauveVoieA = i % 5;
            // The statement is padded with 200 + (i * 37) % 1800 letters, so between 200 and 1999;
            // e.g. i = 10 gives 570.
            QString enonce =
                QStringLiteral("Exercice %1.\n").arg(i) + QString(200 + (i * 37) % 1800, QLatin1Char('m'));
            // Only exercise numbers that are multiples of 97 carry the phrase, 11 of them (0, 97,
            // ..., 970); the search below asks for the same word in capitals.
            if (i % 97 == 0) enonce += QStringLiteral(" Charge du condensateur.");
            QFile f(rep + "/" + relatif);
            if (f.open(QIODevice::WriteOnly)) f.write(EncoderExercice(b, enonce));
        }
        for (int s = 0; s < NbSeances; ++s) {
            // Sessions are INI text with CRLF line ends and backslash path separators: NbExos
            // first, then one [EXOk] section per exercise with k counted from 1.
            QByteArray sea = "[General]\r\nNbExos=" + QByteArray::number(ParSeance) + "\r\n";
            for (int k = 0; k < ParSeance; ++k) {
                const int i = s * ParSeance + k;
                sea += "[EXO" + QByteArray::number(k + 1) + "]\r\nChemin=Chapitre" +
                       QByteArray::number(i % NbDossiers) + "\\Exercice" + QByteArray::number(i) + ".exo\r\n";
            }
            QFile f(rep + QStringLiteral("/Seance%1.sea").arg(s));
            if (f.open(QIODevice::WriteOnly)) f.write(sea);
        }
    }
};

// A function-local static, so the folder is built on first use by whichever benchmark runs first,
// shared by all three, and removed with its QTemporaryDir at program exit.
Cours& LeCours() {
    static Cours c;
    return c;
}

// Longest stretch between two calls, in milliseconds.
struct Ecart {
    QElapsedTimer montre;
    qint64 max = 0;
    void Debut() { montre.start(); }
    void Pas() {
        // restart returns the time since the previous Debut or Pas and starts a new stretch, so
        // max keeps the longest gap seen over all iterations.
        max = std::max(max, montre.restart());
        // Events are processed at each progress call, as a window would between steps, so their
        // cost falls inside the timed stretches.
        QCoreApplication::processEvents();
    }
};

void RechercheParTexte(benchmark::State& etat) {
    Cours& c = LeCours();
    CriteresRecherche criteres;
    criteres.texte = QStringLiteral("CONDENSATEUR");
    Ecart ecart;
    SuiviRecherche suivi;
    // File steps and folder steps both count as progress calls, so the gap measured is the longest
    // between any two of them.
    suivi.fichier = [&] { ecart.Pas(); };
    suivi.dossier = [&](const QString&) { ecart.Pas(); };
    qsizetype trouves = 0;
    for (auto _ : etat) {
        ecart.Debut();
        // Only the last iteration's count of matches is kept for the counter.
        trouves = RechercherExercices(c.rep, criteres, suivi).trouves.size();
    }
    etat.counters["trouves"] = static_cast<double>(trouves);
    // ecart is not reset between iterations, so this is the maximum over the whole run.
    etat.counters["ecart_max_ms"] = static_cast<double>(ecart.max);
}

// The callbacks capture ecart by reference, so ecart must outlive every use of the returned
// SuiviCompactage.
SuiviCompactage SuiviAvecEcart(Ecart& ecart) {
    SuiviCompactage suivi;
    suivi.exercicesPas = [&](int) { ecart.Pas(); };
    suivi.seanceFaite = [&](int) { ecart.Pas(); };
    return suivi;
}

void CompactageDeToutes(benchmark::State& etat) {
    Cours& c = LeCours();
    Ecart ecart;
    const SuiviCompactage suivi = SuiviAvecEcart(ecart);
    int faites = 0;
    for (auto _ : etat) {
        ecart.Debut();
        faites = CompacterSeances(c.rep, suivi).faites;
    }
    etat.counters["seances"] = faites;
    etat.counters["ecart_max_ms"] = static_cast<double>(ecart.max);
}

void DecompactageDeToutes(benchmark::State& etat) {
    Cours& c = LeCours();
    // Decompaction needs the compacted files; if they are absent (e.g. only this benchmark was
    // selected), they are made here once, outside the timed loop, with Seance0.sec standing as the
    // sign for all of them.
    if (!QFile::exists(c.rep + "/Compact/Seance0.sec")) CompacterSeances(c.rep);
    Ecart ecart;
    const SuiviCompactage suivi = SuiviAvecEcart(ecart);
    int faites = 0;
    for (auto _ : etat) {
        // Copying the 20 .sec files into a fresh folder is kept out of the timing, so every
        // iteration unpacks the same files into an empty course folder.
        etat.PauseTiming();
        auto ailleurs = std::make_unique<QTemporaryDir>();
        for (int s = 0; s < NbSeances; ++s) {
            const QString nom = QStringLiteral("/Seance%1.sec").arg(s);
            QFile::copy(c.rep + "/Compact" + nom, ailleurs->path() + nom);
        }
        etat.ResumeTiming();
        ecart.Debut();
        faites = DecompacterSeances(ailleurs->path(), suivi).faites;
        etat.PauseTiming();
        // Deleting the temporary folder with everything it unpacked is also left out of the
        // timing.
        ailleurs.reset();
        etat.ResumeTiming();
    }
    etat.counters["seances"] = faites;
    etat.counters["ecart_max_ms"] = static_cast<double>(ecart.max);
}

} // namespace

BENCHMARK(RechercheParTexte)->Unit(benchmark::kMillisecond);
BENCHMARK(CompactageDeToutes)->Unit(benchmark::kMillisecond);
BENCHMARK(DecompactageDeToutes)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Ecart::Pas calls processEvents, so an application object must exist before any benchmark
    // runs.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
