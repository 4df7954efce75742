// The main window connecting the real accessory windows: the two lists, the "Connexion" menu and the
// montage list kept in step, whatever the order of the choices.

#include "BancShell.h"

#include "course/editeur/TBuildF.h"
#include "course/pilote/TExoF.h"
#include "course/seances/SeanceF.h"
#include "instruments/alim/AlimF.h"
#include "instruments/chrono/ChronoF.h"
#include "instruments/dynamo/DynamoF.h"
#include "instruments/gbf/GBF.h"
#include "instruments/piles/PileF.h"
#include "instruments/plaquette/PlaqueF.h"
#include "instruments/voltmetre/MultiF.h"
#include "scope/EcranScope.h"
#include "scope/ScopeF.h"
#include "shell/principal/MainF.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QRandomGenerator>
#include <QTest>
#include <QToolButton>

using namespace ulka;
using namespace ulka::test;

namespace {

// Test fixture that starts one whole program over its own folders and reaches the bench through
// it. `d` must stay declared before `p`, because `p` is built from it and members are initialised
// in declaration order. Each test builds its own fixture, so no state passes from one test to the
// next.
struct BancConnexions {
    Dossiers d;
    Programme p{d};
    BancConnexions() { p.app->Demarrer(); }
    TMainF& m() { return *p.app->MainF(); }
    Application& app() { return *p.app; }
    ulka::Banc& banc() { return p.app->Ctx().banc; }
    Connexions& cx() { return banc().Connexion; }
    EtatBanc& e() { return banc().Etat; }
    // Selects an item with the keyboard, as a pupil would, one arrow press per step from the
    // current item. For example, going from item 1 to item 4 takes three Down presses. The number
    // of presses is fixed before the first one, so if a handler sends the list back partway, the
    // list does not reach `index`. The tests rely on this to see choices being refused.
    void Choisir(QComboBox* liste, int index) {
        liste->setFocus();
        const int pas = index - liste->currentIndex();
        for (int i = 0; i < std::abs(pas); ++i)
            QTest::keyClick(liste, pas > 0 ? Qt::Key_Down : Qt::Key_Up);
    }
    // Both arrays are in source order, so `source` must be 0 to 4 and picks the item for that
    // source on the chosen channel.
    QAction* MenuVoie(bool voieA, int source) {
        QAction* a[] = {m().VoieA_NoneMenu, m().VoieA_GbfMenu, m().VoieA_AlimMenu, m().VoieA_PileMenu,
                        m().VoieA_DynaMenu};
        QAction* b[] = {m().VoieB_NoneMenu, m().VoieB_GBFMenu, m().VoieB_AlimMenu, m().VoieB_PileMenu,
                        m().VoieB_DynaMenu};
        return voieA ? a[source] : b[source];
    }
    // `montage` 0, 1 and 2 picks the "none", half-wave and full-wave items, in the same order as
    // the montage list.
    QAction* MenuMontage(int montage) {
        QAction* a[] = {m().Montage1Menu, m().Montage2Menu, m().Montage3Menu};
        return a[montage];
    }

