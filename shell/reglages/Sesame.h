#pragma once
// The password that protects the free mode is never kept in clear: the store holds a salted hash,
//   "$sha256$<rounds>$<salt, hex>$<digest, hex>"
// the digest being SHA-256 applied `rounds` times, first over salt + the upper-cased password
// (UTF-8), then over salt + the previous digest. The salt is random, made once and kept by every
// later password of the same installation.

#include <QByteArray>
#include <QString>

namespace ulka {

inline constexpr int ToursSesame = 20000;

// True for a well-formed stored hash.
bool EstSesameHache(const QString& stocke);

// The stored form of `motDePasse` (upper-cased as the password box does, at most 10 characters).
// The salt of `precedent` is kept when it is a hash; otherwise a new random salt is drawn. An empty
// password gives an empty text (no protection).
QString HacherSesame(const QString& motDePasse, const QString& precedent = QString());

// The same with a given salt (tests).
QString HacherSesameAvecSel(const QString& motDePasse, const QByteArray& sel, int tours = ToursSesame);

// True when `saisi` is the password `stocke` keeps (letter case of a..z ignored). A stored text
// that is not a hash is an old clear password, compared as such.
bool SesameVerifie(const QString& stocke, const QString& saisi);

// What a store read gives: an old clear password becomes its hash; a damaged hash is dropped
// (nobody could ever type it), which leaves the free mode unprotected.
QString SesameLu(const QString& stocke);

} // namespace ulka
