/*
 * Builds the offer of operating modes for a command/user pair: the mode family name and, for
 * options 1 to 9, whether each is visible and what its caption is. PREPARA_MODI_OPERATIVI picks
 * stages by command type, and every stage writes into one shared Offer. For input and presence
 * commands the digital stage runs before the analog one, whose fallback branch can then override
 * or hide what the first stage set. A caption is either a catalogue entry number, resolved through
 * InterfaceTexts when displayed, or literal text. The family names are the ones chooseMode looks
 * up in the mode table.
 */
#include "links/mode_families.h"

#include "texts/interface_texts.h"

#include <initializer_list>

namespace quendel {

// An entry number above 0 is looked up in the catalogue at call time; 0 means the literal text is
// used.
QString ModeCaption::text(const InterfaceTexts& texts) const {
    return entry > 0 ? texts.text(entry) : literal;
}

// Indexes are returned in ascending order from 1 to 9; element 0 is never read.
QList<int> ModeOffer::visibleOptions() const {
    QList<int> visible;
    for (int i = 1; i <= 9; ++i) {
        if (options[i].visible) {
            visible.append(i);
        }
    }
    return visible;
}

namespace {

ModeCaption entry(int n) {
    return {n, {}};
}

ModeCaption literal(const char* text) {
    return {0, QString::fromUtf8(text)};
}

// show marks an option visible with its caption. hide only clears visibility and keeps the
// caption, so a later show can replace both.
class Offer {
public:
    void family(const char* name) { offer.family = QString::fromLatin1(name); }
    void show(int index, ModeCaption caption) { offer.options[index] = {true, std::move(caption)}; }
    // Catalogue captions for consecutive options from 1.
    void showEntries(std::initializer_list<int> entries) {
        // Options are filled in list order from 1: seven entries fill options 1 to 7.
        int index = 1;
        for (const int n : entries) {
            show(index++, entry(n));
        }
    }
    void hide(std::initializer_list<int> indexes) {
        for (const int index : indexes) {
            offer.options[index].visible = false;
        }
    }
    bool is(const char* name) const { return offer.family == QLatin1String(name); }

