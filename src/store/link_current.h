#pragma once

#include "store/record_associazione.h"

namespace quendel {

struct LinkCorrente;

// The row that AGGIUNGI_LINK writes for the current link: every column from LINK_CORRENTE as it
// stands, `dato14` "" (the ID is left for the store to assign).
RecordAssociazione recordFromLink(const LinkCorrente& link);

// Turns the current link into its RECORD_SECONDA_PAGINA: every column field "" except LINK_NOTE
// "SECONDA PAGINA" and LINK_DATO13, which is kept. The companions are left as they are.
void makeSecondaPagina(LinkCorrente& link);

} // namespace quendel
