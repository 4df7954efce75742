#include "Contexte.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace ulka {

namespace {

// Permission bits do not tell (an administrator writes everywhere, a share may refuse): try it.
bool DossierInscriptible(const QString& dossier) {
    if (dossier.isEmpty() || !QDir(dossier).exists()) return false;
    QTemporaryFile essai(QDir(dossier).filePath(QStringLiteral(".ulka-essai-XXXXXX")));
    return essai.open();
}

} // namespace

QString ChoisirRepLogiciel(const QString& dossierProgramme, const QString& dossierDocuments) {
    if (DossierInscriptible(dossierProgramme)) return QDir::cleanPath(dossierProgramme);
    const QString base = dossierDocuments.isEmpty() ? QDir::homePath() : dossierDocuments;
    const QString cours = QDir::cleanPath(QDir(base).filePath(QStringLiteral("Ulka")));
    QDir().mkpath(cours); // a failure shows later, in the message of the first file written there
    return cours;
}

void InitGlobales(Contexte& c) {
    c.ModeCourant = ModeLibre;
    c.banc.Connexion.SourceA = c.banc.Connexion.SourceB = SourceRien;
    c.banc.Connexion.PilesVoie = c.banc.Connexion.DynamoVoie = 0;
    c.banc.Connexion.EtatVoltmetre = 0;
    c.banc.Etat.OnFlag = false;
    c.banc.Etat.EpaisseurTrait = 1;
    c.FermeInstrumentFlag = c.QuitteFlag = false;
    c.ModeContinu = true;
    c.PremiereActivationFlag = true;
    c.banc.Droits.VgbfLCD = c.banc.Droits.VDynamoLCD = true;
    if (QCoreApplication::instance())
        c.RepLogiciel =
            ChoisirRepLogiciel(QCoreApplication::applicationDirPath(),
                               QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

} // namespace ulka
