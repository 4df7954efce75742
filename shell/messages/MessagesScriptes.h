#pragma once
// A message service for tests: records every box and answers from a script (the first button when the
// script is empty).

#include "ServiceMessages.h"

#include <deque>
#include <vector>

namespace ulka {

class MessagesScriptes final : public ServiceMessages {
  public:
    struct Boite {
        GenreMessage genre;
        QString texte;
        ChoixBoutons boutons;
    };
    std::vector<Boite> boites;
    std::deque<BoutonMessage> reponses;
    int bips = 0;

    BoutonMessage Afficher(GenreMessage genre, const QString& texte, ChoixBoutons boutons) override {
        boites.push_back({genre, texte, boutons});
        if (reponses.empty()) return Premier(boutons);
        const BoutonMessage r = reponses.front();
        reponses.pop_front();
        return r;
    }
    void Bip() override { ++bips; }

  private:
    static BoutonMessage Premier(ChoixBoutons b) {
        return b == ChoixBoutons::OK || b == ChoixBoutons::OKAnnuler ? BoutonMessage::OK : BoutonMessage::Oui;
    }
};

} // namespace ulka
