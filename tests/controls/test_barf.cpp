// The fine-adjust bar: targets, set-up without side effects, changes applied at once.

#include "controls/BarF.h"
#include "controls/CiblesReglage.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <array>

using namespace ulka;

// Checks TBarF against a small bench of integer fields bound to plain widgets, where every binding
// counts how often a value is applied.
class TestBarF : public QObject {
    Q_OBJECT

    struct Banc {
        // Starting values sit away from each range's centre, so a reset or a missed read shows.
        // umA is shown divided by 1000 (2345678 shows as 2345) and vitesse divided by 10.
        std::int32_t niveau = -40, decalA = 300, bdtVar = 80, vitesse = 1234, freqB = 700, umA = 2345678;
        int appliques = 0;
    };

    static void LierTout(TBarF& bar, Banc& b, QWidget& niveau, QWidget& decalA, QWidget& bdtVar,
                         QWidget& dynamo, QWidget& freqB, QWidget& ampliA) {
        // All bindings share one counter, so the tests can check that preparing applies nothing
        // and that each change applies exactly once.
        auto compter = [&b] { ++b.appliques; };
        // The first argument is the target code; Preparer finds a target by its widget, and
        // BarCible then reports this code, such as 10 for niveau.
        bar.Lier(10, &niveau, &b.niveau, compter);
        bar.Lier(8, &decalA, &b.decalA, compter);
        bar.Lier(11, &bdtVar, &b.bdtVar, compter);
        bar.Lier(13, &dynamo, &b.vitesse, compter);
        bar.Lier(5, &freqB, &b.freqB, compter);
        bar.Lier(0, &ampliA, &b.umA, compter);
    }

  private slots:
    void OpeningSetsRangePositionAndCaptionWithoutTouchingTheBench() {
        TBarF bar;
        Banc b;
        QWidget niveau, decalA, bdtVar, dynamo, freqB, ampliA;
        LierTout(bar, b, niveau, decalA, bdtVar, dynamo, freqB, ampliA);

        // Preparer(widget, x, y) selects the target bound to that widget and moves the bar to x,
        // y.
        bar.Preparer(&niveau, 120, 80);
        QCOMPARE(bar.BarCible(), 10);
        QCOMPARE(bar.Bar()->minimum(), -100);
        QCOMPARE(bar.Bar()->maximum(), 100);
        QCOMPARE(bar.Bar()->value(), -40);
        QCOMPARE(bar.Bar()->singleStep(), 1);
        QCOMPARE(bar.Bar()->pageStep(), 5);
        QCOMPARE(bar.windowTitle(), QStringLiteral(" Niveau de déclenchement"));
        QCOMPARE(bar.pos(), QPoint(120, 80));
        // Opened from a knob near the screen's bottom right corner, the bar stays wholly on the screen.
        const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
        // Asked to open 40 by 10 pixels from the available area's bottom right corner, the bar is
        // pushed back until its own bottom right corner lands exactly on the area's corner.
        bar.Preparer(&niveau, zone.right() - 40, zone.bottom() - 10);
        QCOMPARE(bar.geometry().bottomRight(), zone.bottomRight());
        // Preparing the same target again must still leave the field and the apply counter
        // untouched.
        bar.Preparer(&niveau, 120, 80);
        QCOMPARE(b.niveau, -40);
        QCOMPARE(b.appliques, 0);
        QVERIFY(bar.BarActif());

        // From a position knob to the variable time base: the range moves without applying anything.
        bar.Preparer(&decalA, 0, 0);
        QCOMPARE(bar.Bar()->value(), 300);
        // Switching target reloads range and value from the new field, here a minimum of 40 and a
        // value of 80.
        bar.Preparer(&bdtVar, 0, 0);
        QCOMPARE(bar.Bar()->minimum(), 40);
        QCOMPARE(bar.Bar()->value(), 80);
        QCOMPARE(b.decalA, 300);
        QCOMPARE(b.bdtVar, 80);
        QCOMPARE(b.appliques, 0);

        bar.Preparer(&ampliA, 0, 0);
        // 2345678 / 1000 = 2345.678, shown as 2345.
        QCOMPARE(bar.Bar()->value(), 2345); // millivolts, truncated
    }

    void ChangesApplyAtOnceThroughRealClicks() {
        TBarF bar;
        Banc b;
        QWidget niveau, decalA, bdtVar, dynamo, freqB, ampliA;
        LierTout(bar, b, niveau, decalA, bdtVar, dynamo, freqB, ampliA);
        bar.Preparer(&dynamo, 0, 0);
        // vitesse 1234 appears as 123. The bar writes back its value times 10, so one step up
        // stores 1240, not 1235.
        QCOMPARE(bar.Bar()->value(), 123);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // The right arrow of the scroll bar: one small step.
        QTest::mouseClick(bar.Bar(), Qt::LeftButton, {}, QPoint(bar.Bar()->width() - 4, 7));
        QCOMPARE(bar.Bar()->value(), 124);
        QCOMPARE(b.vitesse, 1240);
        QCOMPARE(b.appliques, 1);

        bar.Preparer(&freqB, 0, 0);
        // The centre button writes the target's centre value and applies it at once: 1 for the
        // frequency, 100 for the variable time base, 0 for the level.
        QTest::mouseClick(bar.CentreBout(), Qt::LeftButton);
        QCOMPARE(b.freqB, 1); // the centre of a frequency is its lowest position
        bar.Preparer(&bdtVar, 0, 0);
        QTest::mouseClick(bar.CentreBout(), Qt::LeftButton);
        QCOMPARE(b.bdtVar, 100);
        bar.Preparer(&niveau, 0, 0);
        QTest::mouseClick(bar.CentreBout(), Qt::LeftButton);
        QCOMPARE(b.niveau, 0);

        // The hide button hides the bar.
        QTest::mouseClick(bar.CacherBout(), Qt::LeftButton);
        QVERIFY(!bar.isVisible());
    }

