#pragma once
// One bench window as the course system drives it: it applies the restriction flags to its own
// controls and, when shown, re-reads its settings from the bench. A window joins the course system
// by one entry in the list that Pilotage keeps (Pilotee(fenetre) for any window with AppliqueDroits()
// and MiseAJour() or Relit()).

#include <QWidget>

#include <functional>

namespace ulka {

// How the help button of a window answers VAide.
enum class AideVerrouillee { Masquee, Desactivee };

struct FenetrePilotee {
    QWidget* fenetre = nullptr;
    std::function<void()> appliqueDroits; // the flags on its controls
    std::function<void()> relire;         // settings re-read and the channel recomputed, when shown
    QWidget* boutonAide = nullptr;        // hidden or disabled when help is locked
    AideVerrouillee aide = AideVerrouillee::Masquee;
};

template <typename F>
concept FenetreAvecDroits = requires(F& f) {
    f.AppliqueDroits();
};

// The entry of a bench window: its own AppliqueDroits(), and MiseAJour() or Relit() as its re-read.
template <FenetreAvecDroits F>
FenetrePilotee Pilotee(F* f, QWidget* boutonAide = nullptr, AideVerrouillee aide = AideVerrouillee::Masquee) {
    FenetrePilotee p;
    p.fenetre = f;
    p.appliqueDroits = [f] { f->AppliqueDroits(); };
    if constexpr (requires { f->Relit(); })
        p.relire = [f] { f->Relit(); };
    else if constexpr (requires { f->MiseAJour(); })
        p.relire = [f] { f->MiseAJour(); };
    p.boutonAide = boutonAide;
    p.aide = aide;
    return p;
}

} // namespace ulka
