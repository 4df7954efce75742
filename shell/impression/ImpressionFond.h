#pragma once
// Sending graticule pages to a printer or into a PDF file.

#include <QString>

#include <functional>

class QPrinter;

namespace ulka {

// Prints one page on `imprimante` as a job of its own, titled "Ulka - Fond d'écran", A4 landscape.
// False when the printer refused the job.
bool ImprimerPageFond(QPrinter& imprimante, bool doubleTaille);

// Writes `pages` graticule pages into one PDF file, A4 landscape at true size; `apresPage` runs after
// each page with its number (from 1). The file appears whole or not at all: an older file of the same
// name stays as it was when the write fails. False on failure.
bool EcrirePdfFond(const QString& chemin, int pages, bool doubleTaille,
                   const std::function<void(int)>& apresPage = {});

} // namespace ulka
