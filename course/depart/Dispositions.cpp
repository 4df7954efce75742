/*
 * Holds two named window layouts for the bench and checks a layout against the desktop.
 * AppliquerDisposition writes the position of each window into PositionsFenetres. FenetresMontrees
 * turns those positions into the outer frames of the windows that the current connections show.
 * VerifierDisposition requires each frame to lie inside the free desktop and no two frames to
 * overlap. The frames are the client sizes plus the frame margins CadreL and CadreH.
 */
#include "Dispositions.h"

#include "engine/Tables.h"

namespace ulka {

namespace {

// Client sizes of the bench windows.
constexpr QSize TailleGBF{398, 79}, TailleAlim{138, 65}, TaillePiles{229, 91}, TailleDynamo{222, 167},
    TaillePlaquette{601, 196}, TailleVoltmetre{121, 97}, TailleChrono{138, 116};

QRect Cadre(int x, int y, QSize client) {
    // The outer frame keeps x and y as its top-left corner, and its width and height grow by the
    // frame margins.
    return {x, y, client.width() + CadreL, client.height() + CadreH};
}

void Commun(PositionsFenetres& p) {
    p.ScopeX = 2;
    p.ScopeY = HautBureauLibre;
}

} // namespace

bool AppliquerDisposition(const QString& nom, PositionsFenetres& p) {
    // The oscilloscope position is set even for an unknown name, which then returns false.
    Commun(p);
    if (nom == QLatin1String("banc")) {
        // Accessories under the oscilloscope on the left, the statement beside them on the right.
        p.GbfAX = p.AlimAX = p.PilesX = p.DynamoX = 2;
        p.GbfAY = p.AlimAY = p.PilesY = p.DynamoY = 320;
        p.GbfBX = p.AlimBX = 2;
        p.GbfBY = p.AlimBY = 428;
        p.PlaqueX = 2, p.PlaqueY = 320;
        p.MultiX = 250, p.MultiY = 320;
        p.ChronoX = 250, p.ChronoY = 432;
        // ExoY holds the client top, so CadreHaut is added here, and FenetresMontrees subtracts it
        // again.
        p.ExoX = 412, p.ExoY = 320 + CadreHaut, p.ExoW = 384, p.ExoH = 250;
        return true;
    }
    if (nom == QLatin1String("redressement")) {
        // The board is wider than the oscilloscope: it goes to the bottom of the desktop, the
        // statement to its right from the top down, the voltmeter under the statement.
        p.GbfAX = p.AlimAX = p.PilesX = p.DynamoX = 2;
        p.GbfAY = p.AlimAY = p.PilesY = p.DynamoY = 320;
        p.GbfBX = p.AlimBX = 2;
        p.GbfBY = p.AlimBY = 428;
        p.PlaqueX = 2, p.PlaqueY = 376;
        p.MultiX = 612, p.MultiY = 470;
        p.ChronoX = 612, p.ChronoY = 455;
        p.ExoX = 612, p.ExoY = HautBureauLibre + CadreHaut, p.ExoW = 184, p.ExoH = 356;
        return true;
    }
    return false;
}

std::vector<FenetreMontree> FenetresMontrees(const Banc& banc) {
    const PositionsFenetres& p = banc.Positions;
    const Connexions& c = banc.Connexion;
    // The oscilloscope's client size comes from the first row of TableDimensions.
    const auto& d = TableDimensions[0];
    std::vector<FenetreMontree> f;
    f.push_back({QStringLiteral("oscilloscope"), Cadre(p.ScopeX, p.ScopeY, {d.clientW, d.clientH}), false});
    // The statement's frame is built around its client area: it is shifted left by half the side
    // margin and up by the title height.
    f.push_back({QStringLiteral("énoncé"),
                 QRect(p.ExoX - CadreL / 2, p.ExoY - CadreHaut, p.ExoW + CadreL, p.ExoH + CadreH), true});
    // A rectifier assembly shows the board instead of the channel sources.
    if (c.SauveMontage != MontageAucun) {
        f.push_back({QStringLiteral("plaquette de redressement"),
                     Cadre(p.PlaqueX, p.PlaqueY, TaillePlaquette), false});
    } else {
        // The GBF and the supply have a window per channel, while the batteries and the generator
        // use one position whatever the channel.
        auto source = [&](std::int32_t s, bool a) {
            switch (s) {
            case SourceGBF:
                f.push_back({a ? QStringLiteral("GBF A") : QStringLiteral("GBF B"),
                             a ? Cadre(p.GbfAX, p.GbfAY, TailleGBF) : Cadre(p.GbfBX, p.GbfBY, TailleGBF),
                             false});
                break;
            case SourceAlim:
                f.push_back(
                    {a ? QStringLiteral("alimentation A") : QStringLiteral("alimentation B"),
                     a ? Cadre(p.AlimAX, p.AlimAY, TailleAlim) : Cadre(p.AlimBX, p.AlimBY, TailleAlim),
                     false});
                break;
            case SourcePiles:
                f.push_back({QStringLiteral("piles"), Cadre(p.PilesX, p.PilesY, TaillePiles), false});
                break;
            case SourceDynamo:
                f.push_back(
                    {QStringLiteral("génératrice"), Cadre(p.DynamoX, p.DynamoY, TailleDynamo), false});
                break;
            default:
                break;
            }
        };
        source(c.SauveVoieA, true);
        source(c.SauveVoieB, false);
    }
    if (c.EtatVoltmetre != 0)
        f.push_back({QStringLiteral("voltmètre"), Cadre(p.MultiX, p.MultiY, TailleVoltmetre), false});
    if (c.ChronoFlag)
        f.push_back({QStringLiteral("chronomètre"), Cadre(p.ChronoX, p.ChronoY, TailleChrono), false});
    return f;
}

bool VerifierDisposition(const Banc& banc, QString& erreur) {
    // The free desktop starts below HautBureauLibre and ends at BureauH, and the main window
    // occupies the band above it.
    const QRect bureau(0, HautBureauLibre, BureauL, BureauH - HautBureauLibre);
    const auto f = FenetresMontrees(banc);
    for (std::size_t i = 0; i < f.size(); ++i) {
        // A frame may touch the desktop's edge but must not cross it.
        if (!bureau.contains(f[i].cadre)) {
            erreur = QStringLiteral(
                         "La fenêtre « %1 » sort du bureau de 800 × 600 ou couvre la fenêtre principale.")
                         .arg(f[i].nom);
            return false;
        }
        // Each pair is tested once, and the first overlap found is reported with both names.
        for (std::size_t j = i + 1; j < f.size(); ++j)
            if (f[i].cadre.intersects(f[j].cadre)) {
                erreur =
                    QStringLiteral("Les fenêtres « %1 » et « %2 » se recouvrent.").arg(f[i].nom, f[j].nom);
                return false;
            }
    }
    // The height check comes after the frame checks, so a layout with both faults reports the
    // frame error.
    if (banc.Positions.ExoH < 150) {
        erreur = QStringLiteral("La fenêtre de l'énoncé doit avoir au moins 150 points de haut.");
        return false;
    }
    return true;
}

} // namespace ulka
