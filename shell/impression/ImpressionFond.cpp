/*
 * Sends graticule pages to a printer or into a PDF file, both through GeometrieFond. PreparerPage
 * gives any QPrinter its title, its creator and A4 landscape before the device is measured. The
 * printer path prints one page per call. The PDF path draws every page into a temporary file and
 * renames it over the target only when nothing failed.
 */
#include "ImpressionFond.h"

#include "GeometrieFond.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>

#include <cstdio>

namespace ulka {

namespace {

void PreparerPage(QPrinter& imprimante) {
    imprimante.setDocName(QString::fromUtf8(TitreTacheFond));
    imprimante.setCreator(QStringLiteral("Ulka"));
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageOrientation(QPageLayout::Landscape);
}

} // namespace

bool ImprimerPageFond(QPrinter& imprimante, bool doubleTaille) {
    PreparerPage(imprimante);
    QPainter p;
    // begin() fails when the printer refuses the job, and nothing has been drawn then.
    if (!p.begin(&imprimante)) return false;
    DessinerFond(p, CalculerFond(MesurerImprimante(imprimante), doubleTaille));
    return p.end() && imprimante.printerState() != QPrinter::Error;
}

bool EcrirePdfFond(const QString& chemin, int pages, bool doubleTaille,
                   const std::function<void(int)>& apresPage) {
    // Written beside the target under a temporary name, then renamed over it.
    QTemporaryFile provisoire(QFileInfo(chemin).absolutePath() + QStringLiteral("/.ulka-XXXXXX.pdf"));
    // The temporary file is opened only so it gets a unique name. It is then closed, which leaves
    // that path free for the PDF engine to write.
    if (!provisoire.open()) return false;
    provisoire.close();
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(provisoire.fileName());
    PreparerPage(pdf);
    pdf.setFullPage(true); // the whole sheet is printable: no offsets
    QPainter p;
    // On every early return provisoire's destructor removes the temporary file, so the target
    // stays as it was.
    if (!p.begin(&pdf)) return false;
    const FondEcran fond = CalculerFond(MesurerImprimante(pdf), doubleTaille);
    for (int i = 1; i <= pages; ++i) {
        if (i > 1 && !pdf.newPage()) return false;
        DessinerFond(p, fond);
        if (apresPage) apresPage(i);
    }
    // An empty output file counts as a failure, even when the painter reported none.
    if (!p.end() || pdf.printerState() == QPrinter::Error || QFileInfo(provisoire.fileName()).size() == 0)
        return false;
    if (std::rename(QFile::encodeName(provisoire.fileName()).constData(),
                    QFile::encodeName(chemin).constData()) != 0)
        return false;
    // After the rename the temporary name no longer exists, so auto-removal is turned off for it.
    provisoire.setAutoRemove(false);
    // The renamed file is left read-write for its owner and read-only for group and others.
    QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

} // namespace ulka
