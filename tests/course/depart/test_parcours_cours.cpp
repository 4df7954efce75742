// Piloted mode walks through both starter sessions in the whole program: every exercise loads without
// a message or a warning sound, shows its statement where its source puts it, sets the bench its file
// holds, puts on the channels what the instrument models compute, and locks what it says.
// With ULKA_CAPTURES set to a folder, each exercise's windows are also saved there as one picture.

#include "../pilote/BancCours.h"
#include "MesuresCours.h"
#include "controls/InverseurCouplage.h"
#include "controls/TPotar.h"
#include "course/depart/CopieCours.h"
#include "course/depart/SourceCours.h"
#include "course/files/Chemins.h"
#include "course/pilote/Pilotage.h"
#include "course/pilote/TExoF.h"
#include "scope/ScopeF.h"
#include "shell/principal/MainF.h"

#include <QApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace ulka;
using namespace ulka::test;

namespace {

// The program's visible windows drawn at their places on an 800 x 600 desktop.
void Capturer(const QString& fichier) {
    QImage bureau(800, 600, QImage::Format_RGB32);
    bureau.fill(QColor(58, 110, 165));
    QPainter p(&bureau);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() != Qt::Desktop)
            p.drawPixmap(w->geometry().topLeft(), w->grab());
    bureau.save(fichier);
}

} // namespace

class TestParcoursCours : public QObject {
    Q_OBJECT
  private slots:
    void BothSessionsAreWalkedWithoutAnError() {
        std::vector<SeanceCours> cours;
        QString erreur;
        QVERIFY2(LireCours(QStringLiteral(ULKA_COURS_SOURCES), cours, erreur), qPrintable(erreur));
        ProgrammeCours p;
        const BilanCopie copie = CopierCoursDepart(QStringLiteral(ULKA_COURS_GENERE), p.cours);
        QCOMPARE(copie.copiees.size(), static_cast<qsizetype>(cours.size()));
        p.app->Demarrer();
        QTRY_VERIFY(!p.c().PremiereActivationFlag);
        const QString captures = qEnvironmentVariable("ULKA_CAPTURES");
        TExoF& exo = *p.app->ExoF();
        for (const SeanceCours& s : cours) {
            QVERIFY(p.app->Cours().CommencerSeance(s.NomFichier()));
            p.app->Cours().PreparerEnonce();
            const int n = static_cast<int>(s.exercices.size());
            for (int k = 1; k <= n; ++k) {
                const ExerciceCours& x = s.exercices[static_cast<std::size_t>(k - 1)];
                const QByteArray contexte = x.source.toUtf8();
                QCOMPARE(exo.windowTitle(), QStringLiteral(" Exercice %1 sur %2").arg(k).arg(n));
                QCOMPARE(exo.Memo->toPlainText(), x.contenu.enonce);
                QVERIFY2(p.messages.boites.empty(), contexte.constData());
                QVERIFY2(p.sons.numeros.isEmpty(), contexte.constData());
                const PositionsFenetres& pos = x.contenu.banc.Positions;
                QCOMPARE(exo.geometry(), QRect(pos.ExoX, pos.ExoY, pos.ExoW, pos.ExoH));
                QCOMPARE(p.app->ScopeF()->pos(), QPoint(pos.ScopeX, pos.ScopeY));

                // What the file holds is what the bench now holds.
                Banc fichier;
                QString enonce;
                QVERIFY(ChargerExercice(CheminComplet(p.cours, x.relatif), fichier, enonce).ok());
                QCOMPARE(p.c().banc.Droits, fichier.Droits);
                QCOMPARE(p.c().banc.Etat.BDTIndex, fichier.Etat.BDTIndex);
                QCOMPARE(p.c().banc.Etat.SensAIndex, fichier.Etat.SensAIndex);
                QCOMPARE(p.c().banc.Etat.ChoixCanal, fichier.Etat.ChoixCanal);
                QCOMPARE(p.app->ScopeF()->BDTCom->isEnabled(), fichier.Droits.Vbdt);
                QCOMPARE(p.app->ScopeF()->CouplACom->isEnabled(), fichier.Droits.Vcouple);

                // The windows put on the channels what the models compute from the file.
                MettreEnService(fichier);
                const EtatBanc &vu = p.c().banc.Etat, &calcule = fichier.Etat;
                QCOMPARE(vu.TypeWaveA, calcule.TypeWaveA);
                QCOMPARE(vu.TypeWaveB, calcule.TypeWaveB);
                QCOMPARE(vu.UmA, calcule.UmA);
                QCOMPARE(vu.UmB, calcule.UmB);
                QCOMPARE(vu.UmContA, calcule.UmContA);
                QCOMPARE(vu.UmContB, calcule.UmContB);
                if (calcule.TypeWaveA != WaveAucune) QCOMPARE(vu.FreqA, calcule.FreqA);
                if (calcule.TypeWaveB != WaveAucune) QCOMPARE(vu.FreqB, calcule.FreqB);
                if (!captures.isEmpty())
                    Capturer(QStringLiteral("%1/%2-%3.png")
                                 .arg(captures, s.dossier)
                                 .arg(k, 2, 10, QLatin1Char('0')));
                QCOMPARE(exo.SuivantBout->isEnabled(), k < n);
                if (k < n) QTest::mouseClick(exo.SuivantBout, Qt::LeftButton);
            }
        }
    }
};

QTEST_MAIN(TestParcoursCours)
#include "test_parcours_cours.moc"
