// The panel pictures: present at their sizes, and made transparent by corner-colour replacement.

#include "controls/Images.h"

#include <QtTest>

using namespace ulka;

namespace {

// Scans the inclusive rectangle row by row and stops at the first pixel the predicate accepts; an
// empty rectangle gives false.
bool ContientPixel(const QImage& i, QRect zone, const std::function<bool(QRgb)>& test) {
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (test(i.pixel(x, y))) return true;
    return false;
}

} // namespace

class TestImages : public QObject {
    Q_OBJECT

  private slots:
    void chaqueImageASaTaille_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QSize>("taille");
        QTest::newRow("BIT11") << "BIT11" << QSize(28, 14);
        QTest::newRow("Couplage") << "Couplage" << QSize(26, 30);
        QTest::newRow("LOGO") << "LOGO" << QSize(166, 81);
        // Button glyphs stay within the default 16 x 16 icon size, so no button rescales them.
        for (const char* n :
             {"marche", "aide", "front_montant", "front_descendant", "auto", "declenche", "centre", "fermer"})
            QTest::newRow(n) << n << QSize(16, 14);
        QTest::newRow("raz") << "raz" << QSize(13, 13);
    }
    void chaqueImageASaTaille() {
        QFETCH(QString, nom);
        QFETCH(QSize, taille);
        // The raw resource is loaded straight from its Qt resource path, so its stored size is
        // checked before any processing.
        const QImage brute(QStringLiteral(":/images/%1.png").arg(nom));
        QCOMPARE(brute.size(), taille);
        const QColor face(0xEF, 0xEF, 0xEF);
        const QImage i = ImageTransparente(nom, face).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(i.size(), taille);
        // After replacement the top-left pixel must equal the given face colour, showing that the
        // corner colour was keyed out to it.
        QCOMPARE(QColor(i.pixel(0, 0)), face);
        // The key colour is a background, never the whole picture.
        QVERIFY(ContientPixel(i, i.rect(), [&](QRgb p) { return p != face.rgba(); }));
    }

    // Only pixels exactly equal to the corner colour change; the near miss at (1, 1), one unit
    // less red, and the fill colour stay as they were.
    void remplacementSeulementDeLaCouleurExacte() {
        QImage i(3, 2, QImage::Format_RGB32);
        i.fill(qRgb(10, 20, 30));
        i.setPixel(0, 0, qRgb(255, 0, 255));
        i.setPixel(2, 1, qRgb(255, 0, 255));
        i.setPixel(1, 1, qRgb(254, 0, 255));
        const QImage r = RemplacerCouleurCoin(i, QColor(1, 2, 3));
        QCOMPARE(r.pixel(0, 0), qRgb(1, 2, 3));
        QCOMPARE(r.pixel(2, 1), qRgb(1, 2, 3));
        QCOMPARE(r.pixel(1, 1), qRgb(254, 0, 255));
        QCOMPARE(r.pixel(1, 0), qRgb(10, 20, 30));

        // With a transparent replacement, keyed pixels get alpha 0 while the others stay at 255.
        const QImage t = RemplacerCouleurCoin(i, Qt::transparent);
        QCOMPARE(qAlpha(t.pixel(2, 1)), 0);
        QCOMPARE(qAlpha(t.pixel(1, 0)), 255);
        // A null input gives a null result.
        QVERIFY(RemplacerCouleurCoin(QImage(), Qt::red).isNull());
    }

    void imageInconnueDonneUnePixmapVide() {
        // If the warning containing this word is never emitted, ignoreMessage makes the test fail.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("introuvable"));
        QVERIFY(ImageTransparente("absente", Qt::gray).isNull());
    }

    void ledAllumeeAGaucheEteinteADroite() {
        // The picture holds two 14-pixel halves. The left one must contain a bright red pixel (red
        // over 220, green and blue under 90); the right one must contain none, but at least one
        // dull red pixel (red over 60, green under 40).
        const QImage i = QImage(":/images/BIT11.png").convertToFormat(QImage::Format_RGB32);
        auto vif = [](QRgb p) { return qRed(p) > 220 && qGreen(p) < 90 && qBlue(p) < 90; };
        QVERIFY(ContientPixel(i, QRect(0, 0, 14, 14), vif));
        QVERIFY(!ContientPixel(i, QRect(14, 0, 14, 14), vif));
        QVERIFY(
            ContientPixel(i, QRect(14, 0, 14, 14), [](QRgb p) { return qRed(p) > 60 && qGreen(p) < 40; }));
    }

    void legendeDeCouplageRemplitSesSixCases() {
        // The 26 by 30 legend is checked as a grid of 2 by 3 cells, each 13 by 10, and every cell
        // needs one pure black pixel; the 0xFFFFFF mask ignores alpha.
        const QImage i = QImage(":/images/Couplage.png").convertToFormat(QImage::Format_RGB32);
        auto noir = [](QRgb p) { return (p & 0xFFFFFF) == 0; };
        for (int ligne = 0; ligne < 3; ++ligne)
            for (int colonne = 0; colonne < 2; ++colonne)
                QVERIFY2(ContientPixel(i, QRect(13 * colonne, 10 * ligne, 13, 10), noir),
                         qPrintable(QString("case %1,%2").arg(ligne).arg(colonne)));
    }
};

QTEST_MAIN(TestImages)
#include "test_images.moc"
