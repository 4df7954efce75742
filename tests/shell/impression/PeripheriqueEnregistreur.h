/*
 * Records drawing instead of producing pixels. Each rectangle and line is appended to a public
 * vector of MoteurEnregistreur, together with the painter's pen (and brush for rectangles) at that
 * moment; every other primitive is dropped. PeripheriqueEnregistreur hands out its single engine
 * and derives its pixel size from millimetres and dots per inch, so page-layout code that reads
 * device metrics can be run on it and its output inspected. The engine is mutable because
 * paintEngine() is const. Nothing clears the vectors, so records add up across painting sessions.
 */
#pragma once
// A paint device of known size and resolution that records the rectangles and lines painted on it,
// with the pen and brush they were painted with.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>

#include <vector>

namespace ulka::test {

class MoteurEnregistreur final : public QPaintEngine {
  public:
    struct Rectangle {
        QRectF rect;
        QPen crayon;
        QBrush pinceau;
    };
    struct Ligne {
        QLineF ligne;
        QPen crayon;
    };
    std::vector<Rectangle> rectangles;
    std::vector<Ligne> lignes;

    // With every feature declared, QPainter passes rectangles and lines to the engine as they are
    // instead of emulating them.
    MoteurEnregistreur() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // The state is not copied; pen and brush are read from painter() when each shape is drawn.
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }

    // Integer rectangles and lines are converted to their floating-point forms, so each kind ends
    // up in a single list.
    void drawRects(const QRect* r, int n) override {
        for (int i = 0; i < n; ++i)
            rectangles.push_back({QRectF(r[i]), painter()->pen(), painter()->brush()});
    }
    void drawRects(const QRectF* r, int n) override {
        for (int i = 0; i < n; ++i)
            rectangles.push_back({r[i], painter()->pen(), painter()->brush()});
    }
    void drawLines(const QLine* l, int n) override {
        for (int i = 0; i < n; ++i)
            lignes.push_back({QLineF(l[i]), painter()->pen()});
    }
    void drawLines(const QLineF* l, int n) override {
        for (int i = 0; i < n; ++i)
            lignes.push_back({l[i], painter()->pen()});
    }
};

class PeripheriqueEnregistreur final : public QPaintDevice {
  public:
    PeripheriqueEnregistreur(int largeurMM, int hauteurMM, int dpiX, int dpiY)
        : largeurMM_(largeurMM), hauteurMM_(hauteurMM), dpiX_(dpiX), dpiY_(dpiY) {}
    QPaintEngine* paintEngine() const override { return &moteur; }
    mutable MoteurEnregistreur moteur;

  protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            // Pixels are millimetres × dpi / 25.4 in integer arithmetic, which truncates. For
            // example, 210 mm at 300 dpi gives 630000 / 254 = 2480.
            return largeurMM_ * dpiX_ * 10 / 254;
        case PdmHeight:
            return hauteurMM_ * dpiY_ * 10 / 254;
        case PdmWidthMM:
            return largeurMM_;
        case PdmHeightMM:
            return hauteurMM_;
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return dpiX_;
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return dpiY_;
        // The device presents itself as one bit deep with two colours, at pixel ratio 1.
        case PdmNumColors:
            return 2;
        case PdmDepth:
            return 1;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // The scaled ratio is 1 multiplied by QPaintDevice's fixed scale factor.
            return static_cast<int>(devicePixelRatioFScale());
        }
        // Any other metric reads as zero.
        return 0;
    }

  private:
    int largeurMM_, hauteurMM_, dpiX_, dpiY_;
};

} // namespace ulka::test
