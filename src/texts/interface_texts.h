#pragma once

#include "texts/catalogue_data.h"
#include "common/language.h"
#include "common/own_texts.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace quendel {

struct InterfaceState;

// The numbered interface texts in the language the user chose: window captions, help texts, list
// and option texts, message texts and titles. A window takes an entry at the moment it uses it.
//
// Each entry keeps a few slots, of which the one named by INDICE_TESTI is read and written. Choosing
// a language writes every entry of that slot: the language's own text, or the Italian text where the
// language lacks the entry or holds it empty, so that no text of a language chosen before stays.
class InterfaceTexts {
public:
    static constexpr int slotCount = 9;

    // Every slot starts empty; no language is loaded until setLanguage().
    explicit InterfaceTexts(InterfaceState& state, CatalogueData data = CatalogueData::builtIn());

    // The text of `entry` in the slot in use; "" for a number outside the catalogue or before any
    // language has been chosen.
    QString text(int entry) const;

    // One of the program's own texts in the language chosen last (Italian before any).
    QString text(OwnText text) const;
    // The language chosen last; Italian before any.
    Language language() const;

    // Sets LINGUA to the language's code, then writes its texts (Italian where it has none) into the
    // slot in use, and tells the language observer.
    void setLanguage(Language language);

    // Called with the language each time one is chosen: what the program shows besides these texts
    // (the standard buttons of message boxes, the file dialog) follows it there.
    void setLanguageObserver(std::function<void(Language)> observer) { observer_ = std::move(observer); }

private:
    // The slot INDICE_TESTI names, or -1 when it names none.
    int slotInUse() const;

    InterfaceState& state_;
    CatalogueData data_;
    std::vector<std::array<QString, slotCount>> entries_;
    std::function<void(Language)> observer_;
};

} // namespace quendel
