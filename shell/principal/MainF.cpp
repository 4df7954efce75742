// Construction of the main window: its creation step, tool bar and menus.

#include "MainF.h"

#include "FiltreBulles.h"

#include "controls/FenetreBanc.h"
#include "controls/Images.h"
#include "controls/Polices.h"
#include "instruments/gbf/GBF.h"
#include "scope/ScopeF.h"
#include "shell/aide/ServiceAide.h"
#include "shell/utilitaires/Constantes.h"

#include "engine/Couleurs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace ulka {

namespace {

// Makes a sunken vertical line, 2 pixels wide and 24 high, at x in the tool strip. It is owned by
// its parent, and only ToolBevel keeps the returned pointer.
QFrame* Separateur(QWidget* parent, int x) {
    auto* f = new QFrame(parent);
    f->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    f->setGeometry(x, 3, 2, 24);
    return f;
}

} // namespace

TMainF::TMainF(Contexte& contexte, ServicesPrincipal services, QWidget* parent)
    : QMainWindow(parent), c_(contexte), services_(std::move(services)) {
    setFont(PolicePanneau(11));
    PreparerFenetreBanc(*this);
    // The tool bar and menus must exist before Connecter wires their signals. TipTime must also
    // exist before Connecter sets its interval and timeout.
    CreerOutils();
    CreerMenus();
    TipTime = new QTimer(this);
    Connecter();
    ConnecterCours();
    EtapeCreation();
    // The predicate compares the hint's top-level window with this window and three editor
    // windows. Members of fenetres that are still null never match, since a hint comes from an
    // existing window. Both flags are read at each hint, so a changed preference applies without
    // reinstalling the filter.
    filtreBulles_ = new FiltreBulles(
        [this](const QWidget* w) {
            const bool principal =
                w == this || w == fenetres.exo || w == fenetres.build || w == fenetres.seance;
            return principal ? c_.prefs.BullesFlag : c_.prefs.BullesPlusFlag;
        },
        this);
    // Installed on the application, the filter sees every widget's tool-tip event, including those
    // of windows created later.
    qApp->installEventFilter(filtreBulles_);
}

TMainF::~TMainF() {
    // The help service is optional; when there is one, its help window closes along with this
    // window.
    if (services_.aide) services_.aide->FermerAide();
}

void TMainF::EtapeCreation() {
    // Colours of the display.
    const QScreen* ecran = QGuiApplication::primaryScreen();
    // With no primary screen, 24 bits per pixel is assumed.
    const int profondeur = ecran ? ecran->depth() : 24;
    // Maps depth to a colour count: 8 gives 256, 16 gives 65536, 24 or 32 gives 16777216, and any
    // other depth (4 or 15, say) gives 16.
    c_.NbCouleurs = profondeur == 8 ? 256 : profondeur == 16 ? 65536 : profondeur >= 24 ? 16777216 : 16;
    if (services_.lireReglages) services_.lireReglages();
    // This is set after the settings read, so it replaces whatever lireReglages left here: 65536
    // colours or more give 0xEBFFFF, fewer give 0xFFFFFF.
    c_.CouleurFondListe = c_.NbCouleurs >= 65536 ? 0xEBFFFF : 0xFFFFFF;
    setWindowTitle(TitrePrincipal());
    CalculerCouleurs(c_.banc.Etat);
}

