// Feeds arbitrary bytes to the compacted-session reader and unpacker, in a course folder that has a
// link leading out of it. Whatever the bytes: nothing lands outside the folder, a refused file writes
// nothing (it only moves into "Compact"), and an accepted one writes exactly its session and exercises.

#include "course/files/Compactage.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include <unistd.h>

using namespace ulka;
namespace fs = std::filesystem;

namespace {

struct Terrain {
    fs::path racine, cours, dehors;
    Terrain() {
        racine = fs::temp_directory_path() / ("ulka-fuzz-compact-" + std::to_string(::getpid()));
        cours = racine / "Cours";
        dehors = racine / "Dehors";
    }
    void Preparer() {
        std::error_code e;
        fs::remove_all(racine, e); // removes links, never what they lead to
        fs::create_directories(cours);
        fs::create_directories(dehors);
        fs::create_directory_symlink(dehors, cours / "Lien");
        fs::create_directories(cours / "Dedans");
    }
    // Every entry below the folder, links not followed, relative to it.
    static std::set<std::string> Arbre(const fs::path& dossier) {
        std::set<std::string> entrees;
        for (auto it = fs::recursive_directory_iterator(dossier); it != fs::recursive_directory_iterator();
             ++it)
            entrees.insert(it->path().lexically_relative(dossier).generic_string());
        return entrees;
    }
};

Terrain& LeTerrain() {
    static Terrain t;
    return t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const QByteArray image(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    Terrain& t = LeTerrain();
    t.Preparer();
    const QString rep = QString::fromStdString(t.cours.string());
    const QString sec = rep + QStringLiteral("/Seance.sec");
    {
        QFile f(sec);
        if (!f.open(QIODevice::WriteOnly) || f.write(image) != image.size()) std::abort();
    }
    SeanceCompactee contenu;
    const bool lisible = DecoderCompact(image, contenu).ok();
    const Resultat r = DecompacterFichier(rep, sec);

    if (!Terrain::Arbre(t.dehors).empty()) std::abort(); // something went through the link
    std::set<std::string> racine;
    for (const auto& entree : fs::directory_iterator(t.racine))
        racine.insert(entree.path().filename().string());
    if (racine != std::set<std::string>{"Cours", "Dehors"}) std::abort(); // something landed beside it
    std::set<std::string> attendu{"Lien", "Dedans", "Compact", "Compact/Seance.sec"};
    if (r.ok()) {
        if (!lisible) std::abort();
        attendu.insert("Seance.sea");
        for (const ExerciceCompacte& e : contenu.exercices) {
            fs::path p = fs::path(e.relatif.toStdString());
            if (p.is_absolute()) std::abort();
            for (fs::path partiel; const auto& morceau : p) {
                partiel /= morceau;
                attendu.insert(partiel.generic_string());
            }
        }
        if (Terrain::Arbre(t.cours) != attendu) std::abort();
    } else if (Terrain::Arbre(t.cours) != attendu) {
        for (const std::string& e : Terrain::Arbre(t.cours))
            std::fprintf(stderr, "%s\n", e.c_str());
        std::abort(); // a refused file wrote something
    }
    return 0;
}