    // Everything the pupil can see agrees: lists, menu, windows shown and what the channels carry.
    QString Incoherence() {
        // Returns the name of the first thing found out of step with the bench's connections, or
        // an empty string when everything agrees.
        const Connexions& c = cx();
        // The board's window being shown is taken as the sign that a montage is in place.
        const bool plaque = app().PlaqueF()->isVisible();
        if (m().VoieACombo->currentIndex() != c.SourceA) return QStringLiteral("liste A");
        if (m().VoieBCombo->currentIndex() != c.SourceB) return QStringLiteral("liste B");
        // Expected montage item: none while the board is hidden, otherwise half-wave or full-wave
        // according to `SimpleAlternance`.
        const int montage = !plaque ? MontageAucun : c.SimpleAlternance ? MontageSimple : MontageDouble;
        if (m().PlaqueCombo->currentIndex() != montage) return QStringLiteral("liste des montages");
        // Exactly one of the three montage menu items may be checked, the one matching the list.
        for (int i = 0; i < 3; ++i)
            if (MenuMontage(i)->isChecked() != (i == montage)) return QStringLiteral("menu des montages");
        // For each of the five sources, the menu item is checked only for the source the channel
        // holds.
        for (int i = 0; i < 5; ++i) {
            if (MenuVoie(true, i)->isChecked() != (i == c.SourceA)) return QStringLiteral("menu A");
            if (MenuVoie(false, i)->isChecked() != (i == c.SourceB)) return QStringLiteral("menu B");
        }
        // The board and any accessory on either channel exclude each other.
        if (plaque && (c.SourceA != SourceRien || c.SourceB != SourceRien))
            return QStringLiteral("plaquette et accessoire");
        for (bool a : {true, false}) {
            // `ici` is the channel's number, 1 for A and 2 for B, in the same coding as
            // `PilesVoie` and `DynamoVoie`, where 0 means neither channel.
            const int source = a ? c.SourceA : c.SourceB, ici = a ? 1 : 2;
            if ((a ? app().GbfA() : app().GbfB())->isVisible() != (source == SourceGBF))
                return QStringLiteral("GBF");
            if ((a ? app().AlimA() : app().AlimB())->isVisible() != (source == SourceAlim))
                return QStringLiteral("alimentation");
            // The single battery group and the dynamo each name one channel. The channel holding
            // that source must be the one named, and the other must not hold it.
            if ((source == SourcePiles) != (c.PilesVoie == ici)) return QStringLiteral("piles");
            if ((source == SourceDynamo) != (c.DynamoVoie == ici)) return QStringLiteral("dynamo");
            // While the board is shown, the channels carry its signals, so their waves are not
            // checked against the sources here.
            if (plaque) continue;
            // What the channel carries comes from its source, or is nothing at all.
            const std::int32_t type = a ? e().TypeWaveA : e().TypeWaveB;
            const std::int32_t uc = a ? e().UmContA : e().UmContB;
            // Supply, batteries and nothing each carry no wave, only a steady level. That level is
            // the channel's own supply voltage, the batteries' voltage, or 0 for nothing.
            switch (source) {
            case SourceRien:
            case SourceAlim:
            case SourcePiles: {
                const std::int32_t attendu = source == SourceAlim ? (a ? banc().AlimA : banc().AlimB).UmCont
                                             : source == SourcePiles ? banc().Piles.Tension()
                                                                     : 0;
                if (type != WaveAucune || uc != attendu) return QStringLiteral("tension continue");
                break;
            }
            case SourceGBF:
                // A generator's channel carries the same wave type as that channel's generator.
                if (type != (a ? banc().GbfA : banc().GbfB).TypeWave) return QStringLiteral("onde du GBF");
                break;
            case SourceDynamo:
                if (type != WaveDynamo) return QStringLiteral("onde de la dynamo");
                break;
            }
        }
        // The battery and dynamo windows are shown only while their device is on one of the
        // channels.
        if (app().PileF()->isVisible() != (c.PilesVoie != 0)) return QStringLiteral("fenêtre des piles");
        if (app().DynamoF()->isVisible() != (c.DynamoVoie != 0))
            return QStringLiteral("fenêtre de la dynamo");
        return {};
    }
};

} // namespace

class TestConnexions : public QObject {
    Q_OBJECT
  private slots:
    // Each accessory chosen from a list shows its window and brings its signal to the channel,
    // with no effect on the other channel.
    void EachAccessoryOnEachChannelFromTheLists() {
        BancConnexions b;
        // The two supplies get different voltages before being connected, so a value copied to the
        // wrong channel would show.
        b.banc().AlimA.UmCont = 3100000;
        b.banc().AlimB.UmCont = -2700000;
        b.Choisir(b.m().VoieACombo, SourceAlim);
        QVERIFY(b.app().AlimA()->isVisible());
        QCOMPARE(b.e().UmContA, 3100000);
        b.Choisir(b.m().VoieBCombo, SourceAlim);
        QCOMPARE(b.e().UmContB, -2700000);
        QCOMPARE(b.e().UmContA, 3100000);
        // Replacing the supply on A with the dynamo hides the supply's window and clears A's
        // steady level.
        b.Choisir(b.m().VoieACombo, SourceDynamo);
        QVERIFY(!b.app().AlimA()->isVisible());
        QVERIFY(b.app().DynamoF()->isVisible());
        QCOMPARE(b.app().DynamoF()->windowTitle(), QStringLiteral(" Génératrice de bicyclette sur Voie A"));
        QCOMPARE(b.e().TypeWaveA, static_cast<int>(WaveDynamo));
        QCOMPARE(b.e().UmContA, 0); // the supply's voltage went with it
        QCOMPARE(b.e().UmContB, -2700000);
        b.Choisir(b.m().VoieBCombo, SourcePiles);
        QCOMPARE(b.app().PileF()->windowTitle(), QStringLiteral("Pile sur Voie B"));
        // The batteries' voltage reaches channel B's steady level once they are connected there.
        QCOMPARE(b.e().UmContB, 4920000);
        QVERIFY(!b.app().AlimB()->isVisible());
        QCOMPARE(b.Incoherence(), QString());
    }

