#include "DialogueFichier.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace ulka {

QString DialogueFichier::Enregistrer(QWidget* parent, const QString& titre, const QString& nomPropose,
                                     const QString& filtre) {
    if (dossier_.isEmpty()) dossier_ = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (dossier_.isEmpty()) dossier_ = QDir::homePath();
    QString chemin = QFileDialog::getSaveFileName(parent, titre, QDir(dossier_).filePath(nomPropose), filtre);
    if (chemin.isEmpty()) return {};
    const QRegularExpressionMatch extension =
        QRegularExpression(QStringLiteral(R"(\*(\.\w+))")).match(filtre);
    if (extension.hasMatch() && QFileInfo(chemin).suffix().isEmpty()) chemin += extension.captured(1);
    dossier_ = QFileInfo(chemin).absolutePath();
    return chemin;
}

} // namespace ulka
