#include "shell/sons/EnregistreurSons.h"
#include "shell/sons/LecteurSons.h"
#include "shell/sons/SortieQt.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace ulka;

namespace {

// Records what reaches the sound card, in order.
class SortieEspion : public SortieAudio {
  public:
    explicit SortieEspion(QStringList& journal) : journal_(journal) {}
    void Arreter() override {
        journal_.append(QStringLiteral("arrêt"));
        enCours_ = -1;
    }
    void Jouer(const SonDecode& son) override {
        if (enCours_ >= 0) journal_.append(QStringLiteral("superposé"));
        enCours_ = int(son.donnees.size());
        journal_.append(QStringLiteral("joue %1 Hz %2 octets").arg(son.frequence).arg(son.donnees.size()));
    }

  private:
    QStringList& journal_;
    int enCours_ = -1;
};

} // namespace

TEST(LecteurSons, UnNouveauSonCoupeLePrecedentEtLeSilenceNeToucheARien) {
    QStringList journal;
    LecteurSons lecteur(std::make_unique<SortieEspion>(journal));
    const qsizetype tailleDing = lecteur.Son(1)->donnees.size();
    const qsizetype tailleSonne = lecteur.Son(5)->donnees.size();

    lecteur.JoueSon(1);
    lecteur.JoueSon(5);
    EXPECT_EQ(
        journal,
        (QStringList{QStringLiteral("arrêt"), QStringLiteral("joue 11025 Hz %1 octets").arg(tailleDing),
                     QStringLiteral("arrêt"), QStringLiteral("joue 22050 Hz %1 octets").arg(tailleSonne)}));

    // 14 to 255 play nothing and do not cut the sound that is playing.
    journal.clear();
    for (int n : {SonAucun, 200, 255, 256, -3})
        lecteur.JoueSon(n);
    EXPECT_TRUE(journal.isEmpty()) << journal.join(QLatin1Char('|')).toStdString();

    // Every playable number reaches the output, beeps included, each as a distinct sound.
    journal.clear();
    for (int n = 0; n < SonAucun; ++n)
        lecteur.JoueSon(n);
    EXPECT_EQ(journal.size(), 2 * SonAucun);
    EXPECT_FALSE(journal.contains(QStringLiteral("superposé")));
}

TEST(LecteurSons, DoubleDeTestRetientLesNumerosEtCeQuiAuraitEteJoue) {
    EnregistreurSons double_;
    ServiceSon& service = double_;
    service.JoueSon(3);
    service.JoueSon(SonAucun);
    service.JoueSon(12);
    EXPECT_EQ(double_.numeros, (QList<int>{3, SonAucun, 12}));
    EXPECT_EQ(double_.joues,
              (QStringList{QStringLiteral(":/sons/son4.wav"), QStringLiteral(":/sons/bip_arret.wav")}));
    double_.Vider();
    EXPECT_TRUE(double_.numeros.isEmpty());
}

// On a machine without a sound card (the test machines have none) playing must stay silent:
// no crash, no error, nothing asked of the user.
TEST(LecteurSons, SortieReelleNeBloqueNiNEchoue) {
    LecteurSons lecteur;
    for (int tour = 0; tour < 3; ++tour)
        for (int n = 0; n <= 255; ++n)
            lecteur.JoueSon(n);
    QCoreApplication::processEvents();

    SortieQt sortie;
    sortie.Jouer(*lecteur.Son(0));
    sortie.Jouer(*lecteur.Son(8));
    sortie.Arreter();
    EXPECT_FALSE(sortie.EnLecture());
}
