#include "shell/sons/ConversionAudio.h"
#include "shell/sons/FormatWav.h"

#include <QtEndian>

#include <gtest/gtest.h>

using namespace ulka;

namespace {

QByteArray Wav(int canaux, int frequence, int bits, const QByteArray& donnees, qint64 longueurAnnoncee = -1,
               const QByteArray& morceauAvant = {}) {
    QByteArray o;
    auto p16 = [&](quint16 v) { o.append(char(v & 0xff)).append(char(v >> 8)); };
    auto p32 = [&](quint32 v) { p16(quint16(v & 0xffff)), p16(quint16(v >> 16)); };
    o.append("RIFF");
    p32(quint32(36 + donnees.size()));
    o.append("WAVEfmt ");
    p32(16);
    p16(1);
    p16(quint16(canaux));
    p32(quint32(frequence));
    p32(quint32(frequence * canaux * bits / 8));
    p16(quint16(canaux * bits / 8));
    p16(quint16(bits));
    o.append(morceauAvant);
    o.append("data");
    p32(quint32(longueurAnnoncee >= 0 ? longueurAnnoncee : donnees.size()));
    o.append(donnees);
    return o;
}

} // namespace

TEST(FormatWav, LitUnFichierCorrectEtSauteLesMorceauxInconnus) {
    const QByteArray donnees(1103, char(0x80));
    // An odd-length "LIST" chunk is padded to an even length before "data".
    QByteArray liste("LIST");
    liste.append(char(3)).append(char(0)).append(char(0)).append(char(0)).append("abc").append(char(0));
    const auto son = DecoderWav(Wav(1, 11025, 8, donnees, -1, liste));
    ASSERT_TRUE(son);
    EXPECT_EQ(son->formatAudio, 1);
    EXPECT_EQ(son->canaux, 1);
    EXPECT_EQ(son->bits, 8);
    EXPECT_EQ(son->frequence, 11025);
    EXPECT_EQ(son->donnees.size(), 1103);
    EXPECT_NEAR(son->Duree(), 0.1, 1e-4);
}

TEST(FormatWav, RefuseOuBorneLesFichiersAbimesSansLireAuDela) {
    const QByteArray bon = Wav(1, 11025, 8, QByteArray(200, char(0x80)));
    // Every truncation of a good file is either refused or gives only the bytes really there.
    for (qsizetype n = 0; n < bon.size(); ++n) {
        const auto son = DecoderWav(bon.left(n));
        if (son) {
            EXPECT_LE(son->donnees.size(), n - 44);
        }
    }
    // A data length far beyond the end of the file (as left by an interrupted write).
    const auto tronque = DecoderWav(Wav(1, 11025, 8, QByteArray(50, char(0x80)), 0x7fffffff));
    ASSERT_TRUE(tronque);
    EXPECT_EQ(tronque->donnees.size(), 50);

    EXPECT_FALSE(DecoderWav(QByteArray("RIFF\0\0\0\0WAVE", 12)));
    EXPECT_FALSE(DecoderWav(QByteArray(64, '\xff')));
    EXPECT_FALSE(DecoderWav(Wav(0, 11025, 8, QByteArray(10, 0))));  // no channel
    EXPECT_FALSE(DecoderWav(Wav(1, 0, 8, QByteArray(10, 0))));      // no rate
    EXPECT_FALSE(DecoderWav(Wav(1, 11025, 12, QByteArray(10, 0)))); // odd sample size
    QByteArray compresse = Wav(1, 11025, 8, QByteArray(10, 0));
    compresse[20] = 2; // ADPCM
    EXPECT_FALSE(DecoderWav(compresse));
    // A 16-bit stereo file with half a frame at the end keeps whole frames only.
    const auto stereo = DecoderWav(Wav(2, 22050, 16, QByteArray(4 * 10 + 3, 0)));
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->donnees.size(), 40);
    EXPECT_EQ(stereo->NombreTrames(), 10);
}

TEST(ConversionAudio, ChangeDeDebitDeCanauxEtDeFormat) {
    SonDecode son;
    son.formatAudio = 1;
    son.canaux = 1;
    son.bits = 8;
    son.frequence = 11025;
    son.donnees = QByteArray::fromRawData("\x80\xff\x80\x01", 4); // 0, +max, 0, -max

    // Same layout: the bytes come back unchanged.
    EXPECT_EQ(ConvertirSon(son, {11025, 1, FormatEchantillon::UInt8}), son.donnees);

    // Doubled rate, 16 bits, stereo: twice the frames, each copied to both channels, with
    // the midpoints interpolated.
    const QByteArray s16 = ConvertirSon(son, {22050, 2, FormatEchantillon::Int16});
    ASSERT_EQ(s16.size(), 8 * 2 * 2);
    auto echantillon = [&](int trame, int canal) {
        return qFromLittleEndian<qint16>(s16.constData() + (trame * 2 + canal) * 2);
    };
    EXPECT_EQ(echantillon(0, 0), 0);
    EXPECT_EQ(echantillon(1, 0), 16256); // halfway to 127/128 of full scale
    EXPECT_EQ(echantillon(2, 1), 32512);
    EXPECT_EQ(echantillon(2, 0), echantillon(2, 1));
    EXPECT_EQ(echantillon(6, 0), -32512); // byte 0x01 is -127/128

    const QByteArray flottant = ConvertirSon(son, {11025, 1, FormatEchantillon::Float});
    ASSERT_EQ(flottant.size(), 16);
    float v;
    memcpy(&v, flottant.constData() + 4, 4);
    EXPECT_NEAR(v, 127.0 / 128.0, 1e-6);

    EXPECT_TRUE(ConvertirSon(son, {0, 1, FormatEchantillon::Int16}).isEmpty());
    son.donnees.clear();
    EXPECT_TRUE(ConvertirSon(son, {44100, 2, FormatEchantillon::Int16}).isEmpty());
}
