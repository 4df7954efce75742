// Construction of the oscilloscope window: components at their places, images, connections.

#include "ScopeF.h"

#include "EcranScope.h"
#include "controls/BarF.h"
#include "controls/FenetreBanc.h"
#include "controls/Images.h"
#include "controls/InverseurCouplage.h"
#include "controls/Polices.h"
#include "controls/SpinFleches.h"
#include "controls/TPotar.h"

#include "engine/Tables.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace ulka {

namespace {

// Geometry and scale of one knob: square size, start angle and angular range, value limits,
// whether multiple ticks are shown, and bevel width.
struct DefPotar {
    int x, y, taille, debut, plage, min, max;
    bool ticksMultiples;
    int biseau;
};

// Every knob gets tick step 1 and tick origin 0; only the multiple-tick flag differs from one
// definition to another.
TPotar* CreerPotar(QWidget* parent, const DefPotar& d, const QString& bulle) {
    auto* p = new TPotar(parent);
    p->setGeometry(d.x, d.y, d.taille, d.taille);
    p->setBevelWidth(d.biseau);
    p->setStartAngle(d.debut);
    p->setPlageAngle(d.plage);
    p->setMin(d.min);
    p->setMax(d.max);
    p->setShowTick(true);
    p->setShowMultipleTicks(d.ticksMultiples);
    p->setTickStep(1);
    p->setTickValue(0);
    p->setToolTip(bulle);
    return p;
}

// Spin arrows keep their own size; only their position is set.
SpinFleches* CreerSpin(QWidget* parent, int x, int y) {
    auto* s = new SpinFleches(parent);
    s->move(x, y);
    return s;
}

// With `bascule` the button toggles between two states. It takes no focus, and with auto-raise off
// it is always drawn raised.
QToolButton* CreerBouton(QWidget* parent, int x, int y, int w, int h, const QString& texte, bool bascule) {
    auto* b = new QToolButton(parent);
    b->setGeometry(x, y, w, h);
    b->setText(texte);
    b->setCheckable(bascule);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(false);
    return b;
}

// Each label is resized to its text after it is placed, so only its top-left corner is given.
QLabel* CreerEtiquette(QWidget* parent, int x, int y, const QString& texte) {
    auto* l = new QLabel(texte, parent);
    l->move(x, y);
    l->adjustSize();
    return l;
}

// Lists are 21 pixels high and not editable, so the current index can only point at an added
// entry.
QComboBox* CreerListe(QWidget* parent, int x, int y, int w) {
    auto* c = new QComboBox(parent);
    c->setGeometry(x, y, w, 21);
    c->setEditable(false);
    return c;
}

// Every coupling switch is created 22 x 40 at position 1.
InverseurCouplage* CreerCouplage(QWidget* parent, int x, int y, const QString& bulle) {
    auto* s = new InverseurCouplage(parent); // AC up, DC in the middle, GND down
    s->setGeometry(x, y, 22, 40);
    s->setPosition(1);
    s->setToolTip(bulle);
    return s;
}

} // namespace

// Order matters here. The screen bitmaps exist before the screen box that paints them, the images
// are loaded once the buttons they decorate exist, and the connections come last. Adding the first
// list entries changes each list's current index, which would otherwise run the handlers while the
// panel is being built.
TScopeF::TScopeF(EtatBanc& banc, ServicesScope services, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), e_(banc),
      services_(std::move(services)) {
    // Without a clock from the caller, the window uses its own member clock, so services_.horloge
    // is never null afterwards; Rafraichir calls it without a test.
    if (!services_.horloge) services_.horloge = &horlogeJour_;
    setWindowTitle(QStringLiteral(" Oscilloscope"));
    setFont(PolicePanneau(11, false));
    move(4, 110);
    PreparerFenetreBanc(*this);

    ecran_.CreerBitmaps();
    DeconnecterVoies(e_);
    CreerComposants();
    ChargerImages();
    ConnecterComposants();

    timer_ = new QTimer(this);
    timer_->setTimerType(Qt::PreciseTimer); // a coarse timer would round the tick to 40 ms
    // 41 ms gives about 24 refreshes a second. The timer runs only between the power-on and
    // power-off clicks in OnBoutClick.
    timer_->setInterval(41);
    connect(timer_, &QTimer::timeout, this, &TScopeF::TimerTimer);

    // These run last, when every component and image is in place.
    AppliquerDimension();
    DessinerLed();
}

