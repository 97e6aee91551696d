/*
 * Picks the catalogue text when an entry number is set; otherwise it uses the fixed text.
 */
#include "modules/editor_text.h"

#include "texts/interface_texts.h"

namespace quendel {

QString EditorText::resolve(const InterfaceTexts& texts) const {
    return entry_ != 0 ? texts.text(entry_) : fixed_;
}

} // namespace quendel
