/*
 * Builds the real file dialogs behind DialoguesSeance: each of the three functions captures the
 * parent widget and calls Choisir with its own title, filter, default extension and file mode. A
 * cancelled dialog gives an empty list, which the two single-file functions turn into an empty
 * string.
 */
#include "DialoguesSeance.h"

#include <QFileDialog>
#include <QFileInfo>

namespace ulka {

namespace {

QStringList Choisir(QWidget* parent, const QString& titre, const QString& filtre, const QString& extension,
                    const QString& dossier, QFileDialog::FileMode mode, QFileDialog::AcceptMode acceptation,
                    const QString& propose = {}) {
    QFileDialog dialogue(parent, titre, dossier, filtre);
    dialogue.setFileMode(mode);
    dialogue.setAcceptMode(acceptation);
    // The extension is added when the typed name has none, e.g. "Cours1" is saved as "Cours1.sea".
    dialogue.setDefaultSuffix(extension);
    // The editor asks its own question before replacing a session.
    dialogue.setOption(QFileDialog::DontConfirmOverwrite);
    // Only the file name of the proposal is preselected; the starting folder comes from the
    // dossier argument.
    if (!propose.isEmpty()) dialogue.selectFile(QFileInfo(propose).fileName());
    return dialogue.exec() == QDialog::Accepted ? dialogue.selectedFiles() : QStringList();
}

} // namespace

DialoguesSeance DialoguesFichiers(QWidget* parent) {
    DialoguesSeance d;
    d.choisirExercices = [parent](const QString& dossier) {
        return Choisir(parent, QStringLiteral(" Fichiers d'exercices à ajouter à la séance"),
                       QStringLiteral("Fichiers exercices (*.exo)"), QStringLiteral("exo"), dossier,
                       QFileDialog::ExistingFiles, QFileDialog::AcceptOpen);
    };
    d.ouvrirSeance = [parent](const QString& dossier) {
        const QStringList l = Choisir(parent, QStringLiteral(" Ouverture d'un fichier de séance"),
                                      QStringLiteral("Fichiers séances (*.sea)"), QStringLiteral("sea"),
                                      dossier, QFileDialog::ExistingFile, QFileDialog::AcceptOpen);
        // value(0) gives an empty QString on an empty list, where at(0) would be out of range.
        return l.value(0);
    };
    d.enregistrerSeance = [parent](const QString& propose) {
        const QStringList l =
            Choisir(parent, QStringLiteral(" Enregistrement d'un fichier de séance"),
                    QStringLiteral("Fichiers séance (*.sea)"), QStringLiteral("sea"),
                    QFileInfo(propose).path(), QFileDialog::AnyFile, QFileDialog::AcceptSave, propose);
        return l.value(0);
    };
    return d;
}

} // namespace ulka