// Binds the five continuous knobs to slots 7 to 11 of the fine-adjust bar, each with the bench
// field it edits and its apply operation. PotarContinu opens the bar only once barF_ has been set
// here.
void TScopeF::LierReglage(TBarF& barF) {
    barF_ = &barF;
    barF.Lier(7, DecalBDTCom, &e_.DecalBDTPC, [this] { AppliquerDecalBDT(); });
    barF.Lier(8, DecalACom, &e_.DecalAPC, [this] { AppliquerDecalA(); });
    barF.Lier(9, DecalBCom, &e_.DecalBPC, [this] { AppliquerDecalB(); });
    barF.Lier(10, LevelCom, &e_.TriggerLevel, [this] { AppliquerNiveau(); });
    barF.Lier(11, BDTVarCom, &e_.BdtVarPC, [this] { AppliquerBDT(); });
}

// The timer is stopped before the screen bitmaps are freed; the optional callback then saves the
// settings.
TScopeF::~TScopeF() {
    timer_->stop();
    ecran_.LibererBitmaps();
    if (services_.sauverReglages) services_.sauverReglages();
}

// Places every component at fixed pixel positions: the 250 x 200 screen on the left, and on the
// right a 325 x 214 panel holding all the controls. Most settings get a knob with a spin beside
// it, and sometimes a list or a reset button, all editing one bench field. Their handlers are
// connected later in ConnecterComposants.
void TScopeF::CreerComposants() {
    Ecran = new EcranScope(ecran_, this);
    Ecran->setGeometry(4, 4, 250, 200);
    // While disabled, the screen receives no mouse presses, so its Clic signal cannot fire.
    Ecran->setEnabled(false);

    BiseauBas = new QFrame(this);
    BiseauBas->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Logo = new QLabel(this);
    Logo->resize(166, 81);

    Panneau = new QWidget(this);
    Panneau->setGeometry(256, 1, 325, 214);
    QWidget* p = Panneau;
    // The panel uses a 9-point font with the flag set, while the window uses 11 points without it.
    p->setFont(PolicePanneau(9, true));

    OnBout = CreerBouton(p, 12, 5, 25, 18, QStringLiteral("On"), true);
    OnBout->setToolTip(QStringLiteral(" Bouton Marche/Arrêt"));
    Led = new QLabel(p);
    Led->setGeometry(42, 7, 14, 14);

    // The intensity knob runs from 1 to 10 with a tick per value and starts at 8.
    IntensityCom = CreerPotar(p, {29, 35, 30, 255, 190, 1, 10, true, 2},
                              QStringLiteral(" Réglage de l'intensité lumineuse du spot"));
    IntensityCom->setPosition(8);
    IntensitySpin = CreerSpin(p, 10, 36);
    IntensityLab = CreerEtiquette(p, 4, 65, QStringLiteral("Intensité"));
    // Focus runs from -4 to 4. setShowTick(false) overrides the tick that CreerPotar turned on, so
    // this knob shows none.
    FocusCom =
        CreerPotar(p, {29, 77, 30, 270, 180, -4, 4, false, 2}, QStringLiteral(" Focalisation du spot"));
    FocusCom->setShowTick(false);
    FocusSpin = CreerSpin(p, 10, 80);
    FocusLab = CreerEtiquette(p, 61, 88, QStringLiteral("Focus"));

    // The continuous knobs have wide integer ranges, here -1000 to 1000, and are adjusted through
    // the fine-adjust bar bound in LierReglage.
    DecalBDTCom = CreerPotar(p, {68, 20, 36, 225, 270, -1000, 1000, false, 2},
                             QStringLiteral(" Cadrage horizontal de la trace"));
    DecalTUD = CreerSpin(p, 68, 56);
    // Each reset button beside a spin gets its icon and tooltip in ChargerImages.
    DecalBDTRaz = CreerBouton(p, 86, 56, 19, 22, QString(), false);

    LevelCom = CreerPotar(p, {136, 20, 36, 225, 270, -100, 100, false, 2},
                          QStringLiteral(" Niveau de déclenchement"));
    LevelSpin = CreerSpin(p, 136, 56);
    LevelRAZBout = CreerBouton(p, 154, 56, 19, 22, QString(), false);
    LevelLab = CreerEtiquette(p, 137, 7, QStringLiteral("Niveau"));

    BDTVarCom = CreerPotar(p, {200, 20, 36, 225, 270, 0, 60, false, 2},
                           QStringLiteral(" Réglage continu de la base de temps"));
    BDTVarSpin = CreerSpin(p, 200, 56);
    BDTVarRaz = CreerBouton(p, 218, 56, 19, 22, QString(), false);
    BDTVarLab = CreerEtiquette(p, 198, 7, QStringLiteral("Variable"));

    // FmBout and AutoTrigBout start without text. Their icons are pixmaps loaded in ChargerImages
    // and swapped in by their click handlers.
    FmBout = CreerBouton(p, 114, 84, 24, 21, QString(), true);
    FmBout->setToolTip(QStringLiteral(" Déclenchement sur front montant ou descendant"));
    AutoTrigBout = CreerBouton(p, 140, 84, 24, 21, QString(), true);
    AutoTrigBout->setToolTip(QStringLiteral(" Mode de déclenchement ( normal ou déclenché )"));
    TrigVoieBout = CreerBouton(p, 166, 84, 24, 21, QStringLiteral("YA "), true);
    TrigVoieBout->setToolTip(QStringLiteral(" Déclenchement sur voie A ou sur voie B"));

    // The knob's range and the list's visible row count both come from NbBasesTemps, while the
    // list entries come from TableBasesTemps.
    BDTCom = CreerPotar(p, {270, 38, 44, 240, 300, 0, NbBasesTemps - 1, true, 3},
                        QStringLiteral(" Base de temps"));
    BDTSpin = CreerSpin(p, 231, 84);
    BDTCombo = CreerListe(p, 246, 83, 77);
    for (const auto& b : TableBasesTemps)
        BDTCombo->addItem(QString::fromUtf8(b.texte.data(), b.texte.size()));
    BDTCombo->setMaxVisibleItems(NbBasesTemps);
    TDivLab = CreerEtiquette(p, 266, 25, QStringLiteral("Time/div"));

    const QString bulleMode = QStringLiteral(" Choix du mode d'affichage");
    groupeModes_ = new QButtonGroup(this);
    groupeModes_->setExclusive(true);
    struct DefMode {
        QToolButton** bouton;
        int x, w;
        const char* texte;
        int canal;
    };
    // Each display-mode button is registered in the exclusive group with its channel constant as
    // id, so idClicked hands the value straight to ChoixCanal and at most one mode is checked.
    for (const DefMode& m :
         {DefMode{&YABout, 86, 30, "YA ", CanalYA}, DefMode{&XYBout, 118, 24, "XY", CanalXY},
          DefMode{&DualBout, 144, 26, "Dual", CanalDual}, DefMode{&addBout, 170, 28, "Add", CanalAdd},
          DefMode{&YBBout, 204, 30, "YB", CanalYB}}) {
        *m.bouton = CreerBouton(p, m.x, 113, m.w, 21, QString::fromLatin1(m.texte), true);
        (*m.bouton)->setToolTip(bulleMode);
        groupeModes_->addButton(*m.bouton, m.canal);
    }

    CouplACom = CreerCouplage(p, 4, 112, QStringLiteral(" Sélecteur de couplage, voie A"));
    Couplage1 = new QLabel(p);
    Couplage1->setGeometry(27, 116, 13, 30);
    SensACom = CreerPotar(p, {46, 142, 40, 240, 300, 0, NbSensibilites - 1, true, 3},
                          QStringLiteral(" Sensibilté verticale, voie A"));
    SensASpin = CreerSpin(p, 5, 185);
    SensACombo = CreerListe(p, 20, 184, 77);
    VDivLab1 = CreerEtiquette(p, 52, 131, QStringLiteral("V/div"));

    DecalACom = CreerPotar(p, {116, 146, 36, 315, 270, -1250, 1250, false, 2},
                           QStringLiteral(" Cadrage vertical de la trace ( voie A )"));
    DecalASpin = CreerSpin(p, 112, 184);
    DecalARaz = CreerBouton(p, 130, 184, 19, 22, QString(), false);
    DecalBCom = CreerPotar(p, {172, 146, 36, 315, 270, -1250, 1250, false, 2},
                           QStringLiteral(" Cadrage vertical de la trace ( voie B )"));
    DecalBSpin = CreerSpin(p, 164, 184);
    DecalBRaz = CreerBouton(p, 182, 184, 19, 22, QString(), false);

    MoinsYBBout = CreerBouton(p, 212, 153, 24, 21, QStringLiteral("-YB"), true);
    MoinsYBBout->setToolTip(QStringLiteral(" Utiliser l'opposé du signal YB"));

    SensBCom = CreerPotar(p, {242, 142, 40, 240, 300, 0, NbSensibilites - 1, true, 3},
                          QStringLiteral(" Sensibilté verticale, voie B"));
    SensBSpin = CreerSpin(p, 225, 185);
    SensBCombo = CreerListe(p, 240, 184, 77);
    VDivLab2 = CreerEtiquette(p, 248, 131, QStringLiteral("V/div"));
    // Both sensitivity lists get the same entries, so the two channels share one index scale.
    for (const auto& s : TableSensibilites) {
        const QString texte = QString::fromUtf8(s.texte.data(), s.texte.size());
        SensACombo->addItem(texte);
        SensBCombo->addItem(texte);
    }
    CouplBCom = CreerCouplage(p, 284, 112, QStringLiteral(" Sélecteur de couplage, voie B"));
    Couplage2 = new QLabel(p);
    Couplage2->setGeometry(307, 116, 13, 30);

    AideBout = CreerBouton(p, 300, 2, 23, 20, QString(), false);
    AideBout->setToolTip(QStringLiteral(" Aide"));
}

