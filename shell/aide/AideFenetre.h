#pragma once

#include "shell/aide/ServiceAide.h"

#include <memory>

namespace ulka {

class TAideF;

// The help service of the program, on the help window (made at its first use).
class AideFenetre : public ServiceAide {
  public:
    AideFenetre();
    ~AideFenetre() override;

    void OuvrirAide(const QString& sujet) override;
    void FermerAide() override;
    bool EstOuverte() const override;

    TAideF* Fenetre() const { return fenetre_.get(); }

  private:
    std::unique_ptr<TAideF> fenetre_;
};

} // namespace ulka
