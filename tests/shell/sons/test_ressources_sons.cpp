// The compiled-in sounds must be what the options dialog promises: uncompressed PCM, mono,
// 8 bits, 11025 Hz (the ring at 22050 Hz), short.
#include "shell/sons/CatalogueSons.h"
#include "shell/sons/FormatWav.h"

#include <QFile>

#include <gtest/gtest.h>

#include <set>

using namespace ulka;

namespace {

QByteArray LitRessource(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// RIFF header read by hand, independently of DecoderWav, so that a fault in the reader
// cannot hide a fault in the files.
struct EnTeteBrut {
    quint16 format, canaux, bits;
    quint32 frequence, octetsParSeconde, tailleDonnees;
};

bool LitEnTeteBrut(const QByteArray& o, EnTeteBrut& e) {
    if (o.size() < 44 || o.left(4) != "RIFF" || o.mid(8, 8) != "WAVEfmt " || o.mid(36, 4) != "data")
        return false;
    auto l16 = [&](int p) { return quint16(quint8(o[p]) | quint8(o[p + 1]) << 8); };
    auto l32 = [&](int p) { return quint32(l16(p)) | quint32(l16(p + 2)) << 16; };
    e = {l16(20), l16(22), l16(34), l32(24), l32(28), l32(40)};
    return true;
}

} // namespace

TEST(RessourcesSons, ChaqueSonEstUnPcmMono8BitsCourtAuBonDebit) {
    InitialiserRessourcesSons();
    std::set<QByteArray> contenus;
    for (int n = 0; n < SonAucun; ++n) {
        SCOPED_TRACE(n);
        const QString chemin = RessourceSon(n);
        ASSERT_FALSE(chemin.isEmpty());
        const QByteArray octets = LitRessource(chemin);
        ASSERT_FALSE(octets.isEmpty()) << chemin.toStdString();

        EnTeteBrut e{};
        ASSERT_TRUE(LitEnTeteBrut(octets, e));
        const quint32 debit = n == 5 ? 22050 : 11025; // "Sonne" is the only 22050 Hz sound
        EXPECT_EQ(e.format, 1);
        EXPECT_EQ(e.canaux, 1);
        EXPECT_EQ(e.bits, 8);
        EXPECT_EQ(e.frequence, debit);
        EXPECT_EQ(e.octetsParSeconde, debit);
        EXPECT_EQ(qsizetype(e.tailleDonnees), octets.size() - 44);
        const double duree = double(e.tailleDonnees) / debit;
        EXPECT_GE(duree, 0.08);
        EXPECT_LE(duree, 0.33 + 1e-9);

        const auto son = DecoderWav(octets);
        ASSERT_TRUE(son.has_value());
        EXPECT_EQ(son->frequence, int(debit));
        EXPECT_DOUBLE_EQ(son->Duree(), duree);

        // Not silent, not clipped to a flat line, and starting near the rest level (no click).
        const auto* s = reinterpret_cast<const unsigned char*>(son->donnees.constData());
        int mini = 255, maxi = 0;
        for (qsizetype i = 0; i < son->donnees.size(); ++i) {
            mini = std::min<int>(mini, s[i]);
            maxi = std::max<int>(maxi, s[i]);
        }
        EXPECT_GT(maxi - mini, 100);
        EXPECT_NEAR(s[0], 128, 3);
        EXPECT_NEAR(s[son->donnees.size() - 1], 128, 3);
        contenus.insert(son->donnees);
    }
    EXPECT_EQ(contenus.size(), size_t(SonAucun)) << "two sound numbers play the same sound";
}

TEST(RessourcesSons, CatalogueDonneQuinzeNomsEtLeSilenceAuDela) {
    ASSERT_EQ(NomsSons().size(), NombreSons);
    EXPECT_EQ(NomsSons().first(), QStringLiteral("Vite"));
    EXPECT_EQ(NomsSons().at(SonDefaut), QStringLiteral("Windows - Son défaut"));
    EXPECT_EQ(NomsSons().last(), QStringLiteral("[Aucun] - Pas de son"));
    for (int n : {SonAucun, 15, 100, 255, 256, -1})
        EXPECT_TRUE(RessourceSon(n).isEmpty()) << n;
}
