/*
 * Converts a bench and its statement to and from the tagged binary image of an exercise file, and
 * reads or writes that image on disk. EncoderExercice and Lire walk the same sections in the same
 * order, field by field, so a field added or moved in one must be mirrored in the other or every
 * later field shifts. Decoding fills a copy of the bench and commits it only when the whole layout
 * was present, after clamping table indices and ranged settings. ChargerExercice and
 * EnregistrerExercice wrap the codec with file checks and add the path to failure messages.
 */
#include "FichierExercice.h"

#include "EcritureFichier.h"
#include "ImageBinaire.h"
#include "Windows1252.h"
#include "engine/Arrondi.h"
#include "engine/Tables.h"

#include <numbers>

namespace ulka {

namespace {

const QString RetourLigne = QStringLiteral("\n");
const QString CRLF = QStringLiteral("\r\n");

// Order and widths must match LireGBF exactly: Um, UmCont and Gamme are big-endian 32-bit fields,
// FreqPos a little-endian 16-bit field, TypeWave one byte.
void EcrireGBF(EcritureImage& im, const ModeleGBF& g) {
    im.I32be(g.Um);
    im.I32be(g.UmCont);
    im.I16(g.FreqPos);
    im.I32be(g.Gamme);
    im.U8(g.TypeWave);
}

void LireGBF(LectureImage& lu, ModeleGBF& g) {
    g.Um = lu.I32be();
    g.UmCont = lu.I32be();
    g.FreqPos = lu.I16();
    g.Gamme = lu.I32be();
    g.TypeWave = lu.U8();
}


// Oscilloscope settings that index tables or have a stated range.
void BornerOscillo(EtatBanc& e) {
    e.ChoixCanal = Borner(e.ChoixCanal, CanalYA, CanalAdd);
    e.IndexIntensity = Borner(e.IndexIntensity, 1, NbIntensites);
    e.IndexFocus = Borner(e.IndexFocus, -4, 4);
    e.TriggerLevel = Borner(e.TriggerLevel, -100, 100);
    // The upper bound follows the table size, so BDTIndex can index TableBasesTemps directly even
    // when the file byte is as large as 255.
    e.BDTIndex = Borner(e.BDTIndex, 0, static_cast<std::int32_t>(TableBasesTemps.size()) - 1);
    e.BdtVarPC = Borner(e.BdtVarPC, 40, 100);
    e.DecalBDTPC = Borner(e.DecalBDTPC, -1000, 1000);
    e.DecalAPC = Borner(e.DecalAPC, -DecalVerticalMax, DecalVerticalMax);
    e.DecalBPC = Borner(e.DecalBPC, -DecalVerticalMax, DecalVerticalMax);
    const auto derniereSens = static_cast<std::int32_t>(TableSensibilites.size()) - 1;
    e.SensAIndex = Borner(e.SensAIndex, 0, derniereSens);
    e.SensBIndex = Borner(e.SensBIndex, 0, derniereSens);
    e.CouplA = Borner(e.CouplA, CouplageAC, CouplageGND);
    e.CouplB = Borner(e.CouplB, CouplageAC, CouplageGND);
}

// Walks the image in layout order. Returns false when it ends before the layout does.
bool Lire(const QByteArray& image, Banc& b, QString& enonce) {
    // A read past the end yields 0 and marks the reader, so the walk goes on to the end and the
    // single Erreur check below decides; the zeros left in the copy are then discarded by
    // DecoderExercice.
    LectureImage lu(image);
    lu.Sauter(4); // "EXO "
    lu.Sauter(4); // size
    lu.Sauter(4); // "TEXT"
    // The count is signed: zero or a negative count gives an empty statement and consumes no
    // bytes, so the next tag is read right after the count.
    const std::int32_t n = lu.I16();
    enonce = n > 0 ? DecoderEnonce(lu.Octets(n)) : QString();

    lu.Sauter(4); // "VERR"
    for (std::size_t i = 0; i < Restrictions::NbDrapeaux; ++i)
        b.Droits[i] = lu.U8() != 0;

    lu.Sauter(4); // "POSI"
    // PositionsExercice gives both the order and the member of each position; the writer walks the
    // same list, which keeps the two sides aligned.
    for (const ClePosition& cle : PositionsExercice)
        b.Positions.*cle.champ = lu.I16();

    lu.Sauter(4); // "ACCE"
    Connexions& c = b.Connexion;
    c.SauveVoieA = lu.U8();
    c.SauveVoieB = lu.U8();
    c.SauveMontage = lu.U8();
    c.EtatVoltmetre = lu.U8();
    c.ChronoFlag = lu.U8() != 0;

    lu.Sauter(4); // "OSCI"
    EtatBanc& e = b.Etat;
    e.ChoixCanal = lu.U8();
    e.IndexIntensity = lu.U8();
    e.IndexFocus = lu.I8();
    e.TriggerLevel = lu.I16();
    e.FmFlag = lu.U8() != 0;
    e.AutoTriggerFlag = lu.U8() != 0;
    e.TrigVoieA = lu.U8() != 0;
    e.BDTIndex = lu.U8();
    e.BdtVarPC = lu.U8();
    e.DecalBDTPC = lu.I16();
    e.DecalAPC = lu.I16();
    e.SensAIndex = lu.U8();
    e.CouplA = lu.U8();
    e.DecalBPC = lu.I16();
    e.SensBIndex = lu.U8();
    e.CouplB = lu.U8();
    e.MoinsYBFlag = lu.U8() != 0;

    lu.Sauter(4); // "GBF "
    LireGBF(lu, b.GbfA);
    LireGBF(lu, b.GbfB);
    // Stored as whole degrees, held in radians: 90 becomes pi/2, -45 becomes -pi/4.
    e.DephaseB = lu.I16() * std::numbers::pi / 180.0;
    e.Synchrone = lu.U8() != 0;

    lu.Sauter(4); // "ALIM"
    b.AlimA.UmCont = lu.I32be();
    b.AlimB.UmCont = lu.I32be();

    lu.Sauter(4); // "PILE"
    b.Piles.PileModele = lu.U8();
    b.Piles.PileEtat = lu.U8();
    b.Piles.PileInverse = lu.U8() != 0;

    lu.Sauter(4); // "DYNA"
    b.Dynamo.VitesseDynamo = lu.I16();

    lu.Sauter(4); // "PLAQ"
    b.Plaquette.CondoFlag = lu.U8() != 0;
    b.Plaquette.SymboleDiodeFlag = lu.U8() != 0;
    b.Plaquette.DiodeIdealeFlag = lu.U8() != 0;
    b.Plaquette.TensionIndex = lu.U8();

    // Clamping waits until the read is known to be complete, since a short image is rejected
    // anyway.
    if (lu.Erreur()) return false;

    // Out-of-range values from the file are clamped here rather than refused, so such a file still
    // loads.
    BornerOscillo(e);
    b.GbfA.Borner();
    b.GbfB.Borner();
    b.AlimA.Borner();
    b.AlimB.Borner();
    b.Piles.Borner();
    b.Dynamo.Borner();
    b.Plaquette.Borner();
    c.Borner();
    return true;
}

} // namespace

QByteArray EncoderEnonce(const QString& enonce) {
    // Exactly the inverse of DecoderEnonce, so a decoded statement encodes back unchanged.
    QString texte = enonce;
    // QString::replace changes its object, hence the copy; each "\n" becomes two bytes, which is
    // why a line break counts double against LongueurEnonceMax.
    return VersWindows1252(texte.replace(RetourLigne, CRLF));
}

QString DecoderEnonce(const QByteArray& octets) {
    // Only the pair CR LF turns back into "\n"; a lone CR stays in the text.
    return DepuisWindows1252(octets).replace(CRLF, RetourLigne);
}

QByteArray EncoderExercice(const Banc& b, const QString& enonce, QString* erreur) {
    const QByteArray texte = EncoderEnonce(enonce);
    // The limit applies to encoded bytes, not characters: 32767 bytes is accepted, 32768 gives an
    // empty image with no partial output.
    if (texte.size() > LongueurEnonceMax) {
        if (erreur)
            *erreur =
                QStringLiteral("L'énoncé est trop long pour être enregistré : il occupe %1 octets, pour %2 "
                               "au plus (un retour à la ligne compte pour deux octets).")
                    .arg(texte.size())
                    .arg(LongueurEnonceMax);
        return {};
    }
    // Example: a 100-byte statement gives a 295-byte file, and 295 is the value stored in the size
    // field.
    const auto total = static_cast<std::uint32_t>(texte.size() + TailleFixeExercice);

    EcritureImage im;
    im.Reserver(total);
    im.Tag("EXO ");
    // Taille24 writes four bytes (three of size, then a zero), matching the four the reader skips.
    im.Taille24(total);
    im.Tag("TEXT");
    // The check above guarantees the count fits the signed 16-bit field.
    im.I16(static_cast<std::int32_t>(texte.size()));
    im.Octets(texte);

    im.Tag("VERR");
    for (std::size_t i = 0; i < Restrictions::NbDrapeaux; ++i)
        im.U8(b.Droits[i] ? 1 : 0);

    im.Tag("POSI");
    for (const ClePosition& cle : PositionsExercice)
        im.I16(b.Positions.*cle.champ);

    im.Tag("ACCE");
    const Connexions& c = b.Connexion;
    im.U8(c.SauveVoieA);
    im.U8(c.SauveVoieB);
    im.U8(c.SauveMontage);
    im.U8(c.EtatVoltmetre);
    im.U8(c.ChronoFlag ? 1 : 0);

    im.Tag("OSCI");
    const EtatBanc& e = b.Etat;
    im.U8(e.ChoixCanal);
    im.U8(e.IndexIntensity);
    im.I8(e.IndexFocus);
    im.I16(e.TriggerLevel);
    im.U8(e.FmFlag ? 1 : 0);
    im.U8(e.AutoTriggerFlag ? 1 : 0);
    im.U8(e.TrigVoieA ? 1 : 0);
    im.U8(e.BDTIndex);
    im.U8(e.BdtVarPC);
    im.I16(e.DecalBDTPC);
    im.I16(e.DecalAPC);
    im.U8(e.SensAIndex);
    im.U8(e.CouplA);
    im.I16(e.DecalBPC);
    im.U8(e.SensBIndex);
    im.U8(e.CouplB);
    im.U8(e.MoinsYBFlag ? 1 : 0);

    im.Tag("GBF ");
    EcrireGBF(im, b.GbfA);
    EcrireGBF(im, b.GbfB);
    im.I16(Nint(e.DephaseB * 180.0 / std::numbers::pi)); // whole degrees, halves to even
    im.U8(e.Synchrone ? 1 : 0);

    im.Tag("ALIM");
    im.I32be(b.AlimA.UmCont);
    im.I32be(b.AlimB.UmCont);

    im.Tag("PILE");
    im.U8(b.Piles.PileModele);
    im.U8(b.Piles.PileEtat);
    im.U8(b.Piles.PileInverse ? 1 : 0);

    im.Tag("DYNA");
    im.I16(b.Dynamo.VitesseDynamo);

    im.Tag("PLAQ");
    im.U8(b.Plaquette.CondoFlag ? 1 : 0);
    im.U8(b.Plaquette.SymboleDiodeFlag ? 1 : 0);
    im.U8(b.Plaquette.DiodeIdealeFlag ? 1 : 0);
    im.U8(b.Plaquette.TensionIndex);

    // Checks in debug builds that the sections written add up to TailleFixeExercice; a field added
    // without updating that constant trips it.
    Q_ASSERT(im.Taille() == total);
    return im.Image();
}

Resultat DecoderExercice(const QByteArray& image, Banc& banc, QString& enonce) {
    // Working on a copy leaves banc untouched when the image is short.
    Banc copie = banc;
    QString texte;
    if (!Lire(image, copie, texte))
        return Resultat::Echec(QStringLiteral("Le fichier d'exercice est incomplet ou endommagé : "
                                              "il ne peut pas être chargé."));
    banc = std::move(copie);
    enonce = std::move(texte);
    return Resultat::Reussi();
}

Resultat EnregistrerExercice(const QString& chemin, const Banc& banc, const QString& enonce) {
    QString erreur;
    const QByteArray image = EncoderExercice(banc, enonce, &erreur);
    // An empty image comes only from the statement-length failure, since a successful image holds
    // at least the fixed 195 bytes.
    if (image.isEmpty()) return Resultat::Echec(erreur);
    QString raison;
    if (!EcrireFichierAtomique(chemin, image, &raison))
        return Resultat::Echec(QStringLiteral("Impossible d'enregistrer l'exercice.") + LigneChemin(chemin) +
                               QStringLiteral("\n") + raison);
    return Resultat::Reussi();
}

Resultat ChargerExercice(const QString& chemin, Banc& banc, QString& enonce) {
    // A missing file is reported as Absent, not as an error, and banc and enonce keep their
    // values.
    if (!FichierExiste(chemin)) return Resultat::FichierAbsent();
    QByteArray image;
    QString raison;
    // The layout never reaches past the longest statement: the rest of a larger file is not needed.
    if (!LireFichier(chemin, TailleMaxExercice, image, &raison))
        return Resultat::Echec(QStringLiteral("Impossible de lire l'exercice.") + LigneChemin(chemin) +
                               QStringLiteral("\n") + raison);
    Resultat r = DecoderExercice(image, banc, enonce);
    // The decode message names no file, so a failed decode gets the path on its own line here.
    if (!r) r.message += LigneChemin(chemin);
    return r;
}

} // namespace ulka
