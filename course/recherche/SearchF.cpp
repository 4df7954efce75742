/*
 * The search window builds fixed-layout widgets, turns the check boxes and two text fields into
 * CriteresRecherche, and runs RechercherExercices on the GUI thread while a timer steps the
 * animation. During a search EnRecherche is true, most controls are disabled and done() returns
 * without closing. The caller's mode byte is set to ModeRecherche by Preparer and put back to
 * ModeLibre when the window closes. Everything outside the window (help, bench, statement window,
 * editor, sounds, oscilloscope refresh) is reached only through the ServicesRecherche callbacks,
 * each checked before it is called.
 */
#include "SearchF.h"

#include "AnimationRecherche.h"
#include "RechercheExercices.h"

#include "course/files/Chemins.h"
#include "course/files/EcritureFichier.h"
#include "course/files/Resultat.h"
#include "instruments/models/ModeCourant.h"
#include "shell/messages/ServiceMessages.h"
#include "shell/utilitaires/Chaines.h"

#include "controls/CouleursPanneau.h"
#include "controls/FenetreBanc.h"
#include "controls/Polices.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace ulka {

namespace {

const QString Titre = QStringLiteral(" Rechercher un exercice");

} // namespace

// rep_ and mode_ are references, so the caller's folder string and mode byte must outlive this
// dialog.
TSearchF::TSearchF(const QString& repLogiciel, std::uint8_t& modeCourant, ServicesRecherche services,
                   QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      rep_(repLogiciel), mode_(modeCourant), services_(std::move(services)) {
    setWindowTitle(Titre);
    PreparerFenetreBanc(*this);
    setModal(true);
    setFont(PolicePanneau(11));
    setFixedSize(482, 341);
    setPalette(PaletteGrisLisible(palette()));

    auto etiquette = [this](const QString& texte, int x, int y) {
        auto* l = new QLabel(texte, this);
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    auto bouton = [this](const QString& texte, int x, int y, int w, int h) {
        auto* b = new QPushButton(texte, this);
        b->setGeometry(x, y, w, h);
        // With auto-default off no button becomes the dialog's default and takes the Return key;
        // the event filter sends Return in the text fields to Rechercher instead.
        b->setAutoDefault(false);
        return b;
    };
    TrouvesLab = etiquette(QStringLiteral("Exercices trouvés"), 8, 6);
    ResultatsListe = new QListWidget(this);
    ResultatsListe->setGeometry(8, 22, 252, 268);
    QPalette fond = ResultatsListe->palette();
    fond.setColor(QPalette::Base, QColor(255, 255, 235));
    ResultatsListe->setPalette(fond);
    ApercuBout = bouton(QStringLiteral("&Aperçu"), 8, 296, 100, 24);
    ModifierBout = bouton(QStringLiteral("&Modifier"), 114, 296, 100, 24);

    AccessoiresLab = etiquette(QStringLiteral("Utilisant les accessoires suivants..."), 270, 6);
    int y = 22;
    // Each call places a box 18 pixels below the one before, from y = 22, so the seventh box,
    // ChronoCheck, sits at y = 130.
    auto coche = [this, &y](const QString& texte) {
        auto* c = new QCheckBox(texte, this);
        c->setGeometry(276, y, 200, 17);
        y += 18;
        return c;
    };
    GbfCheck = coche(QStringLiteral("GBF"));
    PilesCheck = coche(QStringLiteral("Piles"));
    AlimCheck = coche(QStringLiteral("Générateur de tension continue"));
    DynamoCheck = coche(QStringLiteral("Génératrice de bicyclette"));
    MontageCheck = coche(QStringLiteral("Montage de redressement"));
    VoltmetreCheck = coche(QStringLiteral("Voltmètre"));
    ChronoCheck = coche(QStringLiteral("Chronomètre"));
    NomLab = etiquette(QStringLiteral("Nommé ( nom complet ou partiel )"), 270, 152);
    NomEd = new QLineEdit(this);
    NomEd->setGeometry(270, 168, 204, 21);
    TexteLab = etiquette(QStringLiteral("Dont l'énoncé contient le texte"), 270, 194);
    TexteEd = new QLineEdit(this);
    TexteEd->setGeometry(270, 210, 204, 21);
    auto* separateur = new QFrame(this);
    separateur->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    separateur->setGeometry(270, 237, 204, 2);
    Animation = new AnimationRecherche(this);
    Animation->move(270, 246);
    FermerBout = bouton(QStringLiteral("&Fermer"), 376, 246, 98, 22);
    AideBout = bouton(QStringLiteral("&Aide"), 376, 271, 98, 22);
    RechercherBout = bouton(QStringLiteral("&Rechercher"), 376, 296, 98, 24);
    StatutLab = new QLabel(this);
    StatutLab->setGeometry(0, 325, 482, 16);
    StatutLab->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    AnimationTimer = new QTimer(this);
    // 50 ms per frame makes the animation's 20-frame cycle last one second.
    AnimationTimer->setInterval(50);

    connect(AnimationTimer, &QTimer::timeout, Animation, &AnimationRecherche::Avancer);
    connect(RechercherBout, &QPushButton::clicked, this, &TSearchF::Rechercher);
    connect(ApercuBout, &QPushButton::clicked, this, &TSearchF::Apercu);
    connect(ModifierBout, &QPushButton::clicked, this, &TSearchF::Modifier);
    connect(FermerBout, &QPushButton::clicked, this, &TSearchF::close);
    connect(AideBout, &QPushButton::clicked, this, [this] {
        if (services_.ouvrirAide) services_.ouvrirAide(QStringLiteral("SEARCH"));
    });
    connect(ResultatsListe, &QListWidget::itemClicked, this, &TSearchF::ListeClic);
    // Aperçu and Modifier follow the selection through MajBoutons.
    connect(ResultatsListe, &QListWidget::itemSelectionChanged, this, &TSearchF::MajBoutons);
    connect(ResultatsListe, &QListWidget::itemDoubleClicked, this, &TSearchF::Apercu);
    // The filter lets Return or Enter in either text field start a search.
    NomEd->installEventFilter(this);
    TexteEd->installEventFilter(this);
}

int TSearchF::Ouvrir() {
    Preparer();
    // exec runs a nested event loop and returns the code passed to done.
    return exec();
}

void TSearchF::Preparer() {
    setWindowTitle(Titre);
    // mode_ refers to the caller's byte, so this change is seen outside the window; done() puts
    // ModeLibre back only while it still holds ModeRecherche.
    mode_ = ModeRecherche;
    EnRecherche = false;
    Animation->Arreter();
    StatutLab->clear();
    ResultatsListe->clear();
    MajBoutons();
    // Centres by moving the dialog's own centre onto the centre of the screen's available area;
    // with no primary screen the position is kept.
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

bool TSearchF::eventFilter(QObject* objet, QEvent* ev) {
    if ((objet == NomEd || objet == TexteEd) && ev->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(ev)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            Rechercher();
            return true; // the key goes no further
        }
    }
    return QDialog::eventFilter(objet, ev);
}

void TSearchF::Activer(bool actif) {
    // Aperçu and Modifier are left out: MajBoutons sets them from the selection.
    for (QWidget* w : std::initializer_list<QWidget*>{GbfCheck, PilesCheck, AlimCheck, DynamoCheck,
                                                      MontageCheck, VoltmetreCheck, ChronoCheck, NomEd,
                                                      TexteEd, AideBout, FermerBout, RechercherBout})
        w->setEnabled(actif);
}

void TSearchF::Rechercher() {
    // Guards against re-entry, since processEvents during the walk can deliver another click or
    // Return key.
    if (EnRecherche) return;
    if (services_.arreterTimer) services_.arreterTimer();
    AnimationTimer->start();
    ResultatsListe->clear();
    MajBoutons();
    const QString enCours = QStringLiteral("Recherche en cours : ");
    StatutLab->setText(enCours);
    // Set before the walk so that done(), Apercu and Modifier refuse to act while processEvents
    // runs inside it.
    EnRecherche = true;
    Activer(false);
    if (services_.fermerEnonce) services_.fermerEnonce();

    CriteresRecherche c;
    c.nom = NomEd->text();
    c.texte = TexteEd->text();
    c.Gbf = GbfCheck->isChecked();
    c.Alim = AlimCheck->isChecked();
    c.Piles = PilesCheck->isChecked();
    c.Dynamo = DynamoCheck->isChecked();
    c.Montage = MontageCheck->isChecked();
    c.Voltmetre = VoltmetreCheck->isChecked();
    c.Chrono = ChronoCheck->isChecked();
    SuiviRecherche suivi;
    // The walk runs on this thread: pending events are handled between files so the animation runs.
    suivi.dossier = [this, enCours](const QString& dossier) {
        // enCours is captured by value, so the status reads the fixed prefix followed by the full
        // path of each sub-folder entered.
        StatutLab->setText(enCours + dossier);
        QCoreApplication::processEvents();
    };
    suivi.fichier = [] { QCoreApplication::processEvents(); };
    // Matches appear in the list while the walk goes on, because events are processed between
    // files.
    suivi.trouve = [this](const QString& relatif) { ResultatsListe->addItem(relatif); };
    // Returns only once the whole tree has been walked.
    const BilanRecherche bilan = RechercherExercices(rep_, c, suivi);

    if (services_.relancerTimer) services_.relancerTimer();
    AnimationTimer->stop();
    Animation->Arreter();
    EnRecherche = false;
    const int n = static_cast<int>(bilan.trouves.size());
    const QString trouves = QString::number(n) + QStringLiteral(" ") + Pluriel(QStringLiteral("Fichier"), n) +
                            QStringLiteral(" d'exercice ") + Pluriel(QStringLiteral("trouvé"), n);
    QString statut = trouves;
    // The part in parentheses appears only when some file could not be read; the count of found
    // files also goes into the window title.
    if (bilan.illisibles > 0)
        statut += QStringLiteral("  ( ") + QString::number(bilan.illisibles) + QStringLiteral(" ") +
                  Pluriel(QStringLiteral("fichier"), bilan.illisibles) + QStringLiteral(" ") +
                  Pluriel(QStringLiteral("illisible"), bilan.illisibles) + QStringLiteral(" ") +
                  Pluriel(QStringLiteral("ignoré"), bilan.illisibles) + QStringLiteral(" )");
    StatutLab->setText(statut);
    setWindowTitle(Titre + QStringLiteral(" - ") + trouves);
    Activer(true);
    MajBoutons();
    // With at least one match, the last file found is applied to the bench and the window is
    // brought back to the front.
    if (n > 0) {
        if (services_.appliquerExercice)
            services_.appliquerExercice(CheminComplet(rep_, bilan.trouves.back()));
        raise();
        activateWindow();
    }
}

QString TSearchF::CheminChoisi() const {
    const QListWidgetItem* ligne = ResultatsListe->currentItem();
    // currentItem can stay set after the selection is cleared, so a row counts only while it is
    // also selected; its text is relative to rep_ and is joined back into a full path.
    return ligne && ligne->isSelected() ? CheminComplet(rep_, ligne->text()) : QString();
}

void TSearchF::MajBoutons() {
    const bool choisi = !CheminChoisi().isEmpty();
    ApercuBout->setEnabled(choisi);
    ModifierBout->setEnabled(choisi);
}

void TSearchF::ListeClic() {
    MajBoutons();
    const QString chemin = CheminChoisi();
    if (chemin.isEmpty()) return;
    const QFileInfo info(chemin);
    StatutLab->setText(QStringLiteral("Exercice ") + info.fileName() +
                       QStringLiteral(" dans le répertoire ") + info.path() + QLatin1Char('/'));
}

void TSearchF::Introuvable(const QString& chemin) {
    if (services_.sonFichier) services_.sonFichier();
    if (services_.messages)
        services_.messages->Afficher(
            GenreMessage::Avertissement,
            QStringLiteral("Le fichier spécifié est introuvable.") + LigneChemin(chemin), ChoixBoutons::OK);
}

void TSearchF::Apercu() {
    const QString chemin = CheminChoisi();
    if (chemin.isEmpty() || EnRecherche) return;
    // The file can have gone since the search; the warning then replaces the preview.
    if (!FichierExiste(chemin)) return Introuvable(chemin);
    if (services_.preparerApercu) services_.preparerApercu();
    if (services_.appliquerExercice) services_.appliquerExercice(chemin);
    raise();
    activateWindow();
}

void TSearchF::Modifier() {
    const QString chemin = CheminChoisi();
    if (chemin.isEmpty() || EnRecherche) return;
    if (!FichierExiste(chemin)) return Introuvable(chemin);
    // Closes first, so done() restores the mode and lifts the restrictions before the editor
    // opens.
    done(Accepted);
    if (services_.modifier) services_.modifier(chemin);
}

void TSearchF::done(int r) {
    if (EnRecherche) return; // a search is running: the window stays
    // Every way out of the dialog ends here: Fermer, the title-bar close button, Escape and
    // Modifier.
    if (services_.leverRestrictions) services_.leverRestrictions();
    AnimationTimer->stop();
    Animation->Arreter();
    // Only ModeRecherche is replaced; a mode set elsewhere while the window was open is kept.
    if (mode_ == ModeRecherche) mode_ = ModeLibre;
    QDialog::done(r);
}

} // namespace ulka
