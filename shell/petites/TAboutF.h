#pragma once
// The about window: its text is typed like a terminal on a little oscilloscope screen, one character
// every 15 ms, scrolling once the screen is full; after "CLS" it waits, then starts over empty.
// Ctrl opens the thanks window; any other key or a click closes it.

#include <QDialog>
#include <QFont>
#include <QImage>
#include <QStringList>

#include <functional>

class QTimer;

namespace ulka {

class TAboutF : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutF(QWidget* parent = nullptr);

    static constexpr int Intervalle = 15; // ms between two typed characters
    static constexpr int PauseCLS = 100;  // ticks of waiting once "CLS" is typed
    static constexpr int W = 382, H = 248;

    QWidget* Affiche;
    QTimer* Temps;
    std::function<void()> OuvrirRemerciements; // the thanks window, shown modally

    // One tick of the typing timer.
    void TempsTimer();

    const QStringList& Lignes() const { return lignes_; }
    int MargeGauche() const { return marge_; }
    int PremiereLigne() const { return premiere_; }
    int LigneTapee() const { return ligne_; }
    int NbTapes() const { return tapes_; }
    int CompteurPause() const { return pause_; }
    int HauteurLigne() const;
    const QImage& Fond() const { return fond_; }
    const QImage& Image() const { return travail_; }

  protected:
    void showEvent(QShowEvent* ev) override;
    void done(int resultat) override;
    void keyPressEvent(QKeyEvent* ev) override;
    void mouseReleaseEvent(QMouseEvent* ev) override;

  private:
    void ConstruireFond();
    void Composer();

    QFont police_;
    QStringList lignes_;
    int derniere_ = -1; // index of the last line
    int marge_ = 0;
    int premiere_ = 0; // first line shown
    int ligne_ = 0;    // line being typed
    int tapes_ = 0;    // characters of it typed
    int pause_ = 0;
    bool clignote_ = false;
    QImage fond_, travail_;
};

} // namespace ulka
