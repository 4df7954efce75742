// Not a test: plays a teacher and a pupil on the real program under a display and saves the screen
// at each step, for looking at the course windows.
//   ulka-apercu-pilote <dossier de sortie>
// The teacher builds two exercises in the editor and turns the protection on; the session is written
// by hand; the pupil starts the program, goes through the session; the teacher types the password.

#include "BancCours.h"

#include "course/editeur/TBuildF.h"
#include "course/pilote/TExoF.h"
#include "course/pilote/TPiloteF.h"
#include "shell/principal/MainF.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace ulka;

namespace {

QString sortie;

void Photo(const QString& nom) {
    QTest::qWait(400);
    QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(sortie).filePath(nom));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) return 2;
    sortie = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(sortie);
    QTemporaryDir dossier;
    const QString cours = dossier.filePath(QStringLiteral("cours"));
    QDir().mkpath(cours);
    const QString reglages = dossier.filePath(QStringLiteral("reglages.conf"));
    auto options = [&](MessagesScriptes& messages, std::deque<QString>& enregistrer) {
        OptionsDemarrage o;
        o.ouvrirReglages = [reglages] { return OuvrirReglagesFichier(reglages); };
        o.dossierVerrou = dossier.filePath(QStringLiteral("run"));
        o.messages = &messages;
        o.repLogiciel = cours;
        o.dialoguesExercice.ouvrir = [](const DemandeFichier&) { return QString(); };
        o.dialoguesExercice.enregistrer = [&enregistrer](const DemandeFichier&) {
            QString s = enregistrer.front();
            enregistrer.pop_front();
            return s;
        };
        return o;
    };

    {
        // The teacher, in free mode.
        MessagesScriptes messages;
        std::deque<QString> enregistrer{QDir(cours).filePath(QStringLiteral("Periode.exo")),
                                        QDir(cours).filePath(QStringLiteral("VoieB.exo"))};
        Application app(options(messages, enregistrer));
        app.Demarrer();
        QTest::qWait(300);
        TMainF& m = *app.MainF();
        m.VoieACombo->setCurrentIndex(SourceGBF);
        QTest::mouseClick(m.BuildBout, Qt::LeftButton);
        TBuildF& e = *app.BuildF();
        e.move(520, 400);
        QTest::mouseClick(e.Cases[3], Qt::LeftButton, {}, QPoint(6, 9)); // Vbdt
        QTest::mouseClick(e.Cases[8], Qt::LeftButton, {}, QPoint(6, 9)); // VAide
        Photo(QStringLiteral("1-editeur-verrous.png"));
        e.Classeur->setCurrentWidget(e.PageEnonce);
        e.EnonceMemo->setPlainText(QStringLiteral("Exercice 1\n\nMesurez la période du signal du GBF.\n"
                                                  "La base de temps est bloquée : comptez les carreaux."));
        app.ExoF()->setGeometry(700, 90, 300, 200);
        Photo(QStringLiteral("2-editeur-enonce.png"));
        QTest::mouseClick(e.EnregistrerBout, Qt::LeftButton);
        QTest::mouseClick(e.NouveauBout, Qt::LeftButton);
        m.VoieBCombo->setCurrentIndex(SourceGBF);
        QTest::mouseClick(e.Cases[15], Qt::LeftButton, {}, QPoint(6, 9)); // VgbfAll
        e.EnonceMemo->setPlainText(QStringLiteral("Exercice 2\n\nLe GBF de la voie B est réglé d'avance.\n"
                                                  "Trouvez son amplitude."));
        QTest::mouseClick(e.EnregistrerBout, Qt::LeftButton);
        QTest::mouseClick(e.FermerBout, Qt::LeftButton);
        app.Ctx().prefs.SesameFlag = true; // as the options dialog would
        app.Ctx().prefs.SesameString = QStringLiteral("CLASSE");
        m.close();
        QTest::qWait(100);
    }
    // The session, written by hand.
    QFile seance(QDir(cours).filePath(QStringLiteral("Oscillo1.sea")));
    seance.open(QIODevice::WriteOnly);
    seance.write("[General]\r\nNbExos=2\r\n[EXO1]\r\nChemin=Periode.exo\r\n[EXO2]\r\nChemin=VoieB.exo\r\n");
    seance.close();

    {
        // The pupil: protection on, the program starts in the mode dialog.
        MessagesScriptes messages;
        std::deque<QString> rien;
        Application app(options(messages, rien));
        app.Demarrer();
        QTest::qWait(500);
        TPiloteF& d = *app.PiloteF();
        Photo(QStringLiteral("3-dialogue-protege.png"));
        QListWidget* liste = d.SeancesListe;
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(liste->item(0)).center());
        QTest::mouseClick(d.CommencerBout, Qt::LeftButton);
        Photo(QStringLiteral("4-exercice-1.png"));
        QTest::mouseClick(app.ExoF()->SuivantBout, Qt::LeftButton);
        Photo(QStringLiteral("5-exercice-2.png"));
        // The teacher returns to the free mode with the password.
        app.MainF()->ModeMenu->trigger();
        QTest::keyClicks(d.MotDePasseEd, QStringLiteral("classe"));
        Photo(QStringLiteral("6-mot-de-passe.png"));
        QTest::keyClick(d.MotDePasseEd, Qt::Key_Return);
        Photo(QStringLiteral("7-mode-libre.png"));
        app.MainF()->close();
        QTest::qWait(100);
    }
    return 0;
}
