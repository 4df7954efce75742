/*
 * Builds the function generator panel for one channel and keeps it in step with ModeleGBF. Every
 * control (spin arrow, knob through the fine-adjust bar, range or shape button) writes a model
 * field and calls MiseAJour. MiseAJour bounds the model, moves the knobs and checked buttons to
 * match, redraws the readout image and sends the wave to the bench. Channel B can open the phase
 * panel once LierSynchro has linked it to the other generator, and Restrictions decide which
 * controls are usable.
 */
#include "GBF.h"

#include "ImagesGBF.h"
#include "instruments/phase/PhaseF.h"

#include "controls/BarF.h"
#include "controls/BoiteImage.h"
#include "controls/FenetreBanc.h"
#include "controls/Images.h"
#include "controls/Polices.h"
#include "controls/SpinFleches.h"
#include "controls/TPotar.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

namespace ulka {

namespace {

QToolButton* Bouton(QWidget* parent, QRect r, const QString& texte, bool bascule) {
    auto* b = new QToolButton(parent);
    b->setGeometry(r);
    b->setText(texte);
    b->setCheckable(bascule);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

TPotar* Potar(QWidget* parent, int x, int min, int max, const QString& bulle) {
    auto* p = new TPotar(parent);
    p->setGeometry(x, 28, 36, 36);
    p->setMin(min);
    p->setMax(max);
    p->setStartAngle(225);
    p->setToolTip(bulle);
    return p;
}

SpinFleches* Spin(QWidget* parent, int x, int h) {
    auto* s = new SpinFleches(parent);
    s->setGeometry(x, 38, 17, h);
    return s;
}

QLabel* Etiquette(QWidget* parent, int x, const QString& texte) {
    auto* l = new QLabel(texte, parent);
    l->setFont(PolicePanneau(9, false));
    l->move(x, 64);
    l->adjustSize();
    return l;
}

// Frequency ranges in button order: button id i of groupeGammes_ stands for GammesBoutons[i], and
// MiseAJour looks the range up the other way.
constexpr std::array<std::int32_t, 6> GammesBoutons{100000, 10000, 1000, 100, 10, 1};

} // namespace

TGBF::TGBF(ModeleGBF& modele, EtatBanc& banc, const Restrictions& droits, bool voieA, TBarF& barF,
           ServicesInstrument services, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint),
      m_(modele), e_(banc), droits_(droits), voieA_(voieA), barF_(barF), services_(std::move(services)),
      lcd_(137, 54, QImage::Format_RGB32) {
    setWindowTitle(voieA ? QStringLiteral(" GBF, Voie A") : QStringLiteral(" GBF, Voie B"));
    setFont(PolicePanneau(11, false));
    setFixedSize(398, 79);
    PreparerFenetreBanc(*this);
    // Black until the first MiseAJour composes a real readout.
    lcd_.fill(Qt::black);
    CreerComposants();
    Connecter();
    // Fine-adjust bar targets: amplitude, frequency, DC offset (channel A 0, 1, 2; channel B 3, 5, 6).
    barF_.Lier(voieA ? 0 : 3, AmpliCom, &m_.Um, [this] { MiseAJour(); });
    barF_.Lier(voieA ? 1 : 5, FreqCom, &m_.FreqPos, [this] { MiseAJour(); });
    barF_.Lier(voieA ? 2 : 6, ContinuCom, &m_.UmCont, [this] { MiseAJour(); });
}

void TGBF::CreerComposants() {
    LCD = new BoiteImage(lcd_, this);
    LCD->setGeometry(4, 3, 137, 54);

    const QString bulleGamme = QStringLiteral(" Choisir une gamme de fréquence");
    groupeGammes_ = new QButtonGroup(this);
    QToolButton** gammes[] = {&Gamme100000, &gamme10000, &Gamme1000, &Gamme100, &Gamme10, &Gamme1};
    const char* textes[] = {"100k", "10k", "1k", "100", "10", "1"};
    for (int i = 0; i < 6; ++i) {
        *gammes[i] = Bouton(this, QRect(146 + 27 * i, 3, 26, 20), QString::fromLatin1(textes[i]), true);
        (*gammes[i])->setFont(PolicePanneau(9, true));
        (*gammes[i])->setToolTip(bulleGamme);
        // The id is the button's index, which the range handler uses to pick from GammesBoutons.
        groupeGammes_->addButton(*gammes[i], i);
    }

    FreqCom = Potar(this, 166, 1, 1200, QStringLiteral(" Réglage de la fréquence du signal"));
    // Starts at the lowest frequency position, since the knob's range begins at 1.
    FreqCom->setPosition(1);
    AmpliCom = Potar(this, 234, 0, 10000, QStringLiteral(" Réglage de l'amplitude du signal"));
    ContinuCom =
        Potar(this, 302, -10000, 10000, QStringLiteral(" Réglage de la composante continue ( décalage )"));
    FreqSpin = Spin(this, 148, 27);
    AmpliSpin = Spin(this, 216, 25);
    ContinuSpin = Spin(this, 284, 25);
    FreqLab = Etiquette(this, 148, QStringLiteral("Fréquence"));
    AmpliLab = Etiquette(this, 216, QStringLiteral("Amplitude"));
    ContinuLab = Etiquette(this, 283, QStringLiteral("Décalage"));

    const QColor fond = palette().color(QPalette::Button);
    ContinuRaz = Bouton(this, QRect(326, 64, 15, 12), QString(), false);
    ContinuRaz->setIcon(ImageTransparente(QStringLiteral("raz_petit"), fond));
    ContinuRaz->setIconSize(QSize(11, 8));
    ContinuRaz->setToolTip(QStringLiteral(" Composante continue à zéro"));
    groupeFormes_ = new QButtonGroup(this);
    QToolButton** formes[] = {&SinusBout, &CarreBout, &TriangleBout};
    const char* glyphes[] = {"sinus", "carre", "triangle"};
    for (int i = 0; i < 3; ++i) {
        *formes[i] = Bouton(this, QRect(314 + 27 * i, 3, 26, 20), QString(), true);
        (*formes[i])->setIcon(ImageTransparente(QString::fromLatin1(glyphes[i]), fond));
        (*formes[i])->setToolTip(QStringLiteral(" Forme du signal"));
        // Ids 0, 1 and 2, in the order sine, square, triangle, become TypeWave directly.
        groupeFormes_->addButton(*formes[i], i);
    }
    SynchroBout = Bouton(this, QRect(349, 54, 46, 20), QStringLiteral("Synchro"), false);
    SynchroBout->setFont(PolicePanneau(9, false));
    SynchroBout->setToolTip(QStringLiteral(" Synchronisation avec le GBF sur la voie A"));
    AideBout = Bouton(this, QRect(371, 29, 23, 20), QString(), false);
    AideBout->setIcon(ImageTransparente(QStringLiteral("aide"), fond));
    AideBout->setToolTip(QStringLiteral(" Accès à l'aide"));
}

void TGBF::Changer(std::int32_t& champ, std::int32_t pas, std::int32_t min, std::int32_t max) {
    // The step is added before bounding, so Um at 9 900 000 raised by 200 000 stops at 10 000 000.
    champ = std::clamp(champ + pas, min, max);
    MiseAJour();
}

void TGBF::Connecter() {
    // The model fields are 1000 times the knob positions: one arrow click of 200 000 moves the
    // amplitude knob by 200 steps out of 10 000.
    connect(AmpliSpin, &SpinFleches::HautClic, this, [this] { Changer(m_.Um, 200000, 0, 10000000); });
    connect(AmpliSpin, &SpinFleches::BasClic, this, [this] { Changer(m_.Um, -200000, 0, 10000000); });
    connect(ContinuSpin, &SpinFleches::HautClic, this,
            [this] { Changer(m_.UmCont, 200000, -10000000, 10000000); });
    connect(ContinuSpin, &SpinFleches::BasClic, this,
            [this] { Changer(m_.UmCont, -200000, -10000000, 10000000); });
    // Down by 10 from 5 or from 11 lands on 1, the lowest position.
    connect(FreqSpin, &SpinFleches::HautClic, this, [this] { Changer(m_.FreqPos, 10, 1, 1200); });
    connect(FreqSpin, &SpinFleches::BasClic, this, [this] { Changer(m_.FreqPos, -10, 1, 1200); });
    connect(ContinuRaz, &QToolButton::clicked, this, [this] {
        m_.UmCont = 0;
        MiseAJour();
    });
    connect(groupeGammes_, &QButtonGroup::idClicked, this, [this](int i) {
        // Id 2, the third button, sets the range to 1000.
        m_.Gamme = GammesBoutons[static_cast<std::size_t>(i)];
        MiseAJour();
    });
    connect(groupeFormes_, &QButtonGroup::idClicked, this, [this](int i) {
        m_.TypeWave = i;
        MiseAJour();
    });
    for (TPotar* potar : {FreqCom, AmpliCom, ContinuCom})
        connect(potar, &TPotar::OnMouseDown, this, [this, potar](Qt::MouseButton, QPoint pos) {
            barF_.OuvrirReglage(potar, pos.x(), pos.y() - 50);
        });
    connect(SynchroBout, &QToolButton::clicked, this, [this] {
        // Nothing opens unless both generators are linked and shown; the phase panel appears 110
        // pixels above the mouse.
        if (phase_ && autre_ && isVisible() && autre_->isVisible()) {
            const QPoint pos = QCursor::pos();
            phase_->Ouvre(pos.x(), pos.y() - 110);
        }
    });
    connect(AideBout, &QToolButton::clicked, this, [this] {
        if (services_.ouvrirAide) services_.ouvrirAide(QStringLiteral("GBF"));
    });
}

void TGBF::LierSynchro(const TGBF* autre, TPhaseF* phase) {
    autre_ = autre;
    phase_ = phase;
}

void TGBF::MiseAJour() {
    m_.Borner();
    // Um and UmCont are divided by 1000 to fit the knob ranges: an offset of -3 500 000 puts
    // ContinuCom at -3500.
    AmpliCom->setPosition(m_.Um / 1000);
    ContinuCom->setPosition(m_.UmCont / 1000);
    FreqCom->setPosition(m_.FreqPos);
    const auto gamme = std::find(GammesBoutons.begin(), GammesBoutons.end(), m_.Gamme);
    // A range that is not in the list leaves the previously checked button as it was.
    if (gamme != GammesBoutons.end())
        groupeGammes_->button(static_cast<int>(gamme - GammesBoutons.begin()))->setChecked(true);
    groupeFormes_->button(m_.TypeWave)->setChecked(true);
    DessinerLecture();
    EnvoieSignal();
}

void TGBF::DessinerLecture() {
    // When VgbfLCD is off, ComposerLecture draws the logo instead of the frequency.
    lcd_ = ComposerLecture(LireFrequence(m_.Freq(), m_.Gamme), m_.TypeWave, droits_.VgbfLCD);
    LCD->update();
}

void TGBF::EnvoieSignal() {
    m_.EnvoieSignal(e_, voieA_);
    // Asks the host to refresh after the bench changed, when a callback is set.
    if (services_.rafraichir) services_.rafraichir();
}

void TGBF::AppliqueDroits() {
    // The offset controls need both flags, so decal is never true without tout.
    const bool tout = droits_.VgbfAll, decal = tout && droits_.VgbfDecal;
    for (QWidget* w : std::initializer_list<QWidget*>{Gamme100000, gamme10000, Gamme1000, Gamme100, Gamme10,
                                                      Gamme1, SinusBout, CarreBout, TriangleBout, SynchroBout,
                                                      AideBout, ContinuRaz, FreqCom, AmpliCom, ContinuCom,
                                                      FreqLab, AmpliLab, ContinuLab})
        w->setEnabled(tout);
    FreqSpin->setVisible(tout);
    AmpliSpin->setVisible(tout);
    ContinuSpin->setVisible(tout);
    // These lines come after the loop so that they override it for the offset controls, and
    // override the spin visibility set just above; moving them up would let tout re-enable the
    // offset.
    ContinuLab->setEnabled(decal);
    ContinuCom->setEnabled(decal);
    ContinuSpin->setVisible(decal);
    ContinuRaz->setVisible(decal);
    // Channel A's Synchro button is hidden in showEvent, so only channel B's enabling matters
    // here.
    if (!voieA_) SynchroBout->setEnabled(droits_.VgbfSynchro && tout);
}

void TGBF::closeEvent(QCloseEvent* ev) {
    // A close is accepted only when the service exists and agrees; without the service, the window
    // cannot be closed.
    if (services_.fermetureAutorisee && services_.fermetureAutorisee())
        ev->accept();
    else
        ev->ignore();
}

void TGBF::showEvent(QShowEvent* ev) {
    QWidget::showEvent(ev);
    // Channel A never synchronises, so its button is hidden on every showing.
    if (voieA_) SynchroBout->hide();
    MiseAJour();
}

} // namespace ulka