    // The one battery group and the one dynamo can each be on only one channel at a time.
    void SingleDevicesStayOnOneChannel() {
        BancConnexions b;
        b.MenuVoie(true, SourcePiles)->trigger();
        // The batteries are already on A, so choosing them on B is refused and B's list goes back
        // to nothing.
        b.MenuVoie(false, SourcePiles)->trigger();
        QCOMPARE(b.m().VoieBCombo->currentIndex(), static_cast<int>(SourceRien));
        QCOMPARE(b.cx().PilesVoie, 1);
        QCOMPARE(b.app().PileF()->windowTitle(), QStringLiteral("Pile sur Voie A"));
        b.MenuVoie(false, SourceDynamo)->trigger();
        // From batteries (3) to dynamo (4) is one Down press. It takes the batteries off A, but
        // the dynamo is held by B, so A ends with nothing.
        b.Choisir(b.m().VoieACombo, SourceDynamo); // piles leave A, the dynamo is on B already
        QCOMPARE(b.m().VoieACombo->currentIndex(), static_cast<int>(SourceRien));
        QCOMPARE(b.cx().PilesVoie, 0);
        QVERIFY(!b.app().PileF()->isVisible());
        QCOMPARE(b.cx().DynamoVoie, 2);
        QCOMPARE(b.Incoherence(), QString());
    }

    // Choosing a montage disconnects both channels and hides their accessory windows. Connecting
    // any accessory afterwards removes the board.
    void MontageTakesBothChannelsAndAnyAccessoryEndsIt() {
        BancConnexions b;
        b.Choisir(b.m().VoieACombo, SourceGBF);
        b.Choisir(b.m().VoieBCombo, SourceAlim);
        // From no montage (0) to half-wave (1) is one Down press.
        b.Choisir(b.m().PlaqueCombo, MontageSimple);
        TPlaqueF& plaque = *b.app().PlaqueF();
        QVERIFY(plaque.isVisible());
        QVERIFY(!b.app().GbfA()->isVisible() && !b.app().AlimB()->isVisible());
        QCOMPARE(plaque.windowTitle(), QStringLiteral(" Redressement simple alternance"));
        QVERIFY(b.m().Montage2Menu->isChecked());
        QCOMPARE(b.e().TypeWaveA, static_cast<int>(WaveAucune));
        QCOMPARE(b.e().UmContB, 0);
        // Clicks the check box near its left edge, which connects channel B's probe to the
        // half-wave signal.
        QTest::mouseClick(plaque.VoieBCheck, Qt::LeftButton, {}, QPoint(6, 8));
        QCOMPARE(b.e().TypeWaveB, static_cast<int>(WaveMonoAlternance));

        // Full-wave from the menu: the board stays, its probes come off, its captions follow.
        b.m().Montage3Menu->trigger();
        // Switching from half-wave to full-wave keeps the board shown, unchecks its probe and
        // changes its captions.
        QVERIFY(plaque.isVisible());
        QCOMPARE(plaque.windowTitle(), QStringLiteral(" Redressement double alternance"));
        // In full-wave mode the same check box probes channel A, as the wave on A below confirms.
        QCOMPARE(plaque.VoieBCheck->text(), QStringLiteral(" Voie A aux bornes de la résistance"));
        QVERIFY(!plaque.VoieBCheck->isChecked());
        QCOMPARE(b.e().TypeWaveB, static_cast<int>(WaveAucune));
        QCOMPARE(b.m().PlaqueCombo->currentIndex(), static_cast<int>(MontageDouble));
        QCOMPARE(b.Incoherence(), QString());

        // An accessory on B: the board goes, the montage list and menu say so, A carries nothing.
        QTest::mouseClick(plaque.VoieBCheck, Qt::LeftButton, {}, QPoint(6, 8));
        // Checking it again now gives channel A the full-wave signal.
        QCOMPARE(b.e().TypeWaveA, static_cast<int>(WaveDoubleAlternance));
        // An accessory on B ends the montage: the board hides and A's wave is cleared.
        b.MenuVoie(false, SourceAlim)->trigger();
        QVERIFY(!plaque.isVisible());
        QCOMPARE(b.m().PlaqueCombo->currentIndex(), static_cast<int>(MontageAucun));
        QVERIFY(b.m().Montage1Menu->isChecked());
        QCOMPARE(b.e().TypeWaveA, static_cast<int>(WaveAucune));
        QCOMPARE(b.e().UmContA, 0);
        QVERIFY(b.app().AlimB()->isVisible());
        QCOMPARE(b.Incoherence(), QString());

        // "Aucun montage" closes a shown board.
        b.m().Montage2Menu->trigger();
        // The menu shows the board again, so that the "none" item can be seen closing it.
        QVERIFY(plaque.isVisible());
        b.Choisir(b.m().PlaqueCombo, MontageAucun);
        QVERIFY(!plaque.isVisible());
        QCOMPARE(b.Incoherence(), QString());
    }

