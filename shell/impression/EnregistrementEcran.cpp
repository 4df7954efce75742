/*
 * Saves a snapshot of the screen picture as a PNG. The image is copied first, then a path is asked
 * of the file chooser. The write goes through QSaveFile, so the target changes only when the
 * commit succeeds. An empty path counts as cancelled and returns false with no message.
 */
#include "EnregistrementEcran.h"

#include "ChoixFichier.h"

#include "shell/messages/ServiceMessages.h"

#include <QDir>
#include <QSaveFile>

namespace ulka {

bool EnregistrerEcranImage(const QImage& ecran, ChoixFichier& fichiers, ServiceMessages& messages,
                           QWidget* parent) {
    const QImage image = ecran.copy(); // the screen as it was when the command was chosen
    const QString chemin =
        fichiers.Enregistrer(parent, QStringLiteral("Enregistrer l'écran en image"),
                             QStringLiteral("ecran_ulka.png"), QStringLiteral("Images PNG (*.png)"));
    if (chemin.isEmpty()) return false;
    QSaveFile fichier(chemin);
    // The chain stops at the first failure. Without commit() the QSaveFile drops its temporary
    // data and leaves any existing file untouched.
    const bool ecrit = !image.isNull() && fichier.open(QIODevice::WriteOnly) && image.save(&fichier, "PNG") &&
                       fichier.commit();
    if (!ecrit) {
        messages.Afficher(
            GenreMessage::Erreur,
            QStringLiteral("Impossible d'enregistrer l'image de l'écran dans le fichier :\n( ") +
                QDir::toNativeSeparators(chemin) + QStringLiteral(" )"),
            ChoixBoutons::OK);
    }
    return ecrit;
}

} // namespace ulka
