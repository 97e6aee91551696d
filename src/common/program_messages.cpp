/*
 * Turns a ProgramMessage into text for the user. textsOf holds each message's four translations,
 * and languageIndex picks one by the interface's language code, falling back to Italian.
 * programMessage then fills the "%1" in that text with a path written in the system's separators.
 */
#include "common/program_messages.h"

#include "common/state/interface_state.h"

#include <QDir>

#include <array>

namespace quendel {
namespace {

// Italian, Spanish, French, German: the order of the language codes "ITA", "SPA", "FRA", "TED".
using Texts = std::array<const char*, 4>;

// Each case returns the four texts in the order Texts sets out. The literals are UTF-8 bytes,
// which programMessage decodes.
Texts textsOf(ProgramMessage message) {
    switch (message) {
    case ProgramMessage::ProgramFolderNotWritable:
        return {"La cartella del programma %1 non può essere scritta: il programma non può essere avviato. "
                "Controllare i permessi della cartella.",
                "No se puede escribir en la carpeta del programa %1: el programa no puede iniciarse. "
                "Compruebe los permisos de la carpeta.",
                "Le dossier du programme %1 n'est pas accessible en écriture : le programme ne peut pas démarrer. "
                "Vérifiez les droits du dossier.",
                "In den Programmordner %1 kann nicht geschrieben werden: Das Programm kann nicht starten. "
                "Bitte die Rechte des Ordners prüfen."};
    case ProgramMessage::ProjectOpenElsewhere:
        return {"Il progetto %1 è già aperto in un'altra copia del programma. Viene aperto in sola lettura: "
                "si può consultare, ma nessuna modifica può essere salvata.",
                "El proyecto %1 ya está abierto en otra copia del programa. Se abre en solo lectura: "
                "se puede consultar, pero no se puede guardar ningún cambio.",
                "Le projet %1 est déjà ouvert dans une autre copie du programme. Il est ouvert en lecture seule : "
                "il peut être consulté, mais aucune modification ne peut être enregistrée.",
                "Das Projekt %1 ist bereits in einer anderen Kopie des Programms geöffnet. Es wird schreibgeschützt "
                "geöffnet: Es kann angesehen, aber keine Änderung gespeichert werden."};
    case ProgramMessage::ProjectFileGone:
        return {"Il file del progetto %1 non esiste più: è stato cancellato o spostato. La modifica non è stata "
                "salvata. Chiudere il progetto e riaprirlo dalla sua nuova posizione.",
                "El archivo del proyecto %1 ya no existe: se ha borrado o movido. El cambio no se ha guardado. "
                "Cierre el proyecto y vuelva a abrirlo desde su nueva ubicación.",
                "Le fichier du projet %1 n'existe plus : il a été supprimé ou déplacé. La modification n'a pas été "
                "enregistrée. Fermez le projet et rouvrez-le depuis son nouvel emplacement.",
                "Die Projektdatei %1 existiert nicht mehr: Sie wurde gelöscht oder verschoben. Die Änderung wurde "
                "nicht gespeichert. Bitte das Projekt schließen und am neuen Ort wieder öffnen."};
    }
    // Reached only by a value outside the three enumerators. Its text is "%1" alone, so the
    // message shows just the path.
    return {"%1", "%1", "%1", "%1"};
}

// Any code other than SPA, FRA or TED gives 0, which is Italian; this includes the code held
// before a language is chosen. For example, "FRA" gives 2 and "ENG" gives 0.
std::size_t languageIndex(const QString& code) {
    if (code == u"SPA") {
        return 1;
    }
    if (code == u"FRA") {
        return 2;
    }
    if (code == u"TED") {
        return 3;
    }
    return 0;
}

} // namespace

QString programMessage(ProgramMessage message, const InterfaceState& interface, const QString& path) {
    // arg replaces every "%1" in the chosen text. For example, ProjectFileGone with LINGUA "TED"
    // gives the German sentence with the project path in place, and on Windows the path's slashes
    // become backslashes.
    return QString::fromUtf8(textsOf(message)[languageIndex(interface.LINGUA)])
        .arg(QDir::toNativeSeparators(path));
}

} // namespace quendel