    // Default places on an 800 x 600 desktop, with no window manager frames and with a caption of 24 and
    // borders of 1 pixel. Every group of windows that can be shown together is opened through the lists
    // (a source on each channel, or the board alone; the voltmeter and stopwatch with each): every window
    // stands on the desktop at its place, apart from the others of its group, and clear of the
    // oscilloscope's screen up to the size noted for it.
    void DefaultPlacesKeepTheScreenAndEachOtherClear() {
        // Compares each window's default place against the oscilloscope's screen and against the
        // other windows shown with it.
        BancConnexions b;
        Application& a = b.app();
        const PositionsFenetres p;
        // A freshly started bench keeps the positions of a default-built `PositionsFenetres`.
        QCOMPARE(b.banc().Positions, p);
        const QRect bureau(0, 0, 800, 600);
        struct Place {
            QWidget* fenetre;
            QPoint coin;
            int clairJusqua; // the largest screen size it keeps clear of
        };
        // `clairJusqua` is the largest of the four screen sizes (0 to 3) the window must avoid.
        // For example, 2 means sizes 0, 1 and 2, but not 3.
        const QList<Place> places{
            {a.GbfA(), {p.GbfAX, p.GbfAY}, 2},        {a.GbfB(), {p.GbfBX, p.GbfBY}, 2},
            {a.AlimA(), {p.AlimAX, p.AlimAY}, 2},     {a.AlimB(), {p.AlimBX, p.AlimBY}, 2},
            {a.PileF(), {p.PilesX, p.PilesY}, 1},     {a.DynamoF(), {p.DynamoX, p.DynamoY}, 2},
            {a.PlaqueF(), {p.PlaqueX, p.PlaqueY}, 1}, {a.MultiF(), {p.MultiX, p.MultiY}, 3},
            {a.ChronoF(), {p.ChronoX, p.ChronoY}, 3},
        };
        // Simulates a window frame from the window's corner: a border of `c.width()` on the left,
        // right and bottom, and a caption of `c.height()` on top. For example, a 300 x 200 window
        // with a `(1, 24)` frame covers 302 x 225.
        const auto cadre = [](const QWidget* w, QSize c) {
            return QRect(w->pos(), w->size() + QSize(2 * c.width(), c.height() + c.width()));
        };
        // Applies one screen size to the oscilloscope and returns the screen's area on the
        // desktop. That area is the screen widget's offset inside its window, plus the window's
        // place, plus the left border and caption. Calling it leaves `DimensionIndex` at the last
        // size given.
        const auto ecran = [&a](int taille, QSize c) {
            a.Ctx().banc.Etat.DimensionIndex = taille;
            a.ScopeF()->AppliquerDimension();
            return QRect(a.ScopeF()->Ecran->mapTo(a.ScopeF(), QPoint(0, 0)) + a.ScopeF()->pos() +
                             QPoint(c.width(), c.height()),
                         a.ScopeF()->Ecran->size());
        };
        // The voltmeter and the stopwatch are opened once and stay open for every group.
        QTest::mouseClick(b.m().MultiBout, Qt::LeftButton);
        QTest::mouseClick(b.m().ChronoBout, Qt::LeftButton);
        QList<QPoint> groupes; // source on A, source on B; (0, 0) for the board
        // Every ordered pair of sources 1 to 4 on A and B. A generator or supply may be on both
        // channels, since each channel has its own, but the batteries or dynamo may not be paired
        // with themselves. That gives 16 pairs minus 2, so 14, plus the board alone.
        for (int sa = SourceGBF; sa <= SourceDynamo; ++sa)
            for (int sb = SourceGBF; sb <= SourceDynamo; ++sb)
                if (sa != sb || sa < SourcePiles) groupes << QPoint(sa, sb);
        groupes << QPoint(0, 0);
        // The null point `(0, 0)` stands for the board group.
        for (const QPoint g : groupes) {
            if (g.isNull()) {
                b.Choisir(b.m().PlaqueCombo, MontageDouble);
            } else {
                // Clearing B first frees a battery group or dynamo left on B by the previous
                // group, so A may take it.
                b.Choisir(b.m().VoieBCombo, SourceRien); // the single devices leave channel B first
                b.Choisir(b.m().VoieACombo, g.x());
                b.Choisir(b.m().VoieBCombo, g.y());
            }
            QList<Place> montrees;
            for (const Place& pl : places)
                if (pl.fenetre->isVisible()) montrees << pl;
            // The board, voltmeter and stopwatch make 3 windows. Two source windows with the
            // voltmeter and stopwatch make 4.
            QCOMPARE(montrees.size(), g.isNull() ? 3 : 4);
            // Each check runs once without frames and once with 1-pixel borders and a 24-pixel
            // caption.
            for (const QSize c : {QSize(0, 0), QSize(1, 24)})
                for (int taille = 0; taille < 4; ++taille) {
                    const QRect e = ecran(taille, c);
                    for (const Place& pl : montrees) {
                        const QRect r = cadre(pl.fenetre, c);
                        const QString quoi =
                            QStringLiteral("%1 (voies %2/%3), taille %4, cadre %5/%6")
                                .arg(QString::fromLatin1(pl.fenetre->metaObject()->className()))
                                .arg(g.x())
                                .arg(g.y())
                                .arg(taille)
                                .arg(c.width())
                                .arg(c.height());
                        QVERIFY2(pl.fenetre->pos() == pl.coin, qPrintable(quoi));
                        QVERIFY2(bureau.contains(r), qPrintable(quoi));
                        // Windows must stay clear of the screen at every size up to their limit.
                        // Beyond it, only the generator and supply windows on the generators' row
                        // are checked, and only their caption may overlap.
                        if (taille <= pl.clairJusqua)
                            QVERIFY2(!r.intersects(e), qPrintable(quoi));
                        else if (pl.clairJusqua == 2 && pl.coin.y() == p.GbfAY)
                            // The generators and supplies: at the largest size their captions alone
                            // cover the screen's last rows.
                            QVERIFY2(r.intersected(e).height() <= c.height(), qPrintable(quoi));
                        // No two windows of the same group may overlap, each window being compared
                        // with all the others.
                        for (const Place& autre : montrees)
                            QVERIFY2(autre.fenetre == pl.fenetre || !r.intersects(cadre(autre.fenetre, c)),
                                     qPrintable(quoi));
                    }
                }
        }
        // The statement window is given its inside; it and the editors stand on the desktop, the
        // statement window clear of the screen at every size.
        const QRect enonce = a.ExoF()->geometry();
        // The statement window's geometry is its inside, so its frame extends outward from it
        // rather than from its corner.
        QCOMPARE(enonce, QRect(p.ExoX, p.ExoY, p.ExoW, p.ExoH));
        QCOMPARE(a.BuildF()->pos(), QPoint(p.BuildX, p.BuildY));
        QCOMPARE(a.SeanceF()->pos(), QPoint(p.SeanceX, p.SeanceY));
        for (const QSize c : {QSize(0, 0), QSize(1, 24)}) {
            // The frame added around the inside: borders on the left, right and bottom, and the
            // caption above.
            const QRect r = enonce.adjusted(-c.width(), -c.height(), c.width(), c.width());
            QVERIFY(bureau.contains(r));
            for (int taille = 0; taille < 4; ++taille)
                QVERIFY(!r.intersects(ecran(taille, c)));
            QVERIFY(bureau.contains(cadre(a.BuildF(), c)));
            QVERIFY(bureau.contains(cadre(a.SeanceF(), c)));
        }
    }

