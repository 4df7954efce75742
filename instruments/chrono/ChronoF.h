#pragma once
// The stopwatch: tenths of a second against the time of day, start, stop, reset, and a periodic
// alarm that flashes the window red and plays the alarm sound.

#include "instruments/ServicesInstrument.h"
#include "instruments/models/ModeleChrono.h"
#include "instruments/models/Restrictions.h"

#include "engine/Horloge.h"

#include <QImage>
#include <QWidget>

#include <functional>

class QLineEdit;
class QTimer;
class QToolButton;

namespace ulka {

class EcranLCD;
class SpinFleches;

struct ServicesChrono {
    const Horloge* horloge = nullptr;         // the time of day when null
    std::function<void(int)> jouerSon;        // plays a sound by number
    std::function<int()> sonAlarme;           // the sound chosen for the alarm (AlarmeSon)
    std::function<std::int32_t()> intervalle; // the stored interval (IntervalleAlarme), read at opening
    std::function<void(std::int32_t)> intervalleChange; // the interval was set on the window
    std::function<void()> fermee; // the window went away: the main window's button follows
};

class TChronoF : public QWidget {
    Q_OBJECT
  public:
    TChronoF(bool& chronoFlag, const Restrictions& droits, ServicesInstrument services, ServicesChrono chrono,
             QWidget* parent = nullptr);

    void AppliqueDroits();
    const ModeleChrono& Modele() const { return m_; }
    QTimer* Chrono() const { return timer_; }
    // One tick of the timer (tests call it with the clock set where they want it).
    void ChronoTimerTimer();

    EcranLCD* LCD;
    QToolButton *StartBout, *StopBout, *RazBout, *AideBout, *AlarmeBout, *closeBout;
    SpinFleches* InterSpin;
    QLineEdit* InterEd;

  protected:
    void hideEvent(QHideEvent* ev) override;
    void showEvent(QShowEvent* ev) override;

  private:
    void CreerComposants();
    void Connecter();
    void Avance();
    void DessinerFond();
    void DessinerAffichage();
    void AfficherIntervalle();
    void Rougir(bool rouge);
    void IntervalleChange();
    double Maintenant() const;

    bool& chronoFlag_;
    const Restrictions& droits_;
    ServicesInstrument services_;
    ServicesChrono chrono_;
    ModeleChrono m_;
    QTimer* timer_;
    QImage fond_;
    bool enCours_ = false; // a tick is being processed
    HorlogeJour horlogeJour_;
    QColor fondNormal_;
};

} // namespace ulka
