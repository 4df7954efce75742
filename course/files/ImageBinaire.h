#pragma once
// In-memory image of a tagged binary file and its encoding primitives. The byte order is mixed and
// fixed: 16-bit fields little-endian, 32-bit fields and the 24-bit size big-endian. A value written
// into a narrower field keeps its low bits.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace ulka {

class EcritureImage {
  public:
    void Tag(const char (&tag)[5]); // four ASCII characters, no length byte
    void Taille24(std::uint32_t v); // bits 23..16, 15..8, 7..0, then a zero byte
    void U8(std::int32_t v);
    void I8(std::int32_t v) { U8(v); }
    void I16(std::int32_t v);
    void I32be(std::int32_t v);
    void Octets(const QByteArray& octets);

    const QByteArray& Image() const { return image_; }
    qsizetype Taille() const { return image_.size(); }
    void Reserver(qsizetype n) { image_.reserve(n); }

  private:
    QByteArray image_;
};

// Reads the image back in order. Every read checks the bounds: once a read would pass the end,
// the reader is in error and every later read yields 0.
class LectureImage {
  public:
    explicit LectureImage(const QByteArray& image) : image_(image) {}

    void Sauter(qsizetype n); // a tag or the size field, not compared
    std::int32_t U8();        // 0..255
    std::int32_t I8();        // sign-extended
    std::int32_t I16();       // sign-extended
    std::int32_t I32be();
    std::uint32_t Taille24();
    QByteArray Octets(qsizetype n);

    bool Erreur() const { return erreur_; }
    qsizetype Position() const { return pos_; }
    qsizetype Reste() const { return image_.size() - pos_; }

  private:
    const unsigned char* Prendre(qsizetype n);

    const QByteArray& image_;
    qsizetype pos_ = 0;
    bool erreur_ = false;
};

} // namespace ulka