    // Accessory windows and the board refuse to close, and refusing leaves the connections in
    // step.
    void AccessoryWindowsRefuseTheirCloseBox() {
        BancConnexions b;
        b.MenuVoie(true, SourceAlim)->trigger();
        b.MenuVoie(false, SourceDynamo)->trigger();
        QVERIFY(!b.app().AlimA()->close());
        QVERIFY(!b.app().DynamoF()->close());
        b.MenuMontage(MontageDouble)->trigger();
        QVERIFY(!b.app().PlaqueF()->close());
        QVERIFY(b.app().PlaqueF()->isVisible());
        QCOMPARE(b.Incoherence(), QString());
    }

    // Restoring a saved layout that has a full-wave montage and no sources shows the board and
    // selects the montage in the list.
    void RestoredLayoutShowsTheMontageInTheList() {
        BancConnexions b;
        b.cx().SauveVoieA = SourceRien;
        b.cx().SauveVoieB = SourceRien;
        b.cx().SauveMontage = MontageDouble;
        b.m().RestaureDisposition();
        b.m().AfficherConnexions();
        QVERIFY(b.app().PlaqueF()->isVisible());
        QCOMPARE(b.m().PlaqueCombo->currentIndex(), static_cast<int>(MontageDouble));
        QCOMPARE(b.Incoherence(), QString());
    }

