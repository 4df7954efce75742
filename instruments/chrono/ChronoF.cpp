/*
 * Runs the stopwatch window. A 100 ms timer asks ModeleChrono to advance against the injected
 * clock or the time of day, and each step repaints the LCD from a cached background plus the
 * digits. Buttons call the model first, then redraw the background when an indicator may have
 * changed, then the digits. When the model reports the alarm, the window turns red and a sound is
 * played through the ServicesChrono callbacks; showing and hiding the window set the shared
 * chronoFlag.
 */
#include "ChronoF.h"

#include "AfficheurChrono.h"
#include "instruments/voltmetre/EcranLCD.h"

#include "controls/FenetreBanc.h"
#include "controls/Images.h"
#include "controls/Polices.h"
#include "controls/SpinFleches.h"

#include <QHideEvent>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

namespace ulka {

namespace {

QToolButton* Bouton(QWidget* parent, int x, int y, const char* glyphe, const QString& bulle) {
    auto* b = new QToolButton(parent);
    b->setGeometry(x, y, 29, 26);
    b->setIcon(ImageTransparente(QString::fromLatin1(glyphe), parent->palette().color(QPalette::Button)));
    b->setToolTip(bulle);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

TChronoF::TChronoF(bool& chronoFlag, const Restrictions& droits, ServicesInstrument services,
                   ServicesChrono chrono, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      chronoFlag_(chronoFlag), droits_(droits), services_(std::move(services)), chrono_(std::move(chrono)) {
    setWindowTitle(QStringLiteral(" Chronomètre"));
    PreparerFenetreBanc(*this);
    setAutoFillBackground(true);
    fondNormal_ = palette().color(QPalette::Window);
    setFont(PolicePanneau(11));
    setFixedSize(138, 116);
    timer_ = new QTimer(this);
    timer_->setInterval(100);
    timer_->setTimerType(Qt::PreciseTimer);
    CreerComposants();
    Connecter();
    // Uses the stored interval when the service provides one, else the model's current one, before
    // anything is drawn.
    m_.Ouvrir(chrono_.intervalle ? chrono_.intervalle() : m_.IntervalleAlarme);
    DessinerFond();
    DessinerAffichage();
}

void TChronoF::CreerComposants() {
    LCD = new EcranLCD(this);
    LCD->setGeometry(3, 2, 133, 53);
    StartBout = Bouton(this, 7, 59, "chrono_marche", QStringLiteral(" Lancer le chronomètre"));
    StopBout = Bouton(this, 39, 59, "chrono_arret", QStringLiteral(" Arrêter le chronomètre"));
    RazBout = Bouton(this, 71, 59, "raz", QStringLiteral(" Remise à zéro"));
    AideBout = Bouton(this, 103, 59, "aide", QStringLiteral(" Accès à l'aide"));
    InterSpin = new SpinFleches(this);
    InterSpin->setGeometry(7, 87, 17, 26);
    InterSpin->setToolTip(QStringLiteral(" Réglage de l'alarme"));
    InterEd = new QLineEdit(this);
    InterEd->setGeometry(27, 88, 39, 22);
    InterEd->setReadOnly(true);
    InterEd->setFocusPolicy(Qt::NoFocus);
    InterEd->setToolTip(QStringLiteral(" Réglage de l'alarme"));
    AlarmeBout = Bouton(this, 71, 87, "alarme", QStringLiteral(" Activer l'alarme"));
    closeBout = Bouton(this, 103, 87, "fermer", QStringLiteral(" Fermer le chronomètre"));
}

void TChronoF::Connecter() {
    connect(timer_, &QTimer::timeout, this, &TChronoF::ChronoTimerTimer);
    connect(StartBout, &QToolButton::clicked, this, [this] {
        // The background is redrawn because the running indicator changes, and Avance paints the
        // first value at once instead of waiting 100 ms for the timer.
        m_.Demarrer(Maintenant());
        DessinerFond();
        Avance();
        timer_->start();
    });
    connect(StopBout, &QToolButton::clicked, this, [this] {
        // A click while stopped does nothing, so the display and the timer are left alone.
        if (!m_.Marche) return;
        timer_->stop();
        m_.Arreter();
        DessinerFond();
        DessinerAffichage();
    });
    connect(RazBout, &QToolButton::clicked, this, [this] {
        timer_->stop();
        m_.Raz();
        DessinerFond();
        DessinerAffichage();
    });
    connect(AlarmeBout, &QToolButton::clicked, this, [this] {
        m_.BasculerAlarme();
        DessinerFond();
        DessinerAffichage();
    });
    connect(InterSpin, &SpinFleches::HautClic, this, [this] {
        m_.IntervallePlus();
        IntervalleChange();
    });
    connect(InterSpin, &SpinFleches::BasClic, this, [this] {
        m_.IntervalleMoins();
        IntervalleChange();
    });
    connect(AideBout, &QToolButton::clicked, this, [this] {
        if (services_.ouvrirAide) services_.ouvrirAide(QStringLiteral("CHRONOMETRE"));
    });
    connect(closeBout, &QToolButton::clicked, this, &TChronoF::close);
}

double TChronoF::Maintenant() const {
    // An injected clock takes precedence; when it is null, the member's time-of-day clock is used.
    return (chrono_.horloge ? chrono_.horloge : &horlogeJour_)->Maintenant();
}

void TChronoF::ChronoTimerTimer() {
    // Drops a tick that arrives while another one is still being handled.
    if (enCours_) return;
    enCours_ = true;
    Avance();
    enCours_ = false;
}

void TChronoF::Avance() {
    // True when the alarm goes off on this step; the sound number comes from the service, or a
    // fixed default when none is set.
    if (m_.Avance(Maintenant())) {
        Rougir(true);
        if (chrono_.jouerSon) chrono_.jouerSon(chrono_.sonAlarme ? chrono_.sonAlarme() : 9);
    }
    DessinerAffichage();
}

void TChronoF::IntervalleChange() {
    // The interval is the stored setting: the window keeps it for the next opening.
    if (chrono_.intervalleChange) chrono_.intervalleChange(m_.IntervalleAlarme);
    AfficherIntervalle();
    // The timer is stopped, so the digits no longer advance until Start is pressed again; both
    // layers are repainted with the new setting.
    timer_->stop();
    DessinerFond();
    DessinerAffichage();
}

void TChronoF::AfficherIntervalle() {
    // Integer division by 10: a setting of 605 shows " 60 s".
    InterEd->setText(QStringLiteral(" %1 s").arg(m_.IntervalleAlarme / 10));
}

void TChronoF::DessinerFond() {
    fond_ = FondChrono(m_.Marche, m_.Alarme);
}

void TChronoF::DessinerAffichage() {
    LCD->Afficher(ComposerChrono(fond_, m_));
    // FinDessin is called after the image is on screen; once the model no longer reports red, the
    // window colour is restored.
    m_.FinDessin();
    if (!m_.Rouge()) Rougir(false);
}

void TChronoF::Rougir(bool rouge) {
    QPalette p = palette();
    const QColor couleur = rouge ? QColor(255, 0, 0) : fondNormal_;
    // Skips setPalette when the colour is already right, since every repaint of the digits passes
    // through here.
    if (p.color(QPalette::Window) == couleur) return;
    p.setColor(QPalette::Window, couleur);
    setPalette(p);
}

void TChronoF::AppliqueDroits() {
    closeBout->setEnabled(droits_.VVolt);
    AideBout->setEnabled(droits_.VAide);
}

void TChronoF::showEvent(QShowEvent* ev) {
    QWidget::showEvent(ev);
    if (ev->spontaneous()) return; // restored, not opened
    chronoFlag_ = true;
    AppliqueDroits(); // the rights in force may have changed while the window was hidden
    // Each real opening rereads the stored interval, shows it and starts from a normal-coloured
    // window.
    m_.Ouvrir(chrono_.intervalle ? chrono_.intervalle() : m_.IntervalleAlarme);
    AfficherIntervalle();
    Rougir(false);
    DessinerFond();
    DessinerAffichage();
}

void TChronoF::hideEvent(QHideEvent* ev) {
    QWidget::hideEvent(ev);
    if (ev->spontaneous()) return; // minimised, not closed
    // A real hide stops the count, clears the shared flag and tells the owner so its button can
    // follow.
    timer_->stop();
    chronoFlag_ = false;
    if (chrono_.fermee) chrono_.fermee();
}

} // namespace ulka
