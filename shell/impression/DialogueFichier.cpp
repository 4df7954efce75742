/*
 * Asks the standard save dialog for a path and remembers the folder of the last chosen file for
 * the next call.
 */
#include "DialogueFichier.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace ulka {

QString DialogueFichier::Enregistrer(QWidget* parent, const QString& titre, const QString& nomPropose,
                                     const QString& filtre) {
    // At first the user's documents folder, or the home folder when it does not exist.
    if (dossier_.isEmpty() || !QFileInfo(dossier_).isDir()) {
        dossier_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (dossier_.isEmpty() || !QFileInfo(dossier_).isDir()) dossier_ = QDir::homePath();
    }
    QString chemin = QFileDialog::getSaveFileName(parent, titre, QDir(dossier_).filePath(nomPropose), filtre);
    if (chemin.isEmpty()) return {};
    // The first "*.ext" in the filter is appended only when the chosen name has no suffix. With
    // "Images PNG (*.png)", "photo" becomes "photo.png", while "photo.jpg" is kept as it is.
    const QRegularExpressionMatch extension =
        QRegularExpression(QStringLiteral(R"(\*(\.\w+))")).match(filtre);
    if (extension.hasMatch() && QFileInfo(chemin).suffix().isEmpty()) chemin += extension.captured(1);
    dossier_ = QFileInfo(chemin).absolutePath();
    return chemin;
}

} // namespace ulka