    void WithoutABoardAMontageChangesNothing() {
        BancConnexions b;
        // With no board window, a montage cannot be set up, and the current sources must stay as
        // they are.
        b.m().fenetres.plaque = nullptr;
        b.MenuVoie(true, SourceGBF)->trigger();
        b.MenuVoie(false, SourcePiles)->trigger();
        b.Choisir(b.m().PlaqueCombo, MontageSimple);
        // The montage choice is refused, so the list falls back to "none" and the "none" item
        // stays checked.
        QCOMPARE(b.m().PlaqueCombo->currentIndex(), static_cast<int>(MontageAucun));
        QVERIFY(b.m().Montage1Menu->isChecked());
        QCOMPARE(b.cx().SourceA, static_cast<int>(SourceGBF));
        QCOMPARE(b.cx().SourceB, static_cast<int>(SourcePiles));
        QVERIFY(b.app().GbfA()->isVisible());
        b.m().Montage3Menu->trigger();
        // Triggering the full-wave item does not leave it checked, and the batteries stay
        // connected.
        QVERIFY(!b.m().Montage3Menu->isChecked());
        QVERIFY(b.app().PileF()->isVisible());
    }

    // Applies 300 random choices through the lists, the menus and layout restores, and checks
    // agreement after each one.
    void AnyOrderOfChoicesKeepsEverythingInStep() {
        BancConnexions b;
        // Distinct voltages on the two supplies and a non-default battery model make the expected
        // steady levels differ from one source to another.
        b.banc().AlimA.UmCont = 1500000;
        b.banc().AlimB.UmCont = -6100000;
        b.banc().Piles.PileModele = 2;
        // A fixed seed makes the sequence the same on every run. The failure message gives the
        // step number and the action taken.
        QRandomGenerator hasard(20261208);
        for (int k = 0; k < 300; ++k) {
            // Kinds 0 and 1 change channel A or B, kind 2 changes the montage, and kind 3 saves
            // the layout and restores it at once.
            const int genre = static_cast<int>(hasard.bounded(4));
            const bool menu = hasard.bounded(2) == 0;
            QString action;
            if (genre < 2) {
                const bool a = genre == 0;
                const int source = static_cast<int>(hasard.bounded(5));
                action = QStringLiteral("voie %1 <- %2").arg(a ? 'A' : 'B').arg(source);
                if (menu)
                    b.MenuVoie(a, source)->trigger();
                else
                    b.Choisir(a ? b.m().VoieACombo : b.m().VoieBCombo, source);
            } else if (genre == 2) {
                const int montage = static_cast<int>(hasard.bounded(3));
                action = QStringLiteral("montage %1").arg(montage);
                if (menu)
                    b.MenuMontage(montage)->trigger();
                else
                    b.Choisir(b.m().PlaqueCombo, montage);
            } else {
                action = QStringLiteral("disposition restaurée");
                // Restoring a layout saved just before must leave everything in step.
                b.m().MemoriseDisposition();
                b.m().RestaureDisposition();
            }
            const QString faute = b.Incoherence();
            QVERIFY2(faute.isEmpty(),
                     qPrintable(QStringLiteral("après « %1 » (%2) : %3").arg(action).arg(k).arg(faute)));
        }
    }
};

QTEST_MAIN(TestConnexions)
#include "test_connexions.moc"
