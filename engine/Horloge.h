#pragma once
// The simulation clock. Signals are functions of absolute time, so the clock is injected: the program
// uses the time of day, tests drive a manual clock.

namespace ulka {

class Horloge {
  public:
    virtual ~Horloge() = default;
    // Seconds, millisecond resolution.
    virtual double Maintenant() const = 0;
};

// Local time of day in seconds since midnight, to the millisecond.
class HorlogeJour final : public Horloge {
  public:
    double Maintenant() const override;
};

class HorlogeManuelle final : public Horloge {
  public:
    explicit HorlogeManuelle(double t = 0.0) : t_(t) {}
    double Maintenant() const override { return t_; }
    void Fixer(double t) { t_ = t; }
    void Avancer(double dt) { t_ += dt; }

  private:
    double t_;
};

} // namespace ulka
