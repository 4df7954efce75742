// The program's look: disabled text stays readable on the panel grey and still looks disabled.

#include "controls/BarF.h"
#include "instruments/gbf/GBF.h"
#include "instruments/phase/PhaseF.h"
#include "shell/demarrage/Apparence.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <algorithm>

using namespace ulka;

namespace {

int Luminance(QRgb p) {
    return qGray(p);
}

struct Encre {
    long total = 0; // sum over the pixels of their distance from the panel grey
    int plusSombre = 255;
};

// Ink of a label drawn on its window: how far its pixels stand from the panel grey, in all.
Encre EncreDe(QWidget& etiquette) {
    const QImage im = etiquette.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int fond = Luminance(etiquette.palette().color(QPalette::Window).rgb());
    Encre e;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const int l = Luminance(im.pixel(x, y));
            e.total += std::abs(l - fond);
            e.plusSombre = std::min(e.plusSombre, l);
        }
    return e;
}

void VerifierGrise(QWidget& etiquette, const char* quoi) {
    etiquette.setEnabled(true);
    const Encre active = EncreDe(etiquette);
    etiquette.setEnabled(false);
    const Encre grisee = EncreDe(etiquette);
    etiquette.setEnabled(true);
    // Readable: at least two fifths of the enabled text's ink (grey on grey never reaches black's).
    QVERIFY2(grisee.total * 5 >= active.total * 2, qPrintable(QStringLiteral("%1: encre %2 au lieu de %3")
                                                                  .arg(QString::fromUtf8(quoi))
                                                                  .arg(grisee.total)
                                                                  .arg(active.total)));
    // Disabled: no longer black.
    QVERIFY2(grisee.plusSombre >= active.plusSombre + 48, qPrintable(QStringLiteral("%1: %2 contre %3")
                                                                         .arg(QString::fromUtf8(quoi))
                                                                         .arg(grisee.plusSombre)
                                                                         .arg(active.plusSombre)));
}

} // namespace

class TestApparence : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { AppliquerApparence(*qApp); }

    void PanelsAreTheClassicGrey() {
        QWidget w;
        QCOMPARE(w.palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(w.palette().color(QPalette::Button), QColor(192, 192, 192));
    }

    void DisabledLabelsStayReadableAndLookDisabled() {
        QLabel simple(QStringLiteral("Déphasage ( voie B ) :"));
        simple.adjustSize();
        VerifierGrise(simple, "étiquette");

        EtatBanc e;
        ModeleGBF a, b;
        Restrictions droits;
        TBarF bar;
        ServicesInstrument s;
        TPhaseF phase(e, a, b, s);
        VerifierGrise(*phase.PhaseLab, "Déphasage");
        TGBF gbf(b, e, droits, false, bar, s);
        VerifierGrise(*gbf.FreqLab, "Fréquence");
        VerifierGrise(*gbf.SynchroBout, "Synchro");
    }
};

QTEST_MAIN(TestApparence)
#include "test_apparence.moc"