    void UnknownKnobKeepsThePreviousSetUpAndChangesNothing() {
        TBarF bar;
        Banc b;
        QWidget niveau, decalA, bdtVar, dynamo, freqB, ampliA, inconnu;
        LierTout(bar, b, niveau, decalA, bdtVar, dynamo, freqB, ampliA);
        bar.Preparer(&niveau, 0, 0);
        // An unbound widget sets the target to -1 but leaves the previous target's range, value
        // and caption in place.
        bar.Preparer(&inconnu, 0, 0);
        QCOMPARE(bar.BarCible(), -1);
        QCOMPARE(bar.Bar()->minimum(), -100);
        QCOMPARE(bar.windowTitle(), QStringLiteral(" Niveau de déclenchement"));
        const int avant = b.appliques;
        // With no target, moving the bar writes to no field and applies nothing.
        bar.Bar()->setValue(50);
        QCOMPARE(b.niveau, -40);
        QCOMPARE(b.appliques, avant);
    }

    // Every target, keys pressed on the bar: Right and Down raise by the small step, Left and Up lower,
    // Page Down and Page Up take the large step, End and Home go to the ends.
    void KeysRunLikeAWindowsScrollBarForEveryTarget() {
        TBarF bar;
        // Fields and knob widgets are indexed by target code, so every code in TableCibles must be
        // below 15.
        std::array<std::int32_t, 15> champs{};
        std::array<QWidget, 15> potars;
        for (const DefCible& c : TableCibles)
            bar.Lier(c.code, &potars[static_cast<std::size_t>(c.code)],
                     &champs[static_cast<std::size_t>(c.code)], [] {});
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        for (const DefCible& c : TableCibles) {
            std::int32_t& champ = champs[static_cast<std::size_t>(c.code)];
            // For example, min -100 and max 100 give -100 + 200 / 3 + 1 = -100 + 66 + 1 = -33.
            const int depart = c.min + (c.max - c.min) / 3 + 1; // off-centre: a swap of directions shows
            // The field is stored scaled by echelle, so every comparison multiplies the bar value
            // back.
            champ = depart * c.echelle;
            bar.Preparer(&potars[static_cast<std::size_t>(c.code)], 0, 0);
            QCOMPARE(bar.BarCible(), c.code);
            const auto presser = [&](Qt::Key touche, int attendu) {
                QTest::keyClick(bar.Bar(), touche);
                QVERIFY2(bar.Bar()->value() == attendu,
                         qPrintable(QStringLiteral("cible %1, touche %2: %3 au lieu de %4")
                                        .arg(c.code)
                                        .arg(touche)
                                        .arg(bar.Bar()->value())
                                        .arg(attendu)));
                // Each key press must also write the new value, times echelle, through to the
                // bound field.
                QCOMPARE(champ, attendu * c.echelle);
            };
            presser(Qt::Key_Right, depart + c.petitPas);
            presser(Qt::Key_Left, depart);
            presser(Qt::Key_Left, depart - c.petitPas);
            presser(Qt::Key_Down, depart);
            presser(Qt::Key_Up, depart - c.petitPas);
            presser(Qt::Key_PageDown, depart - c.petitPas + c.grandPas);
            presser(Qt::Key_PageUp, depart - c.petitPas);
            presser(Qt::Key_PageUp, depart - c.petitPas - c.grandPas);
            presser(Qt::Key_End, c.max);
            // Right at the maximum and Left at the minimum must stay clamped at the end of the
            // range.
            presser(Qt::Key_Right, c.max);
            presser(Qt::Key_Home, c.min);
            presser(Qt::Key_Left, c.min);
        }
    }

    // Ten presses of Right from 0 on the trigger level raise it by ten steps.
    void RightRaisesTheLevelFromZero() {
        TBarF bar;
        Banc b;
        b.niveau = 0;
        QWidget niveau, decalA, bdtVar, dynamo, freqB, ampliA;
        LierTout(bar, b, niveau, decalA, bdtVar, dynamo, freqB, ampliA);
        // The level's small step is 1, as the singleStep check above shows, so ten presses from 0
        // give 10, and each press applies once.
        bar.Preparer(&niveau, 0, 0);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(bar.Bar(), Qt::Key_Right);
        QCOMPARE(b.niveau, 10);
        QCOMPARE(b.appliques, 10);
    }

    void HelpButtonOpensTheKnobTopic() {
        TBarF bar;
        QString sujet;
        // OuvrirAide is a replaceable callback; capturing the topic it receives means no real help
        // opens.
        bar.OuvrirAide = [&sujet](const QString& s) { sujet = s; };
        QTest::mouseClick(bar.AideBout(), Qt::LeftButton);
        QCOMPARE(sujet, QStringLiteral("POTAR"));
    }
};

QTEST_MAIN(TestBarF)
#include "test_barf.moc"
