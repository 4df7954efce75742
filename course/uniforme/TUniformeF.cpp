/*
 * Drives window uniformisation for the session editor as a fixed-size, always-on-top,
 * application-modal tool window. Uniformiser must run first: it records the model path, whether
 * any session file is missing, and the model's statement-window and oscilloscope geometry.
 * OkBoutClick then rewrites every exercise except the model, one file at a time, and updates the
 * counter and bar as it goes. Terminer switches back to the session editor mode, shows the model
 * again, reports the outcome and closes the window.
 */
#include "TUniformeF.h"

#include "controls/FenetreBanc.h"
#include "course/pilote/FondListe.h"
#include "course/pilote/Pilotage.h"
#include "shell/aide/ServiceAide.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace ulka {

TUniformeF::TUniformeF(Pilotage& pilotage, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), p_(pilotage) {
    setWindowTitle(QStringLiteral(" Uniformiser les fenêtres d'énoncé"));
    PreparerFenetreBanc(*this);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(420, 262);
    TexteMemo = new QPlainTextEdit(this);
    TexteMemo->setGeometry(8, 8, 404, 104);
    TexteMemo->setReadOnly(true);
    DonnerFondListe(TexteMemo, p_.Etat().CouleurFondListe);
    ScopeCheck =
        new QCheckBox(QStringLiteral(" Uniformiser simultanément la position de l'oscilloscope"), this);
    ScopeCheck->setGeometry(8, 120, 404, 20);
    auto* trait = new QFrame(this);
    trait->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    trait->setGeometry(8, 148, 404, 2);
    CompteurLab = new QLabel(this);
    CompteurLab->setGeometry(8, 158, 404, 18);
    Progression = new QProgressBar(this);
    Progression->setGeometry(8, 180, 404, 20);
    Progression->setRange(0, 100);
    Progression->setTextVisible(false);
    AideBout = new QPushButton(QStringLiteral("&Aide"), this);
    AideBout->setGeometry(8, 226, 80, 27);
    AnnulerBout = new QPushButton(QStringLiteral("A&nnuler"), this);
    AnnulerBout->setGeometry(246, 226, 80, 27);
    OkBout = new QPushButton(QStringLiteral("&Ok"), this);
    OkBout->setGeometry(332, 226, 80, 27);

    connect(AideBout, &QPushButton::clicked, this, [this] {
        if (p_.Services().aide) p_.Services().aide->OuvrirAide(QStringLiteral("UNIFORME"));
    });
    connect(AnnulerBout, &QPushButton::clicked, this, &TUniformeF::close);
    connect(OkBout, &QPushButton::clicked, this, &TUniformeF::OkBoutClick);
}

void TUniformeF::Uniformiser(const QString& modele) {
    modele_ = modele;
    const Seance& s = p_.Etat().seance;
    manquant_ = PremierExerciceManquant(s);
    // With a missing file, only Ok stays usable, and OkBoutClick then just closes the window.
    const bool possible = !manquant_;
    AnnulerBout->setEnabled(possible);
    CompteurLab->setVisible(possible);
    Progression->setVisible(possible);
    ScopeCheck->setEnabled(possible);
    if (possible) {
        TexteMemo->setPlainText(
            QStringLiteral("Cette fenêtre va permettre d'ajuster les fenêtres d'énoncé de la "
                           "séance en prenant comme modèle celle du fichier d'exercice "
                           "suivant,\n( ") +
            modele + QStringLiteral(" )\n\nPour commencer l'uniformisation, appuyez sur \"Ok\"."));
        // The model is skipped, so the count is one less than the session's size. With 5 exercises
        // the counter starts at 0 of 4.
        CompteurLab->setText(TexteCompteur(0, s.NbExos - 1));
        Progression->setValue(0);
        // The model must be applied before the statement window's geometry is read; otherwise the
        // previous exercise's window would be measured.
        p_.PreparerEnonce();
        p_.AppliquerExercice(modele);
        const QRect enonce = p_.GeometrieEnonce();
        const PositionsFenetres& pos = p_.Etat().banc.Positions;
        // The oscilloscope place comes from the live bench positions, which AppliquerExercice has
        // just set from the model.
        geometrie_ = {enonce.x(), enonce.y(), enonce.width(), enonce.height(), pos.ScopeX, pos.ScopeY};
    } else {
        TexteMemo->setPlainText(
            QStringLiteral("Au moins un des fichiers d'exercice de cette séance est "
                           "introuvable.\n( ") +
            *manquant_ + QStringLiteral(" )\n\nL'uniformisation des fenêtres d'énoncé est impossible."));
        p_.JoueSon(p_.Etat().prefs.IOSon);
    }
    // Centres the window on the primary screen; the move is skipped when there is none.
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    show();
    raise();
}

void TUniformeF::OkBoutClick() {
    if (manquant_) {
        close();
        return;
    }
    EtatCours& e = p_.Etat();
    // This mode holds during the loop; Terminer sets the editor mode back on every path.
    e.ModeCourant = ModeUniformisation;
    const Seance& s = e.seance;
    const int total = s.NbExos - 1;
    // With only the model in the session, total is 0, and a 0..0 range would turn the bar into a
    // busy indicator, so the range is kept at least 0..1.
    Progression->setRange(0, std::max(total, 1));
    Progression->setValue(0);
    int traites = 0;
    CompteurLab->setText(TexteCompteur(traites, total));
    Resultat resultat;
    for (int k = 1; k <= s.NbExos && resultat; ++k) {
        const QString chemin = s.Chemin(k);
        // Paths naming the model, compared without regard to letter case, are skipped and not
        // counted.
        if (MemeExercice(chemin, modele_)) continue;
        resultat = UniformiserExercice(chemin, geometrie_, ScopeCheck->isChecked());
        // The first failure stops the run, so later files are never touched.
        if (!resultat) break;
        ++traites;
        Progression->setValue(traites);
        CompteurLab->setText(TexteCompteur(traites, total));
        // The loop blocks the event loop, so the counter is repainted immediately to show
        // progress.
        CompteurLab->repaint();
    }
    Terminer(resultat);
}

void TUniformeF::Terminer(const Resultat& resultat) {
    p_.Etat().ModeCourant = ModeEditeurSeance;
    // Reapplying the model leaves the windows as they were before Ok was pressed.
    p_.AppliquerExercice(modele_);
    raise();
    if (resultat) {
        p_.JoueSon(p_.Etat().prefs.ConfirmeSon);
        p_.Message(GenreMessage::Information, QStringLiteral("Uniformisation des fenêtres terminée.\n"),
                   ChoixBoutons::OK);
    } else {
        // The failing file was left whole; those before it are rewritten.
        p_.JoueSon(p_.Etat().prefs.IOSon);
        p_.Message(
            GenreMessage::Avertissement,
            QStringLiteral("L'uniformisation s'est arrêtée sur un exercice qui n'a pas pu être réécrit "
                           "(il est resté tel quel) :\n") +
                resultat.message,
            ChoixBoutons::OK);
    }
    close();
}

} // namespace ulka
