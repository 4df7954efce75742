/*
 * Turns a password into the stored "$sha256$rounds$salt$digest" text and checks typed passwords
 * against it. Decoder parses and validates a stored text into a Hache, and Empreinte iterates
 * SHA-256 over the salt and the normalised password. Hashing reuses the salt of a previous hash
 * that decodes. Verification falls back to a plain comparison for text that does not decode.
 */
#include "Sesame.h"

#include "BornesReglages.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStringList>

namespace ulka {

namespace {

constexpr int LongueurSel = 16;
const QString Prefixe = QStringLiteral("$sha256$");

struct Hache {
    int tours = 0;
    QByteArray sel, empreinte;
};

bool Hex(const QString& t, qsizetype longueur) {
    if (t.size() != longueur) return false;
    for (QChar c : t)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'))) return false;
    return true;
}

bool Decoder(const QString& stocke, Hache& h) {
    if (!stocke.startsWith(Prefixe)) return false;
    // After the prefix, exactly three '$'-separated parts are required: rounds, salt and digest.
    const QStringList parties = stocke.mid(Prefixe.size()).split(QLatin1Char('$'));
    if (parties.size() != 3) return false;
    bool ok = false;
    h.tours = parties[0].toInt(&ok);
    if (!ok || h.tours < 1 || h.tours > 10000000) return false;
    // The salt must be 32 lower-case hex digits (16 bytes) and the digest 64 (one SHA-256 result);
    // upper-case hex is refused.
    if (!Hex(parties[1], 2 * LongueurSel) || !Hex(parties[2], 64)) return false;
    h.sel = QByteArray::fromHex(parties[1].toLatin1());
    h.empreinte = QByteArray::fromHex(parties[2].toLatin1());
    return true;
}

QByteArray Empreinte(const QString& normalise, const QByteArray& sel, int tours) {
    QByteArray d = QCryptographicHash::hash(sel + normalise.toUtf8(), QCryptographicHash::Sha256);
    // Round 1 hashes salt + password, and each further round hashes salt + previous digest, so
    // tours = 1 is a single SHA-256.
    for (int i = 1; i < tours; ++i)
        d = QCryptographicHash::hash(sel + d, QCryptographicHash::Sha256);
    return d;
}

// Constant-time comparison: the time taken tells nothing of how many bytes matched.
bool Egales(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

bool EstSesameHache(const QString& stocke) {
    Hache h;
    return Decoder(stocke, h);
}

QString HacherSesameAvecSel(const QString& motDePasse, const QByteArray& sel, int tours) {
    const QString normalise = SesameNormalise(motDePasse);
    if (normalise.isEmpty()) return QString();
    return Prefixe + QString::number(tours) + QLatin1Char('$') + QString::fromLatin1(sel.toHex()) +
           QLatin1Char('$') + QString::fromLatin1(Empreinte(normalise, sel, tours).toHex());
}

QString HacherSesame(const QString& motDePasse, const QString& precedent) {
    Hache h;
    if (!Decoder(precedent, h)) {
        h.sel.resize(LongueurSel);
        // Four 32-bit words from the system generator fill the 16 salt bytes.
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(h.sel.data()), LongueurSel / 4);
    }
    // The rounds of the previous hash are not carried over; the default ToursSesame applies.
    return HacherSesameAvecSel(motDePasse, h.sel);
}

bool SesameVerifie(const QString& stocke, const QString& saisi) {
    const QString normalise = SesameNormalise(saisi);
    if (stocke.isEmpty() || normalise.isEmpty()) return false;
    Hache h;
    if (!Decoder(stocke, h)) return SesameNormalise(stocke) == normalise;
    return Egales(Empreinte(normalise, h.sel, h.tours), h.empreinte);
}

QString SesameLu(const QString& stocke) {
    if (stocke.isEmpty() || EstSesameHache(stocke)) return stocke;
    // Text with the prefix that failed to decode gives an empty result, so it is dropped rather
    // than hashed as if it were a clear password.
    if (stocke.startsWith(Prefixe)) return QString();
    return HacherSesame(stocke);
}

} // namespace ulka
