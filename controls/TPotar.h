#pragma once
// Rotary knob of the front panels: a display of an integer value as the angle of a pointer dot on a
// bevelled disc. It never changes its value by itself; the window that owns it sets Position from the
// bench and reacts to OnMouseDown. Set Min and Max before Position and TickValue: those two are clamped
// to the range current when they are set.

#include <QImage>
#include <QPoint>
#include <QVector>
#include <QWidget>

namespace ulka {

class TPotar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE setBevelWidth)
    Q_PROPERTY(int StartAngle READ StartAngle WRITE setStartAngle)
    Q_PROPERTY(int PlageAngle READ PlageAngle WRITE setPlageAngle)
    Q_PROPERTY(int Min READ Min WRITE setMin)
    Q_PROPERTY(int Max READ Max WRITE setMax)
    Q_PROPERTY(int Position READ Position WRITE setPosition)
    Q_PROPERTY(int TickValue READ TickValue WRITE setTickValue)
    Q_PROPERTY(bool ShowTick READ ShowTick WRITE setShowTick)
    Q_PROPERTY(bool ShowMultipleTicks READ ShowMultipleTicks WRITE setShowMultipleTicks)
    Q_PROPERTY(int TickStep READ TickStep WRITE setTickStep)

  public:
    explicit TPotar(QWidget* parent = nullptr);

    int BevelWidth() const { return FBevelWidth; }
    void setBevelWidth(int v);
    int StartAngle() const { return FStartAngle; }
    void setStartAngle(int v);
    int PlageAngle() const { return FPlageAngle; }
    void setPlageAngle(int v);
    int Min() const { return FMin; }
    void setMin(int v);
    int Max() const { return FMax; }
    void setMax(int v);
    int Position() const { return FPosition; }
    void setPosition(int v); // never emits anything
    int TickValue() const { return FTickValue; }
    void setTickValue(int v);
    bool ShowTick() const { return FShowTick; }
    void setShowTick(bool v);
    bool ShowMultipleTicks() const { return FShowMultipleTicks; }
    void setShowMultipleTicks(bool v);
    int TickStep() const { return FTickStep; }
    void setTickStep(int v);

    QPoint PointDeValeur(int v, int rayon) const; // control coordinates
    QPoint PointeurPosition() const;              // the pointer dot's centre
    QVector<QPoint> PositionsTicks() const;       // centres of the ticks drawn

    QSize sizeHint() const override { return {31, 31}; }

  signals:
    void OnMouseDown(Qt::MouseButton bouton, QPoint posEcran); // cursor in global screen coordinates
    void OnMouseUp(Qt::MouseButton bouton, QPoint posEcran);
    void OnClick();
    void OnDblClick();

  protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

  private:
    void ConstruireFond();
    void Reconstruire();
    int Centre() const { return width() / 2; }
    int RayonPointeur() const { return Centre() - FBevelWidth - 8; }

    int FBevelWidth = 2;
    int FStartAngle = 270;
    int FPlageAngle = 270;
    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
    int FTickValue = 0;
    bool FShowTick = true;
    bool FShowMultipleTicks = false;
    int FTickStep = 1;

    QImage fond_;        // disc, bevel and ticks, at tailleFond_
    QImage composition_; // background plus pointer, copied to the screen in one piece
    QImage point_;       // the 3 x 3 dot of ticks and pointer
    QSize tailleFond_;   // invalid until the first build
    bool clicEnCours_ = false;
};

} // namespace ulka