// Every picture is rendered against the window's button colour, so its transparent parts blend
// with the panel. Two strips are split in halves: the LED strip gives the lit and dark 14 x 14
// frames, and the coupling strip gives the 13 x 30 symbols and texts that fit the Led and Couplage
// labels.
void TScopeF::ChargerImages() {
    const QColor fond = palette().color(QPalette::Button);
    const QPixmap led = ImageTransparente(QStringLiteral("BIT11"), fond);
    ledAllumee_ = led.copy(0, 0, 14, 14);
    ledEteinte_ = led.copy(14, 0, 14, 14);
    const QPixmap couplage = ImageTransparente(QStringLiteral("Couplage"), fond);
    couplageSymboles_ = couplage.copy(0, 0, 13, 30);
    couplageTextes_ = couplage.copy(13, 0, 13, 30);
    Logo->setPixmap(ImageTransparente(QStringLiteral("LOGO"), fond));
    OnBout->setIcon(ImageTransparente(QStringLiteral("marche"), fond));
    // With text-only style the icon is stored, but the button shows only its "On" text.
    OnBout->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const QPixmap raz = ImageTransparente(QStringLiteral("raz"), fond);
    for (QToolButton* b : {DecalBDTRaz, LevelRAZBout, BDTVarRaz, DecalARaz, DecalBRaz}) {
        b->setIcon(raz);
        b->setToolTip(QStringLiteral(" Remise à zéro"));
    }
    AideBout->setIcon(ImageTransparente(QStringLiteral("aide"), fond));
    // The four trigger pixmaps are kept for the click handlers, which swap them on FmBout and
    // AutoTrigBout.
    frontMontant_ = ImageTransparente(QStringLiteral("front_montant"), fond);
    frontDescendant_ = ImageTransparente(QStringLiteral("front_descendant"), fond);
    modeAuto_ = ImageTransparente(QStringLiteral("auto"), fond);
    modeDeclenche_ = ImageTransparente(QStringLiteral("declenche"), fond);
}

} // namespace ulka
