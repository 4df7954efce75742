// The main window as the bench's switchboard: what is connected to each channel, the rectifier
// montage, the window layout, the mode shown, and the restriction groups.

#include "MainF.h"

#include "instruments/alim/AlimF.h"
#include "instruments/dynamo/DynamoF.h"
#include "instruments/gbf/GBF.h"
#include "instruments/piles/PileF.h"
#include "instruments/plaquette/PlaqueF.h"
#include "scope/ScopeF.h"
#include "shell/utilitaires/Constantes.h"

#include <QAction>

#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>
#include <array>

namespace ulka {

// Null-tolerant: a window that was never created counts as hidden, so callers can pass any member
// of fenetres without checking it first.
bool TMainF::Visible(const QWidget* fenetre) const {
    return fenetre && fenetre->isVisible();
}

void TMainF::MontrerAccessoire(QWidget* fenetre) {
    if (fenetre) fenetre->show();
}

// Closes only a window that exists and is shown; a null or hidden window is left alone.
void TMainF::FermerAccessoire(QWidget* fenetre) {
    if (Visible(fenetre)) fenetre->close();
}

// Sets the index with the combo's signals blocked, then calls the handler directly. The handler
// therefore runs exactly once, even when the index was already the chosen one (setCurrentIndex
// emits nothing then), and never twice.
void TMainF::ChoisirCombo(QComboBox* combo, int index, void (TMainF::*gestionnaire)()) {
    {
        const QSignalBlocker bloque(combo);
        combo->setCurrentIndex(index);
    }
    (this->*gestionnaire)();
}

void TMainF::VoieAComboChange() {
    ConnecterVoie(true);
}
void TMainF::VoieBComboChange() {
    ConnecterVoie(false);
}

// voieA selects the combo, the SourceA/SourceB field, the channel number and the state fields. In
// order, it closes the board, refuses a battery or dynamo already held by the other channel, and
// only if the source changed, closes this channel's instruments and shows the new one.
void TMainF::ConnecterVoie(bool voieA) {
    Connexions& cx = c_.banc.Connexion;
    EtatBanc& e = c_.banc.Etat;
    QComboBox* combo = voieA ? VoieACombo : VoieBCombo;
    // These are the numbers stored in PilesVoie and DynamoVoie, where 0 means connected to no
    // channel.
    const int ici = voieA ? 1 : 2, autre = voieA ? 2 : 1;

    // A channel connection ends any montage: the board goes, the montage list follows.
    if (Visible(fenetres.plaque)) {
        c_.FermeInstrumentFlag = true;
        const QSignalBlocker bloque(PlaqueCombo);
        // Reset with signals blocked, so PlaqueComboChange is not re-entered from inside this
        // handler.
        PlaqueCombo->setCurrentIndex(MontageAucun);
        FermerAccessoire(fenetres.plaque);
        c_.FermeInstrumentFlag = false;
    }
    int n = combo->currentIndex();
    // The single battery group and the single dynamo cannot be on both channels.
    if ((n == SourcePiles && cx.PilesVoie == autre) || (n == SourceDynamo && cx.DynamoVoie == autre)) {
        const QSignalBlocker bloque(combo);
        combo->setCurrentIndex(SourceRien);
        n = SourceRien;
    }
    std::int32_t& source = voieA ? cx.SourceA : cx.SourceB;
    // Picking the source already connected changes nothing but the menu refresh at the end.
    if (n != source) {
        c_.FermeInstrumentFlag = true;
        FermerAccessoire(voieA ? static_cast<QWidget*>(fenetres.gbfA) : fenetres.gbfB);
        FermerAccessoire(voieA ? fenetres.alimA : fenetres.alimB);
        // Only a battery or dynamo window held by this channel is closed; one held by the other
        // channel stays open.
        if (cx.PilesVoie == ici) {
            FermerAccessoire(fenetres.piles);
            cx.PilesVoie = 0;
        }
        if (cx.DynamoVoie == ici) {
            FermerAccessoire(fenetres.dynamo);
            cx.DynamoVoie = 0;
        }
        c_.FermeInstrumentFlag = false;
        // source refers into cx, so this writes SourceA or SourceB.
        source = n;
        // Until a source writes the channel, it carries no signal.
        auto rien = [&] {
            (voieA ? e.UmA : e.UmB) = 0;
            (voieA ? e.UmContA : e.UmContB) = 0;
            (voieA ? e.TypeWaveA : e.TypeWaveB) = WaveAucune;
        };
        switch (n) {
        case SourceRien:
            rien();
            break;
        // The GBF case is the only one that leaves UmA/UmB, UmContA/UmContB and
        // TypeWaveA/TypeWaveB as they were.
        case SourceGBF:
            MontrerAccessoire(voieA ? static_cast<QWidget*>(fenetres.gbfA) : fenetres.gbfB);
            break;
        case SourceAlim:
            rien();
            MontrerAccessoire(voieA ? fenetres.alimA : fenetres.alimB);
            break;
        case SourcePiles:
            rien();
            if (cx.PilesVoie != autre) {
                cx.PilesVoie = ici;
                MontrerAccessoire(fenetres.piles);
            }
            break;
        case SourceDynamo:
            rien();
            if (cx.DynamoVoie != autre) {
                cx.DynamoVoie = ici;
                MontrerAccessoire(fenetres.dynamo);
            }
            break;
        default:
            break;
        }
    }
    // Runs on every path, including when the choice was refused or unchanged.
    MajMenuConnexion();
}

void TMainF::PlaqueComboChange() {
    Connexions& cx = c_.banc.Connexion;
    const int m = PlaqueCombo->currentIndex();
    if (m > MontageAucun && !fenetres.plaque) {
        // No board to show: the list goes back to no montage and the channels keep their sources.
        const QSignalBlocker bloque(PlaqueCombo);
        PlaqueCombo->setCurrentIndex(MontageAucun);
    } else if (m > MontageAucun) {
        // Opening the board first sets both channels to Rien through their handlers. The board is
        // not visible yet, so ConnecterVoie does not try to close it; the board is then shown.
        if (!Visible(fenetres.plaque)) {
            cx.SimpleAlternance = m == MontageSimple;
            ChoisirCombo(VoieBCombo, SourceRien, &TMainF::VoieBComboChange);
            ChoisirCombo(VoieACombo, SourceRien, &TMainF::VoieAComboChange);
            MontrerAccessoire(fenetres.plaque);
        } else if ((m == MontageSimple) != cx.SimpleAlternance) {
            cx.SimpleAlternance = m == MontageSimple;
            if (auto* plaque = qobject_cast<TPlaqueF*>(fenetres.plaque)) plaque->Reinitialise();
        }
    } else if (Visible(fenetres.plaque)) {
        c_.FermeInstrumentFlag = true;
        fenetres.plaque->close();
        c_.FermeInstrumentFlag = false;
    }
    MajMenuConnexion();
}

// Action i is checked when i equals the stored source. The arrays therefore follow the source
// numbers in the order None, GBF, Alim, Pile, Dyna, and a source outside 0..4 checks no item.
void TMainF::MajMenuConnexion() {
    const Connexions& cx = c_.banc.Connexion;
    const QAction* voieA[] = {VoieA_NoneMenu, VoieA_GbfMenu, VoieA_AlimMenu, VoieA_PileMenu, VoieA_DynaMenu};
    const QAction* voieB[] = {VoieB_NoneMenu, VoieB_GBFMenu, VoieB_AlimMenu, VoieB_PileMenu, VoieB_DynaMenu};
    for (int i = 0; i < 5; ++i) {
        const_cast<QAction*>(voieA[i])->setChecked(i == cx.SourceA);
        const_cast<QAction*>(voieB[i])->setChecked(i == cx.SourceB);
    }
    const bool plaque = Visible(fenetres.plaque);
    // Montage1 stands for no montage and is checked whenever the board is hidden, whatever
    // SimpleAlternance holds.
    Montage1Menu->setChecked(!plaque);
    Montage2Menu->setChecked(plaque && cx.SimpleAlternance);
    Montage3Menu->setChecked(plaque && !cx.SimpleAlternance);
}

// Mirrors the stored connections onto the combos with all three blocked, so no handler opens or
// closes a window.
void TMainF::AfficherConnexions() {
    const Connexions& cx = c_.banc.Connexion;
    const QSignalBlocker a(VoieACombo), b(VoieBCombo), p(PlaqueCombo);
    VoieACombo->setCurrentIndex(cx.SourceA);
    VoieBCombo->setCurrentIndex(cx.SourceB);
    const int montage = !Visible(fenetres.plaque) ? MontageAucun
                        : cx.SimpleAlternance     ? MontageSimple
                                                  : MontageDouble;
    PlaqueCombo->setCurrentIndex(montage);
}

namespace {

// Where each window's top-left corner is remembered.
struct Place {
    // The window is fetched through a function at call time, so a window created or destroyed
    // after the table was built is seen. x and y select the fields of PositionsFenetres.
    QWidget* (*fenetre)(const FenetresBanc&);
    std::int32_t PositionsFenetres::*x;
    std::int32_t PositionsFenetres::*y;
};

using P = PositionsFenetres;
const std::array<Place, 10> Places{{
    {[](const FenetresBanc& f) -> QWidget* { return f.scope; }, &P::ScopeX, &P::ScopeY},
    {[](const FenetresBanc& f) -> QWidget* { return f.gbfA; }, &P::GbfAX, &P::GbfAY},
    {[](const FenetresBanc& f) -> QWidget* { return f.gbfB; }, &P::GbfBX, &P::GbfBY},
    {[](const FenetresBanc& f) { return f.alimA; }, &P::AlimAX, &P::AlimAY},
    {[](const FenetresBanc& f) { return f.alimB; }, &P::AlimBX, &P::AlimBY},
    {[](const FenetresBanc& f) { return f.piles; }, &P::PilesX, &P::PilesY},
    {[](const FenetresBanc& f) { return f.dynamo; }, &P::DynamoX, &P::DynamoY},
    {[](const FenetresBanc& f) { return f.plaque; }, &P::PlaqueX, &P::PlaqueY},
    {[](const FenetresBanc& f) { return f.multi; }, &P::MultiX, &P::MultiY},
    {[](const FenetresBanc& f) { return f.chrono; }, &P::ChronoX, &P::ChronoY},
}};
// The editors keep their own place while one of them is open.
const std::array<Place, 2> PlacesEditeurs{{
    {[](const FenetresBanc& f) { return f.build; }, &P::BuildX, &P::BuildY},
    {[](const FenetresBanc& f) { return f.seance; }, &P::SeanceX, &P::SeanceY},
}};

// A window that does not exist leaves its remembered position unchanged.
void Garder(const FenetresBanc& f, const Place& place, PositionsFenetres& p) {
    if (const QWidget* w = place.fenetre(f)) {
        p.*place.x = w->x();
        p.*place.y = w->y();
    }
}

void Placer(const FenetresBanc& f, const Place& place, const PositionsFenetres& p) {
    if (QWidget* w = place.fenetre(f)) w->move(p.*place.x, p.*place.y);
}

} // namespace

// Editor positions are always saved here, but RestaureDisposition puts them back only outside the
// editors' modes.
void TMainF::MemoriseDisposition() {
    PositionsFenetres& p = c_.banc.Positions;
    for (const Place& place : Places)
        Garder(fenetres, place, p);
    for (const Place& place : PlacesEditeurs)
        Garder(fenetres, place, p);
    if (fenetres.exo) {
        // The same client-area rectangle that RestaureDisposition gives back (x() would add the frame).
        const QRect g = fenetres.exo->geometry();
        p.ExoX = g.x();
        p.ExoY = g.y();
        p.ExoW = g.width();
        p.ExoH = g.height();
    }
    Connexions& cx = c_.banc.Connexion;
    // Saves the combo indices, which RestaureDisposition replays through the handlers.
    cx.SauveVoieA = VoieACombo->currentIndex();
    cx.SauveVoieB = VoieBCombo->currentIndex();
    cx.SauveMontage = PlaqueCombo->currentIndex();
}

void TMainF::RestaureDisposition() {
    const PositionsFenetres& p = c_.banc.Positions;
    // A copy taken before the replays below rewrite c_.banc.Connexion.
    const Connexions cx = c_.banc.Connexion;
    for (const Place& place : Places)
        Placer(fenetres, place, p);
    if (fenetres.exo) fenetres.exo->setGeometry(p.ExoX, p.ExoY, p.ExoW, p.ExoH);
    // In construction or session-editor mode, the open editor keeps its current place.
    if (c_.ModeCourant != ModeConstruction && c_.ModeCourant != ModeEditeurSeance)
        for (const Place& place : PlacesEditeurs)
            Placer(fenetres, place, p);

    // Every accessory closed, then the remembered ones reopened.
    ChoisirCombo(VoieACombo, SourceRien, &TMainF::VoieAComboChange);
    // Resetting all three first closes every accessory, so the second round starts clean. Because
    // the montage is restored last, a saved simple or double montage sets both channels back to
    // Rien and overrides their saved sources.
    ChoisirCombo(VoieBCombo, SourceRien, &TMainF::VoieBComboChange);
    ChoisirCombo(PlaqueCombo, MontageAucun, &TMainF::PlaqueComboChange);
    ChoisirCombo(VoieACombo, cx.SauveVoieA, &TMainF::VoieAComboChange);
    ChoisirCombo(VoieBCombo, cx.SauveVoieB, &TMainF::VoieBComboChange);
    ChoisirCombo(PlaqueCombo, cx.SauveMontage, &TMainF::PlaqueComboChange);
}

void TMainF::AfficheMode() {
    const bool pilote = c_.ModeCourant == ModePilote;
    if (pilote)
        setWindowTitle(TitrePrincipal() + QStringLiteral(" - Mode piloté -  ") +
                       QFileInfo(c_.seance.FichierSeance).fileName());
    else
        setWindowTitle(TitrePrincipal() + QStringLiteral(" - Mode libre"));
    // Another session can be chosen only in pilot mode and only when ouvrirPilote is provided.
    AutreSeanceMenu->setEnabled(pilote && services_.ouvrirPilote);
    ModeMenu->setText(pilote ? QStringLiteral("&Passer en mode libre")
                             : QStringLiteral("&Passer en mode piloté"));
    // Leaving pilot mode is always allowed; entering it needs the ouvrirPilote service.
    ModeMenu->setEnabled(pilote || services_.ouvrirPilote);
    // Items whose window is part of the program (their data says so) are enabled in free mode only.
    for (QAction* a : {PilotageMenu, PrinterMenu, SearchMenu, CompactMenu, BuildMenu, SeanceMenu,
                       PreferencesMenu, CouleursMenu, SonsMenu})
        a->setEnabled(!pilote && a->data().toBool());
    for (QWidget* w : std::initializer_list<QWidget*>{BuildBout, SeanceBout, CompactBout, ToolBevel})
        w->setVisible(!pilote);
    // leverRestrictions is optional and is called only on entering free mode.
    if (!pilote && services_.leverRestrictions) services_.leverRestrictions();
}

void TMainF::AppliquerRestrictions(const Restrictions& d) {
    // Each restriction flag drives a toolbar button and its menu twin together.
    AideBout->setEnabled(d.VAide);
    AideMenu->setEnabled(d.VAide);
    CopieBout->setEnabled(d.VEdition);
    CopierMenu->setEnabled(d.VEdition);
    WCopyMenu->setEnabled(d.VEdition);
    PEBout->setEnabled(d.VEdition);
    PEMenu->setEnabled(d.VEdition);
    // The screen-image item also needs its own data flag, as in AfficheMode.
    EcranImageMenu->setEnabled(d.VEdition && EcranImageMenu->data().toBool());
    for (QToolButton* b : {MultiBout, ChronoBout, CalcBout})
        b->setEnabled(d.VVolt);
    for (QAction* a : {VoltmetreMenu, Chronomenu, CalcMenu})
        a->setEnabled(d.VVolt);
    for (QComboBox* c : {VoieACombo, VoieBCombo, PlaqueCombo})
        c->setEnabled(d.VConnect);
    ConnexionMenu->setEnabled(d.VConnect);
}

} // namespace ulka
