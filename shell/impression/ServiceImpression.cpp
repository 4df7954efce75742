/*
 * Implements the printing service on Qt's default printer. Every call queries QPrinterInfo again,
 * so a printer added or removed while the program runs is seen by the next call.
 */
#include "ServiceImpression.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace ulka {

bool ImpressionSysteme::ImprimanteDisponible() {
    return !QPrinterInfo::defaultPrinter().isNull();
}

QString ImpressionSysteme::NomImprimante() {
    return QPrinterInfo::defaultPrinter().printerName();
}

std::unique_ptr<QPrinter> ImpressionSysteme::NouvelleTache() {
    return std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
}

} // namespace ulka
