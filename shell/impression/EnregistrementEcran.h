#pragma once
// "Enregistrer l'écran en image...": the oscilloscope screen as it is now, as a PNG at its pixel size.

#include <QImage>

class QWidget;

namespace ulka {

class ChoixFichier;
class ServiceMessages;

// Asks where to save, then writes the picture whole or not at all (a file already there is kept when the
// write fails). True when a file was written; a failure is reported in French.
bool EnregistrerEcranImage(const QImage& ecran, ChoixFichier& fichiers, ServiceMessages& messages,
                           QWidget* parent = nullptr);

} // namespace ulka
