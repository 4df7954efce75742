/*
 * Decodes each numbered sound from its resource the first time it is asked for and caches the
 * result. Playing it hands it to the owned output after stopping whatever that output was playing.
 */
#include "shell/sons/LecteurSons.h"

#include "shell/sons/SortieQt.h"

#include <QFile>

namespace ulka {

LecteurSons::LecteurSons() : LecteurSons(std::make_unique<SortieQt>()) {}

LecteurSons::LecteurSons(std::unique_ptr<SortieAudio> sortie) : sortie_(std::move(sortie)) {
    InitialiserRessourcesSons();
}

LecteurSons::~LecteurSons() = default;

const SonDecode* LecteurSons::Son(int numero) {
    const QString ressource = RessourceSon(numero);
    if (ressource.isEmpty()) return nullptr;
    const auto i = size_t(numero);
    // A failed read or decode is remembered too, so a bad resource is opened only once and later
    // calls return null straight away.
    if (!essayes_[i]) {
        essayes_[i] = true;
        QFile fichier(ressource);
        if (fichier.open(QIODevice::ReadOnly)) sons_[i] = DecoderWav(fichier.readAll());
    }
    return sons_[i] ? &*sons_[i] : nullptr;
}

void LecteurSons::JoueSon(int numero) {
    const SonDecode* son = Son(numero);
    if (!son || !sortie_) return;
    sortie_->Arreter();
    sortie_->Jouer(*son);
}

} // namespace ulka
