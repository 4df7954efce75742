/*
 * Builds the desktop's open and save dialogs as two callables that share Choisir and differ only
 * in the accept mode they pass it.
 */
#include "DialoguesFichier.h"

#include <QFileDialog>
#include <QFileInfo>

namespace ulka {

namespace {

// Opens the dialog in the folder of the proposed path and preselects its file name when a proposal
// is given. Returns the first selected path, or an empty text when the dialog is rejected or
// nothing is selected.
QString Choisir(QWidget* parent, const DemandeFichier& d, QFileDialog::AcceptMode mode) {
    QFileDialog dialogue(parent, d.titre, QFileInfo(d.proposition).absolutePath(), d.filtre);
    dialogue.setAcceptMode(mode);
    dialogue.setFileMode(QFileDialog::AnyFile); // a name typed by hand is checked by the editor
    dialogue.setDefaultSuffix(d.extension);
    dialogue.setOption(QFileDialog::DontConfirmOverwrite);
    if (!d.proposition.isEmpty()) dialogue.selectFile(QFileInfo(d.proposition).fileName());
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return {};
    return dialogue.selectedFiles().constFirst();
}

} // namespace

DialoguesFichier DialoguesBureau(QWidget* parent) {
    DialoguesFichier d;
    d.ouvrir = [parent](const DemandeFichier& dem) { return Choisir(parent, dem, QFileDialog::AcceptOpen); };
    d.enregistrer = [parent](const DemandeFichier& dem) {
        return Choisir(parent, dem, QFileDialog::AcceptSave);
    };
    return d;
}

} // namespace ulka
