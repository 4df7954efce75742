// The main window's commands of the course system: session editor, exercise search, compaction.

#include "MainF.h"

#include "scope/ScopeF.h"

#include <QAction>
#include <QTimer>
#include <QToolButton>

namespace ulka {

void TMainF::ConnecterCours() {
    // An item whose window is part of the program carries it in its data (AfficheMode reads it).
    auto activer = [](QAction* a, const std::function<void()>& service) {
        a->setData(static_cast<bool>(service));
        a->setEnabled(static_cast<bool>(service));
    };
    activer(SeanceMenu, services_.ouvrirEditeurSeances);
    activer(SearchMenu, services_.rechercher);
    activer(CompactMenu, services_.compacter);
    SeanceBout->setEnabled(static_cast<bool>(services_.ouvrirEditeurSeances));
    CompactBout->setEnabled(static_cast<bool>(services_.compacter));
    connect(SeanceMenu, &QAction::triggered, this, &TMainF::SeanceMenuClick);
    connect(SeanceBout, &QToolButton::clicked, this, &TMainF::SeanceMenuClick);
    connect(SearchMenu, &QAction::triggered, this, &TMainF::SearchMenuClick);
    connect(CompactMenu, &QAction::triggered, this, &TMainF::CompactMenuClick);
    connect(CompactBout, &QToolButton::clicked, this, &TMainF::CompactMenuClick);
}

void TMainF::SeanceMenuClick() {
    // The search window is modal: it cannot be open here.
    if (c_.ModeCourant == ModeConstruction && fenetres.build) fenetres.build->close();
    if (c_.ModeCourant == ModeLibre && services_.ouvrirEditeurSeances) services_.ouvrirEditeurSeances();
}

void TMainF::SearchMenuClick() {
    if (c_.ModeCourant == ModeEditeurSeance && fenetres.seance) fenetres.seance->close();
    if (c_.ModeCourant == ModeConstruction && fenetres.build) fenetres.build->close();
    if (c_.ModeCourant == ModeLibre && services_.rechercher) services_.rechercher();
}

void TMainF::CompactMenuClick() {
    if (c_.ModeCourant == ModePilote || !services_.compacter) return;
    ArreterTimer();
    services_.compacter();
    RelancerTimer();
}

} // namespace ulka
