// The compaction window: its progress, warnings and report.

#include "course/compact/CompactF.h"
#include "course/files/Compactage.h"
#include "course/files/FichierExercice.h"
#include "shell/messages/MessagesScriptes.h"
#include "tests/course/Outils.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

using namespace ulka;

namespace {

// Holds a compaction window over a temporary course folder. Message boxes are scripted, and each
// sound the window plays is logged in journal.
struct Fenetre {
    QTemporaryDir dossier;
    QString rep = dossier.path();
    MessagesScriptes messages;
    QStringList journal; // sounds, and the window as each box appears
    std::unique_ptr<TCompactF> f;

    Fenetre() {
        ServicesCompact s;
        s.messages = &messages;
        // Each sound entry records the window's state at the moment the sound plays, so a test can
        // tell which step of the progress it went with.
        s.sonFichier = [this] { journal << "IOSon " + Etat(); };
        s.sonQuestion = [this] { journal << "ConfirmeSon " + Etat(); };
        f = std::make_unique<TCompactF>(rep, s);
    }
    // Builds "title|session label|value/maximum|visible or cachee". For example, "IOSon " followed
    // by " Compactage des séances|Séances compactées|1/3|visible" gives the double space in the
    // expected entries, because the title itself starts with a space.
    QString Etat() const {
        return f->windowTitle() + "|" + f->SeancesLab->text() + "|" +
               QString::number(f->SeancesBarre->value()) + "/" + QString::number(f->SeancesBarre->maximum()) +
               "|" + (f->isVisible() ? "visible" : "cachee");
    }
    // Takes a path relative to the course folder and creates any subfolders it needs before
    // writing the bytes.
    void Placer(const QString& relatif, const QByteArray& octets) {
        QDir().mkpath(QFileInfo(rep + "/" + relatif).path());
        test::Ecrire(rep + "/" + relatif, octets);
    }
};

} // namespace

class TestCompactF : public QObject {
    Q_OBJECT
  private slots:
    // A refers to an exercise that exists, B to a missing one, and C to no exercise. The warning
    // for B comes with the file sound while the bar reads 1/3. The final report comes with the
    // question sound at 3/3. Afterwards the window is hidden and only A and C have a .sec under
    // Compact.
    void CompactionWarnsForAMissingExerciseThenReports() {
        Fenetre w;
        w.Placer("S/Un.exo", EncoderExercice(Banc{}, QStringLiteral("un")));
        // Session files are written with CRLF line ends and backslash paths relative to the course
        // folder.
        w.Placer("A.sea", "[General]\r\nNbExos=1\r\n[EXO1]\r\nChemin=S\\Un.exo\r\n");
        w.Placer("B.sea", "[General]\r\nNbExos=1\r\n[EXO1]\r\nChemin=S\\Absent.exo\r\n");
        w.Placer("C.sea", "[General]\r\nNbExos=0\r\n");
        w.f->CompacterSeances();
        QCOMPARE(int(w.messages.boites.size()), 2);
        QCOMPARE(w.messages.boites[0].texte,
                 QStringLiteral("Un des fichiers utilisés par la séance\n\"B.sea\" est "
                                "introuvable.\n\nLe compactage de cette séance est "
                                "impossible.     \n"));
        QCOMPARE(w.messages.boites[0].genre, GenreMessage::Avertissement);
        QCOMPARE(w.messages.boites[1].texte,
                 QStringLiteral("Compactage des séances terminé.\n2  séances compactées sur 3.\n"));
        QCOMPARE(w.messages.boites[1].genre, GenreMessage::Information);
        QCOMPARE(w.journal,
                 (QStringList{"IOSon  Compactage des séances|Séances compactées|1/3|visible",
                              "ConfirmeSon  Compactage des séances|Séances compactées|3/3|visible"}));
        QCOMPARE(w.f->ExercicesLab->text(), QStringLiteral("Exercices compactés"));
        QVERIFY(!w.f->isVisible());
        QVERIFY(QFile::exists(w.rep + "/Compact/A.sec"));
        QVERIFY(QFile::exists(w.rep + "/Compact/C.sec"));
    }

    // With no session at all, the report box is still shown, with the singular wording and a count
    // of 0 out of 0.
    void AnEmptyFolderReportsNothingCompacted() {
        Fenetre w;
        w.f->CompacterSeances();
        QCOMPARE(int(w.messages.boites.size()), 1);
        QCOMPARE(w.messages.boites[0].texte,
                 QStringLiteral("Compactage des séances terminé.\n0  séance compactée sur 0.\n"));
    }

    void DecompactionShowsNothingWithoutFilesAndWarnsForARefusedOne() {
        Fenetre w;
        // With no .sec file in the folder, decompaction shows no box and plays no sound.
        w.f->DecompacterSeances();
        QVERIFY(w.messages.boites.empty());
        QVERIFY(w.journal.isEmpty());

        w.Placer("Bonne.sec", EncoderCompact("[General]\r\nNbExos=1\r\n[EXO1]\r\nChemin=Sous\\Ex.exo\r\n",
                                             {EncoderExercice(Banc{}, QStringLiteral("ex"))}));
        // This session's path climbs out of the course folder with "..", and it is the one
        // refused.
        w.Placer("Mauvaise.sec", EncoderCompact("[General]\r\nNbExos=1\r\n[EXO1]\r\nChemin=..\\Ex.exo\r\n",
                                                {QByteArray("x")}));
        w.f->DecompacterSeances();
        // Only the refusal warning appears, with no final report. The sound plays at 1/2, and both
        // bars reach 2.
        QCOMPARE(int(w.messages.boites.size()), 1);
        QVERIFY(w.messages.boites[0].texte.startsWith(
            "Le fichier de séance compactée suivant est refusé :\n( " + w.rep + "/Mauvaise.sec )"));
        QCOMPARE(w.journal, QStringList{"IOSon  Décompactage des séances|Séances décompactées|1/2|visible"});
        QCOMPARE(w.f->SeancesBarre->value(), 2);
        QCOMPARE(w.f->ExercicesBarre->value(), 2);
        QCOMPARE(w.f->ExercicesLab->text(), QStringLiteral("Exercices décompactés"));
        QVERIFY(!w.f->isVisible());
        QVERIFY(QFile::exists(w.rep + "/Sous/Ex.exo"));
        QVERIFY(QFile::exists(w.rep + "/Bonne.sea"));
        QVERIFY(!QFile::exists(w.rep + "/Mauvaise.sea"));
        // Both .sec files, the refused one included, are moved into Compact. The good one rebuilds
        // Bonne.sea and its exercise under Sous, while the refused one creates no .sea.
        QCOMPARE(QDir(w.rep).entryList({"*.sec"}, QDir::Files), QStringList());
        QCOMPARE(QDir(w.rep + "/Compact").entryList({"*.sec"}, QDir::Files),
                 (QStringList{"Bonne.sec", "Mauvaise.sec"}));
    }
};

QTEST_MAIN(TestCompactF)
#include "test_compactf.moc"
