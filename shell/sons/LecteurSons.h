#pragma once

#include "shell/sons/CatalogueSons.h"
#include "shell/sons/FormatWav.h"
#include "shell/sons/ServiceSon.h"
#include "shell/sons/SortieAudio.h"

#include <array>
#include <memory>
#include <optional>

namespace ulka {

// The program's sound player: decodes each compiled-in sound once, then hands it to the
// output, stopping the previous sound first so that only the latest is heard to the end.
class LecteurSons : public ServiceSon {
  public:
    LecteurSons(); // plays on the default audio output
    explicit LecteurSons(std::unique_ptr<SortieAudio> sortie);
    ~LecteurSons() override;

    void JoueSon(int numero) override;

    // The decoded sound `numero`, or nothing for silence or an unreadable resource.
    const SonDecode* Son(int numero);

  private:
    std::unique_ptr<SortieAudio> sortie_;
    std::array<std::optional<SonDecode>, SonAucun> sons_;
    std::array<bool, SonAucun> essayes_{};
};

} // namespace ulka
