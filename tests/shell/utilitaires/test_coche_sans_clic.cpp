/*
 * Qt Test class checking that CocheSansClic sets a check box's state without running anything
 * connected to its toggled, clicked or stateChanged signals. It also checks that the connections
 * survive, that an existing signal block is left in place, and that a null box is accepted.
 */
#include "shell/utilitaires/CocheSansClic.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using namespace ulka;

class TestCocheSansClic : public QObject {
    Q_OBJECT

  private slots:
    void handlerThatShowsAWindowDoesNotRun() {
        QWidget fenetre;
        QCheckBox boite(QStringLiteral(" Toujours afficher"), &fenetre);
        boite.resize(200, 20);
        QWidget autre;
        autre.setWindowTitle(QStringLiteral("Ouverte par la case"));
        int appels = 0;
        // If this handler ran it would show the second window, so that window's visibility proves
        // whether toggled fired.
        connect(&boite, &QCheckBox::toggled, &autre, [&] {
            ++appels;
            autre.show();
        });
        connect(&boite, &QCheckBox::clicked, &autre, [&] { ++appels; });
        QSignalSpy etat(&boite, &QCheckBox::stateChanged);
        fenetre.show();
        // Waiting for exposure lets the later simulated mouse click reach the box.
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));

        CocheSansClic(&boite, true);
        QVERIFY(boite.isChecked());
        CocheSansClic(&boite, false);
        QVERIFY(!boite.isChecked());
        // Setting the state it already has must also stay silent.
        CocheSansClic(&boite, false); // no change at all
        // Lets any posted event be delivered before the counts are read.
        QCoreApplication::processEvents();
        QCOMPARE(appels, 0);
        QVERIFY(!autre.isVisible());
        QCOMPARE(etat.count(), 0);

        // The handlers are still attached: a real click runs them.
        QTest::mouseClick(&boite, Qt::LeftButton, {}, QPoint(8, boite.height() / 2));
        QVERIFY(boite.isChecked());
        // A real click fires both toggled and clicked, hence two calls, and stateChanged once.
        QCOMPARE(appels, 2);
        QVERIFY(autre.isVisible());
        QCOMPARE(etat.count(), 1);
    }

    // A box whose signals were blocked beforehand must still be blocked afterwards.
    void blockedBoxStaysBlocked() {
        QCheckBox boite;
        boite.blockSignals(true);
        CocheSansClic(&boite, true);
        QVERIFY(boite.isChecked());
        QVERIFY(boite.signalsBlocked());
        CocheSansClic(nullptr, true); // nothing to set, no crash
    }
};

// Builds the application object and runs each private slot as a test. The .moc include supplies
// the meta-object for the class declared in this .cpp.
QTEST_MAIN(TestCocheSansClic)
#include "test_coche_sans_clic.moc"
