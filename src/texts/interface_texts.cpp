/*
 * Serves numbered interface texts from a table of entries by slots, reading and writing only the
 * slot that INDICE_TESTI in the shared InterfaceState names. setLanguage stores the language code
 * in LINGUA, fills that slot from the catalogue with the Italian fallback, then calls the
 * observer; text() only reads.
 */
#include "texts/interface_texts.h"

#include "common/state/interface_state.h"
#include "common/text_number.h"

#include <cmath>

namespace quendel {

InterfaceTexts::InterfaceTexts(InterfaceState& state, CatalogueData data)
    : state_(state), data_(std::move(data)), entries_(CatalogueData::lastEntry + 1) {}

int InterfaceTexts::slotInUse() const {
    const double slot = std::trunc(numericValue(state_.INDICE_TESTI));
    // A fractional index is truncated; a value outside 0-8 gives -1, and then text() returns ""
    // and setLanguage writes no texts.
    return slot >= 0 && slot < slotCount ? static_cast<int>(slot) : -1;
}

QString InterfaceTexts::text(int entry) const {
    const int slot = slotInUse();
    if (entry < CatalogueData::firstEntry || entry > CatalogueData::lastEntry || slot < 0) {
        return {};
    }
    return entries_[static_cast<std::size_t>(entry)][static_cast<std::size_t>(slot)];
}

QString InterfaceTexts::text(OwnText text) const {
    return ownText(text, language());
}

Language InterfaceTexts::language() const {
    return chosenLanguage(state_);
}

void InterfaceTexts::setLanguage(Language language) {
    // LINGUA is written and the observer is called even when no slot is in use and no text
    // changes.
    state_.LINGUA = languageCode(language);
    const int slot = slotInUse();
    if (slot >= 0) {
        const QMap<int, QString>& texts = data_.entries(language);
        const QMap<int, QString>& italian = data_.entries(Language::Italian);
        // Every entry is written, so that nothing of the language chosen before stays behind; an entry
        // the language lacks or leaves empty takes the Italian text.
        for (int entry = CatalogueData::firstEntry; entry <= CatalogueData::lastEntry; ++entry) {
            QString text = texts.value(entry);
            if (text.isEmpty()) {
                text = italian.value(entry);
            }
            entries_[static_cast<std::size_t>(entry)][static_cast<std::size_t>(slot)] = text;
        }
    }
    if (observer_) {
        observer_(language);
    }
}

} // namespace quendel