    ModeOffer offer;
};

// Stage 1: the digital command kinds.
void digitalFamilies(const ModePair& pair, Offer& o) {
    const QString& letter = pair.LETTERA_MODO_COMANDO;
    // v, P and R share the plain-button MONOSTABILE list. p uses the same family but shows only
    // options 1, 3, 4 and 5, and gets none of the hiding below.
    const bool plainButton = letter == u"v" || letter == u"P" || letter == u"R";
    if (plainButton) {
        o.family("MONOSTABILE");
        o.showEntries({236, 237, 239, 240, 242, 244});
    } else if (letter == u"z" || letter == u"I" || letter == u"i") {
        o.family("BISTABILE");
        o.showEntries({178, 179, 180, 181, 182, 183, 184});
    } else if (letter == u"p") {
        o.family("MONOSTABILE");
        o.show(1, entry(236));
        o.show(3, entry(239));
        o.show(4, entry(240));
        o.show(5, entry(242));
    } else if (letter == u"T") {
        o.family("TENUTO_TANTO");
        o.showEntries({265, 266, 268, 251, 252});
    } else if (letter == u"t") {
        o.family("TENUTO_POCO");
        o.showEntries({270, 271, 273});
    } else if (letter == u"N") {
        o.family("IMPULSI");
        o.showEntries({267, 272, 269});
    } else if (letter == u"EP") {
        o.family("EVENTO_PRESENZA");
        o.show(1, literal("Solo accende "));
        o.show(2, literal("Solo spegne "));
    } else if (letter == u"card") {
        o.family("CARD");
        o.showEntries({185, 186, 187, 188, 189, 190, 191});
    } else {
        // An unrecognised letter returns before the hiding, leaving the offer to analogFamilies.
        return;
    }
    // Toggle modes make no sense for a flag, an output above 8 or a set of messages.
    if (pair.USCITA_SPECIALE || pair.messaggi) {
        if (plainButton) {
            o.hide({2, 6});
        } else if (o.is("BISTABILE") || o.is("CARD")) {
            o.hide({2});
        } else if (o.is("TENUTO_TANTO") || o.is("TENUTO_POCO") || o.is("IMPULSI")) {
            o.hide({3});
        }
    }
}

// Stage 2: the analog and sensor kinds, and the overrides by user kind.
void analogFamilies(const ModePair& pair, Offer& o) {
    const QString& letter = pair.LETTERA_MODO_COMANDO;
    const QString& user = pair.TIPO_UTILIZZATORE;
    // None of these letters is handled in digitalFamilies, so for them the offer is built here
    // alone.
    if (letter == u"J" || letter == u"W" || letter == u"X") {
        o.family("6");
        o.showEntries({275, 276, 277, 278});
        o.show(5, literal("Solo accende"));
        // In a group, options 2 and 4 are hidden and options 1, 3 and 5 remain.
        if (pair.gruppo) {
            o.hide({2, 4});
        }
    } else if (letter == u"A" || letter == u"V") {
        // For letters A and V the family depends on the user kind; any other kind sets no family
        // and shows nothing.
        if (user == u"RELE") {
            o.family("3A");
            o.show(1, entry(281));
            o.show(2, entry(283));
            if (pair.gruppo) {
                o.hide({2});
            }
        } else if (user == u"RGB") {
            o.family("3B");
            o.show(1, entry(280));
            o.show(2, entry(279));
        } else if (user == u"DIMMER") {
            o.family("3B");
            o.show(1, entry(280));
        } else if (user == u"B_LUCE") {
            o.family("3E");
            o.show(1, entry(280));
        } else if (user == u"SPIA") {
            o.family("3D");
            o.show(1, entry(281));
            o.show(2, entry(282));
            if (pair.gruppo) {
                o.hide({2});
            }
        } else if (user == u"MODULATORE") {
            o.family("3C");
            o.show(1, entry(280));
        }
    } else if (letter == u"L" || letter == u"M") {
        o.family("7E");
        o.show(1, entry(281));
        o.show(2, entry(283));
        if (pair.gruppo) {
            o.hide({2});
        }
    } else if (letter == u"K") {
        o.family("7G");
        o.show(1, literal("Regola la luminosità ambiente"));
        if (pair.gruppo) {
            o.hide({1});
        }
    } else if (letter == u"b") {
        o.family("CORRENTE");
        o.showEntries({284, 285, 286, 287});
        if (pair.gruppo) {
            o.hide({2, 4});
        }
    } else {
        // This branch is reached by every letter not handled above, including all the digital
        // ones, so it overrides stage 1: a door-phone user gets a single BISTABILE option with
        // caption 243.
        if (user == u"VCITOF") {
            o.family("BISTABILE");
            o.show(1, entry(243));
            o.hide({2, 3, 4, 5, 6, 7, 8});
        }
        // A user whose mode has "V" as its second character keeps only option 1. For letter T,
        // option 4 is shown with caption 251 instead.
        if (pair.MODO_UTILIZZATORE.mid(1, 1) == u"V") {
            o.hide({2, 3, 4, 5, 6, 7, 8});
            if (letter == u"T") {
                o.hide({1});
                o.show(4, entry(251));
            }
        }
    }
}

void eventFamilies(const ModePair& pair, Offer& o) {
    const QString& letter = pair.LETTERA_MODO_COMANDO;
    // Options 1 to 7 are always offered. Option 8 appears only for a dimmer user and option 9 only
    // when CONSENSO_UTILIZZATORE is non-empty; these match the analog-letter and emergency changes
    // of EVENTO in the mode table.
    if (letter == u"E") {
        o.family("EVENTO");
        o.show(1, literal("Segue lo stato del relè"));
        o.show(2, literal("Solo accende "));
        o.show(3, literal("Solo spegne "));
        o.show(4, literal("Segue lo stato del relè invertendolo"));
        o.show(5, literal("Cambia stato"));
        o.show(6, literal("Solo accende quando si spegne"));
        o.show(7, literal("Solo spegne quando si accende"));
        // A special output loses option 5, "Cambia stato".
        if (pair.USCITA_SPECIALE) {
            o.hide({5});
        }
        if (pair.TIPO_UTILIZZATORE == u"DIMMER") {
            o.show(8, literal("Comando analogico diretto"));
        }
        if (!pair.CONSENSO_UTILIZZATORE.isEmpty()) {
            o.show(9, literal("Gestione emergenza"));
        }
    } else if (letter == u"ES") {
        o.family("ASSOCIAZIONI");
        o.show(1, literal("Segue lo stato "));
        o.show(2, literal("Solo accende "));
        o.show(3, literal("Solo spegne "));
        o.show(4, literal("Cambia stato"));
        o.show(5, literal("Segue lo stato del relè invertendolo"));
        o.show(6, literal("Solo accende quando si spegne"));
        o.show(7, literal("Solo spegne quando si accende"));
        if (pair.USCITA_SPECIALE) {
            o.hide({4});
        }
    }
}

} // namespace

// Any other command type runs no stage, so the offer keeps its defaults with no family name.
ModeOffer PREPARA_MODI_OPERATIVI(const ModePair& pair) {
    Offer o;
    if (pair.TIPOLOGIA_COMANDO == u"INPUT" || pair.TIPOLOGIA_COMANDO == u"PRESENZA") {
        digitalFamilies(pair, o);
        analogFamilies(pair, o);
    } else if (pair.TIPOLOGIA_COMANDO == u"EVENTO") {
        eventFamilies(pair, o);
    }
    return o.offer;
}

} // namespace quendel
