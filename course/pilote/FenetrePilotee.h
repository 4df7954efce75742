#pragma once
// One bench window as the course system drives it: it applies the restriction flags to its own
// controls and, when shown, re-reads its settings from the bench. A window joins the course system
// by one entry in the list that Pilotage keeps: Pilotee(fenetre, ...) for any window with
// AppliqueDroits() or AppliqueDroits(flags), and MiseAJour() or Relit().

#include "instruments/models/Restrictions.h"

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

template <typename F>
concept FenetreRecevantDroits = requires(F& f, const Restrictions& d) {
    f.AppliqueDroits(d);
};

namespace detail {

template <typename F>
FenetrePilotee Entree(F* f, std::function<void()> droits, QWidget* boutonAide, AideVerrouillee aide) {
    FenetrePilotee p;
    p.fenetre = f;
    p.appliqueDroits = std::move(droits);
    if constexpr (requires { f->Relit(); })
        p.relire = [f] { f->Relit(); };
    else if constexpr (requires { f->MiseAJour(); })
        p.relire = [f] { f->MiseAJour(); };
    p.boutonAide = boutonAide;
    p.aide = aide;
    return p;
}

} // namespace detail

// A window that reads the flags itself.
template <FenetreAvecDroits F>
FenetrePilotee Pilotee(F* f, QWidget* boutonAide = nullptr, AideVerrouillee aide = AideVerrouillee::Masquee) {
    return detail::Entree(
        f, [f] { f->AppliqueDroits(); }, boutonAide, aide);
}

// A window that is handed the flags.
template <FenetreRecevantDroits F>
FenetrePilotee Pilotee(F* f, const Restrictions& droits, QWidget* boutonAide = nullptr,
                       AideVerrouillee aide = AideVerrouillee::Masquee) {
    return detail::Entree(
        f, [f, &droits] { f->AppliqueDroits(droits); }, boutonAide, aide);
}

} // namespace ulka
