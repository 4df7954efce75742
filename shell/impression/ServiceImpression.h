#pragma once
// The printer the graticules go to. Windows ask through this service so that tests need no printer.

#include <QString>

#include <memory>

class QPrinter;

namespace ulka {

class ServiceImpression {
  public:
    virtual ~ServiceImpression() = default;
    // False when the machine has no printer: the dialog then offers a PDF file instead.
    virtual bool ImprimanteDisponible() = 0;
    virtual QString NomImprimante() = 0;
    // A new print job on the default printer.
    virtual std::unique_ptr<QPrinter> NouvelleTache() = 0;
};

// The system's default printer.
class ImpressionSysteme final : public ServiceImpression {
  public:
    bool ImprimanteDisponible() override;
    QString NomImprimante() override;
    std::unique_ptr<QPrinter> NouvelleTache() override;
};

} // namespace ulka
