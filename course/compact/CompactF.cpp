/*
 * Runs the session packing and unpacking on the calling thread and shows their progress. Suivi
 * builds the callbacks that the packing code calls. debut shows and places the window and sizes
 * the session bar; exercicesDebut and exercicesPas drive the exercise bar; seanceFaite advances
 * the session bar; avertir plays the file sound and shows a warning. After each bar update, the
 * bar is painted and pending events other than user input are run, so the window stays drawn
 * during the work. Both operations close the window at the end.
 */
#include "CompactF.h"

#include "course/files/Compactage.h"
#include "shell/messages/ServiceMessages.h"
#include "shell/utilitaires/Chaines.h"

#include "controls/CouleursPanneau.h"
#include "controls/FenetreBanc.h"
#include "controls/Polices.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

namespace ulka {

TCompactF::TCompactF(const QString& repLogiciel, ServicesCompact services, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMinMaxButtonsHint),
      rep_(repLogiciel), services_(std::move(services)) {
    setFont(PolicePanneau(11));
    setFixedSize(330, 112);
    PreparerFenetreBanc(*this);
    setPalette(PaletteGrisLisible(palette()));
    SeancesLab = new QLabel(this);
    SeancesLab->setGeometry(10, 8, 310, 16);
    SeancesBarre = new QProgressBar(this);
    SeancesBarre->setGeometry(10, 26, 310, 20);
    ExercicesLab = new QLabel(this);
    ExercicesLab->setGeometry(10, 58, 310, 16);
    ExercicesBarre = new QProgressBar(this);
    ExercicesBarre->setGeometry(10, 76, 310, 20);
    // Both bars show their percentage text.
    for (QProgressBar* b : {SeancesBarre, ExercicesBarre})
        b->setTextVisible(true);
}

void TCompactF::Repeindre(QWidget* w) {
    w->repaint();
    // The work runs on this thread: let the window repaint between files, without taking user input.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TCompactF::Montrer(const QString& titre, const QString& seances, const QString& exercices) {
    setWindowTitle(titre);
    SeancesLab->setText(seances);
    ExercicesLab->setText(exercices);
    for (QProgressBar* b : {SeancesBarre, ExercicesBarre}) {
        // A 0..1 range at 0 shows an empty bar until debut sets the real session count.
        b->setRange(0, 1);
        b->setValue(0);
    }
    // Centred across the screen, above the middle: the warnings and the report appear in the middle,
    // and this window stays on top of them.
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
        const QRect zone = ecran->availableGeometry();
        // Example: an available area 1080 pixels high with its top at 0 gives y = 540 - 120 - 112
        // = 308. Where that result would be negative, the window goes to the top of the area.
        move(zone.center().x() - width() / 2, zone.top() + std::max(0, zone.height() / 2 - 120 - height()));
    }
    show();
    raise();
    Repeindre(this);
}

void TCompactF::Avertir(const QString& texte) {
    if (services_.sonFichier) services_.sonFichier();
    if (services_.messages)
        services_.messages->Afficher(GenreMessage::Avertissement, texte, ChoixBoutons::OK);
}

SuiviCompactage TCompactF::Suivi(const QString& titre, const QString& seances, const QString& exercices,
                                 bool barreJamaisVide) {
    SuiviCompactage suivi;
    // The strings are captured by value, so they stay alive when the callbacks run after Suivi has
    // returned.
    suivi.debut = [=, this](int n) {
        Montrer(titre, seances, exercices);
        // With barreJamaisVide, zero sessions still give a 0..1 range, since a 0..0 range makes
        // QProgressBar show a busy indicator instead of a bar.
        SeancesBarre->setRange(0, barreJamaisVide ? std::max(n, 1) : n);
    };
    suivi.exercicesDebut = [this](int max) {
        ExercicesBarre->setRange(0, max);
        ExercicesBarre->setValue(0);
    };
    suivi.exercicesPas = [this](int v) {
        ExercicesBarre->setValue(v);
        Repeindre(ExercicesBarre);
    };
    suivi.seanceFaite = [this](int n) {
        SeancesBarre->setValue(n);
        Repeindre(SeancesBarre);
    };
    suivi.avertir = [this](const QString& t) { Avertir(t); };
    return suivi;
}

void TCompactF::CompacterSeances() {
    const BilanCompactage bilan = ulka::CompacterSeances(
        rep_, Suivi(QStringLiteral(" Compactage des séances"), QStringLiteral("Séances compactées"),
                    QStringLiteral("Exercices compactés"), true));
    if (services_.sonQuestion) services_.sonQuestion();
    // The report gives the number of sessions packed, then "sur" and bilan.total.
    const int n = bilan.faites;
    if (services_.messages)
        services_.messages->Afficher(GenreMessage::Information,
                                     QStringLiteral("Compactage des séances terminé.\n") +
                                         QString::number(n) + QStringLiteral("  ") +
                                         Pluriel(QStringLiteral("séance"), n) + QStringLiteral(" ") +
                                         Pluriel(QStringLiteral("compactée"), n) + QStringLiteral(" sur ") +
                                         QString::number(bilan.total) + QStringLiteral(".\n"),
                                     ChoixBoutons::OK);
    close();
}

void TCompactF::DecompacterSeances() {
    ulka::DecompacterSeances(rep_, Suivi(QStringLiteral(" Décompactage des séances"),
                                         QStringLiteral("Séances décompactées"),
                                         QStringLiteral("Exercices décompactés"), false));
    // Unpacking ends without a report of its own.
    close();
}

} // namespace ulka