void TMainF::CreerOutils() {
    Outils = new QWidget(this);
    // The 30-pixel strip is the central widget, so the window's height is the menu bar plus this
    // strip (see Geometrie).
    Outils->setFixedHeight(30);
    setCentralWidget(Outils);
    const QColor fond = palette().color(QPalette::Button);
    // Buttons take no focus, so a click leaves keyboard focus where it was. The checkable ones are
    // toggles whose marks the click handlers keep in step with the menu items.
    auto bouton = [&](int x, int w, const char* image, const QString& bulle, bool bascule) {
        auto* b = new QToolButton(Outils);
        b->setGeometry(x, 3, w, 24);
        b->setIcon(ImageTransparente(QString::fromLatin1(image), fond));
        b->setToolTip(bulle);
        b->setCheckable(bascule);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    // The 24-pixel buttons start every 25 pixels (3, 28, 53, 78), one pixel apart; separators fill
    // the wider gaps between groups.
    CacherBout = bouton(3, 24, "quitter", QStringLiteral(" Fermer Ulka"), false);
    AideBout = bouton(28, 24, "aide", QStringLiteral(" Accéder à l'aide"), false);
    CopieBout = bouton(53, 24, "copie", QStringLiteral(" Copier l'écran dans le presse-papiers"), false);
    PEBout = bouton(78, 24, "plein_ecran", QStringLiteral(" Visualisation plein écran"), false);
    Separateur(Outils, 106);

    auto liste = [&](int x, int w, const QString& bulle, std::initializer_list<const char*> items) {
        auto* c = new QComboBox(Outils);
        c->setGeometry(x, 4, w, 22);
        c->setToolTip(bulle);
        for (const char* item : items)
            c->addItem(QString::fromUtf8(item));
        // The open list shows its items whole whatever the style; the closed one keeps its place.
        c->view()->setMinimumWidth(c->view()->sizeHintForColumn(0) + 2 * c->view()->frameWidth());
        return c;
    };
    VoieALab = new QLabel(QStringLiteral("Voie A"), Outils);
    VoieALab->move(113, 8);
    VoieACombo = liste(150, 103, QStringLiteral(" Connecter un accessoire à la voie A"),
                       {" Rien ( Vide )", " GBF", " Alimentation", " Piles", "Génératrice de bicyclette"});
    Separateur(Outils, 258);
    VoieBLab = new QLabel(QStringLiteral("Voie B"), Outils);
    VoieBLab->move(265, 8);
    VoieBCombo = liste(302, 103, QStringLiteral("  Connecter un accessoire à la voie B"),
                       {" Rien ( Vide )", " GBF", " Alimentation", " Piles", " Génératrice de bicyclette"});
    Separateur(Outils, 410);
    PlaqueCombo = liste(
        418, 175, QStringLiteral(" Utiliser un montage de redressement"),
        {" Pas de montage utilisé ", " Redressement simple alternance", " Redressement double alternance"});
    Separateur(Outils, 598);
    MultiBout = bouton(604, 24, "voltmetre", QStringLiteral(" Utiliser le voltmètre"), true);
    ChronoBout = bouton(629, 24, "chrono", QStringLiteral(" Accès au chronomètre"), true);
    CalcBout = bouton(654, 24, "calculatrice", QStringLiteral(" Accès à la calculatrice de Windows"), false);
    // This is the only separator kept in a member.
    ToolBevel = Separateur(Outils, 682);
    // The three course-system buttons are 25 pixels wide and start at 689, 715 and 741.
    BuildBout = bouton(689, 25, "editeur_exo", QStringLiteral("Editeur d'exercices"), false);
    SeanceBout = bouton(715, 25, "editeur_seance", QStringLiteral("Editeur de séances d'exercices"), false);
    CompactBout = bouton(741, 25, "compacter", QStringLiteral("Compacter les séances"), false);
}

void TMainF::CreerMenus() {
    QMenuBar* barre = menuBar();
    // Only the connection and tool items are made checkable, and their marks are then set from the
    // bench state.
    auto action = [](QMenu* menu, const QString& texte, bool cochable = false) {
        QAction* a = menu->addAction(texte);
        a->setCheckable(cochable);
        return a;
    };

    FileMenu = barre->addMenu(QStringLiteral("&Fichier"));
    AutreSeanceMenu = action(FileMenu, QStringLiteral("&Choisir une autre séance"));
    FileMenu->addSeparator();
    ModeMenu = action(FileMenu, QStringLiteral("&Passer en mode piloté"));
    FileMenu->addSeparator();
    BuildMenu = action(FileMenu, QStringLiteral("Editeur d'&exercices"));
    SeanceMenu = action(FileMenu, QStringLiteral("Editeur de &séances"));
    FileMenu->addSeparator();
    CompactMenu = action(FileMenu, QStringLiteral("C&ompacter les séances"));
    SearchMenu = action(FileMenu, QStringLiteral("&Rechercher un exercice"));
    FileMenu->addSeparator();
    PrinterMenu = action(FileMenu, QStringLiteral("&Imprimer un fond d'écran"));
    EcranImageMenu = action(FileMenu, QStringLiteral("Enregistrer l'écran en image..."));
    FileMenu->addSeparator();
    QuitMenu = action(FileMenu, QStringLiteral("&Quitter"));

    EditionMenu = barre->addMenu(QStringLiteral("&Edition"));
    CopierMenu = action(EditionMenu, QStringLiteral("&Copier l'écran"));
    WCopyMenu = EditionMenu->addMenu(QStringLiteral("Copier une &fenêtre"));
    ScopeCopyMenu = action(WCopyMenu, QStringLiteral("&Oscilloscope"));
    WCopyMenu->addSeparator();
    GbfACopyMenu = action(WCopyMenu, QStringLiteral("&GBF sur voie A"));
    GbfBCopyMenu = action(WCopyMenu, QStringLiteral("GB&F sur voie B"));
    AlimACopyMenu = action(WCopyMenu, QStringLiteral("Alimentation sur voie &A"));
    AlimBCopyMenu = action(WCopyMenu, QStringLiteral("Alimentation sur voie &B"));
    WCopyMenu->addSeparator();
    DynaCopyMenu = action(WCopyMenu, QStringLiteral("Génératrice de bic&yclette"));
    PileCopyMenu = action(WCopyMenu, QStringLiteral("Groupe de &piles"));
    PlaqueCopyMenu = action(WCopyMenu, QStringLiteral("Plaquette d'étude du &redressement"));
    WCopyMenu->addSeparator();
    MultiCopyMenu = action(WCopyMenu, QStringLiteral("&Voltmètre"));
    ChronoCopyMenu = action(WCopyMenu, QStringLiteral("&Chronomètre"));
    clearMenu = action(EditionMenu, QStringLiteral("&Vider le presse-papiers"));
    EditionMenu->addSeparator();
    PEMenu = action(EditionMenu, QStringLiteral("Visualisation &plein écran"));

    ConnexionMenu = barre->addMenu(QStringLiteral("&Connexion"));
    VoieAMenu = ConnexionMenu->addMenu(QStringLiteral("Voie &A"));
    VoieA_NoneMenu = action(VoieAMenu, QStringLiteral("&Rien ( Voie non utilisée )"), true);
    VoieA_GbfMenu = action(VoieAMenu, QStringLiteral("&GBF"), true);
    VoieA_AlimMenu = action(VoieAMenu, QStringLiteral("&Alimentation"), true);
    VoieA_PileMenu = action(VoieAMenu, QStringLiteral("&Piles électriques"), true);
    VoieA_DynaMenu = action(VoieAMenu, QStringLiteral("Génératrice de &bicyclette"), true);
    VoieB1 = ConnexionMenu->addMenu(QStringLiteral("&Voie B"));
    VoieB_NoneMenu = action(VoieB1, QStringLiteral("&Rien ( Voie non utilisée )"), true);
    VoieB_GBFMenu = action(VoieB1, QStringLiteral("&GBF"), true);
    VoieB_AlimMenu = action(VoieB1, QStringLiteral("&Alimentation"), true);
    VoieB_PileMenu = action(VoieB1, QStringLiteral("&Piles électriques"), true);
    VoieB_DynaMenu = action(VoieB1, QStringLiteral("Génératrice de &bicyclette"), true);
    Montages1 = ConnexionMenu->addMenu(QStringLiteral("&Montages"));
    Montage1Menu = action(Montages1, QStringLiteral("&Aucun montage utilisé"), true);
    Montage2Menu = action(Montages1, QStringLiteral("Redressement &simple alternance"), true);
    Montage3Menu = action(Montages1, QStringLiteral("Redressement &double alternance"), true);

    Outils1 = barre->addMenu(QStringLiteral("&Outils"));
    VoltmetreMenu = action(Outils1, QStringLiteral("&Voltmètre"), true);
    Chronomenu = action(Outils1, QStringLiteral("&Chronomètre"), true);
    Outils1->addSeparator();
    CalcMenu = action(Outils1, QStringLiteral("Calculatrice de &Windows"));

    OptionsMenu = barre->addMenu(QStringLiteral("O&ptions"));
    PreferencesMenu = action(OptionsMenu, QStringLiteral("&Préférences"));
    PilotageMenu = action(OptionsMenu, QStringLiteral("Pilotage d'&Ulka"));
    CouleursMenu = action(OptionsMenu, QStringLiteral("&Couleurs"));
    SonsMenu = action(OptionsMenu, QStringLiteral("&Sons"));

    AideMenu = barre->addMenu(QStringLiteral("&Aide"));
    AidedUlka1 = action(AideMenu, QStringLiteral("&Aide d'Ulka"));
    TipMenu = action(AideMenu, QStringLiteral("A&stuce du jour"));
    ReadMeMenu = action(AideMenu, QStringLiteral("&Lisez moi"));
    AideMenu->addSeparator();
    Webmenu = AideMenu->addMenu(QStringLiteral("Ulka sur le &Web"));
    WebAuteurMenu = action(Webmenu, QStringLiteral("&Site de l'auteur"));
    WebTamrickMenu = action(Webmenu, QStringLiteral("Site de &Tamrick Entreprise"));
    eMail1 = AideMenu->addMenu(QStringLiteral("e-&Mail"));
    Ecrirelauteur1 = action(eMail1, QStringLiteral("&Ecrire à l'auteur"));
    AideMenu->addSeparator();
    ProposMenu = action(AideMenu, QStringLiteral("A &propos de"));

    // Windows of the course system, tips and printing are not part of this program yet: their
    // items stay disabled (an action's data marks its window as present).
    for (QAction* a : {BuildMenu, SeanceMenu, CompactMenu, SearchMenu, PrinterMenu, TipMenu}) {
        // The data and the enabled state are set together, so an item's data records whether its
        // window is present.
        a->setData(false);
        a->setEnabled(false);
    }
    for (QToolButton* b : {BuildBout, SeanceBout, CompactBout})
        b->setEnabled(false);
    // This loop runs after the one above, so the tip and printing items end up enabled exactly
    // when their service is supplied. The screen-saving item, absent from that loop, is set the
    // same way.
    for (auto [a, present] : {std::pair{TipMenu, static_cast<bool>(services_.astuce)},
                              std::pair{PrinterMenu, static_cast<bool>(services_.imprimer)},
                              std::pair{EcranImageMenu, static_cast<bool>(services_.enregistrerEcran)}}) {
        a->setData(present);
        a->setEnabled(present);
    }
}

void TMainF::Geometrie() {
    // Left 1, top 1, the width of the screen, a client area of 30 pixels under the menus.
    const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    // With no screen at all, a width of 800 pixels is used.
    const int largeur = ecran ? ecran->availableGeometry().width() : 800;
    // The height is the menu bar's preferred height plus the 30-pixel tool strip.
    const int hauteur = menuBar()->sizeHint().height() + 30;
    // Called from resizeEvent: the comparisons leave size and position alone once they already
    // match, so the resize raised by setFixedSize ends at the next call.
    if (size() != QSize(largeur, hauteur)) setFixedSize(largeur, hauteur);
    if (pos() != QPoint(1, 1)) move(1, 1);
}

void TMainF::resizeEvent(QResizeEvent* ev) {
    QMainWindow::resizeEvent(ev);
    // Any resize, whether by the user or by the window manager, is undone by applying the fixed
    // size and position again.
    Geometrie();
}

} // namespace ulka
