#pragma once
// The 21 flags that say which controls the pupil may use (true = allowed). All true in free mode.

#include <array>
#include <cstddef>
#include <string_view>

namespace ulka {

struct Restrictions {
    static constexpr std::size_t NbDrapeaux = 21;

    bool Vfoin = true;
    bool Vlevel = true;
    bool Vsource = true;
    bool Vbdt = true;
    bool Vbdtvar = true;
    bool VCanal = true;
    bool Vcouple = true;
    bool VMoinsYB = true;
    bool VAide = true;
    bool VConnect = true;
    bool VEdition = true;
    bool VVolt = true;
    bool VgbfLCD = true;
    bool VgbfSynchro = true;
    bool VgbfDecal = true;
    bool VgbfAll = true;
    bool VDiode = true;
    bool VTension = true;
    bool VDynamoLCD = true;
    bool VDynamoAll = true;
    bool VContAll = true;

    // The flags in the order of the exercise file and of the editor's check boxes.
    static const std::array<bool Restrictions::*, NbDrapeaux> Ordre;

    bool& operator[](std::size_t i) { return this->*Ordre.at(i); }
    bool operator[](std::size_t i) const { return this->*Ordre.at(i); }

    void ToutAutoriser() { *this = Restrictions{}; }

    bool operator==(const Restrictions&) const = default;
};

struct DescriptionDrapeau {
    std::string_view nom;     // identifier, e.g. "Vfoin"
    std::string_view libelle; // UTF-8 caption of the exercise editor's check box
};

// Names and editor captions, in file order.
extern const std::array<DescriptionDrapeau, Restrictions::NbDrapeaux> DescriptionsDrapeaux;

} // namespace ulka
