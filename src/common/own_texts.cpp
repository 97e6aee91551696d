/*
 * Holds the program's own interface texts in the four interface languages. translations() maps
 * each OwnText to four UTF-8 literals. ownText() picks the literal for the requested language and
 * turns it into a QString. ownTextWithPath() also fills its %1 with a path in the platform's
 * separators. Many texts carry %1, %2 or %3 placeholders, which the caller fills with
 * QString::arg, lowest number first; a placeholder left unfilled shows as written.
 */
#include "common/own_texts.h"

#include <QDir>

namespace quendel {
namespace {

// One text in the order of allLanguages: Italian, Spanish, French, German.
struct Translations {
    // Pointers to string literals, which last for the whole run, so translations() can hand the
    // four back by value; their order is the order of allLanguages, and ownText reads each one as
    // UTF-8.
    const char* italian;
    const char* spanish;
    const char* french;
    const char* german;
};

// A switch over the enumerators with no default case, so a compiler warning can point out an
// enumerator left without texts; a value outside the enumeration falls through to the empty texts
// at the end.
Translations translations(OwnText text) {
    switch (text) {
    case OwnText::DevicePathPlaceholder:
        // Hint text for the device path box; the example path is the same in all four languages,
        // and only the words around it are translated.
        return {"Percorso di un dispositivo, es. /dev/pts/3", "Ruta de un dispositivo, p. ej. /dev/pts/3",
                "Chemin d'un périphérique, p. ex. /dev/pts/3", "Pfad eines Geräts, z. B. /dev/pts/3"};
    // Short labels with no placeholder, used as they stand; the remove label's tooltip follows it.
    case OwnText::AddDevice:
        return {"Aggiungi", "Añadir", "Ajouter", "Hinzufügen"};
    case OwnText::RemoveDevice:
        return {"Rimuovi", "Quitar", "Retirer", "Entfernen"};
    // The tooltip tells the two cases of removal: the device written in the box or, when the box
    // is empty, the one chosen in the list.
    case OwnText::RemoveDeviceTip:
        return {"Toglie dall'elenco il dispositivo aggiunto scritto nel riquadro o, se il riquadro è vuoto, "
                "quello scelto",
                "Quita de la lista el dispositivo añadido escrito en el recuadro o, si el recuadro está vacío, "
                "el elegido",
                "Retire de la liste le périphérique ajouté écrit dans la case ou, si la case est vide, celui "
                "choisi",
                "Entfernt das hinzugefügte Gerät aus dem Feld oder, wenn das Feld leer ist, das gewählte aus "
                "der Liste"};
    // Tooltip with no placeholder.
    case OwnText::RefreshListTip:
        return {"Premere per aggiornare l'elenco", "Pulse para actualizar la lista",
                "Appuyez pour mettre à jour la liste", "Drücken, um die Liste zu aktualisieren"};
    // A heading in capitals followed by the two causes, a path that does not exist or one already
    // listed; it has no placeholder, so the refused path is not named.
    case OwnText::DeviceNotAdded:
        return {"DISPOSITIVO NON AGGIUNTO: percorso inesistente o gia' in elenco",
                "DISPOSITIVO NO AÑADIDO: ruta inexistente o ya en la lista",
                "PÉRIPHÉRIQUE NON AJOUTÉ : chemin inexistant ou déjà dans la liste",
                "GERÄT NICHT HINZUGEFÜGT: Pfad nicht vorhanden oder schon in der Liste"};
    // The \n splits a heading in capitals from the explaining sentence; %1 takes the port's name,
    // and OFF_LINE is left as it is in every language.
    case OwnText::PortLost:
        return {"PROGRAMMATORE SCOLLEGATO\nLa porta %1 non e' piu' disponibile: il programma e' OFF_LINE.",
                "PROGRAMADOR DESCONECTADO\nEl puerto %1 ya no está disponible: el programa está OFF_LINE.",
                "PROGRAMMATEUR DÉBRANCHÉ\nLe port %1 n'est plus disponible : le programme est OFF_LINE.",
                "PROGRAMMIERGERÄT GETRENNT\nDer Anschluss %1 ist nicht mehr verfügbar: das Programm ist "
                "OFF_LINE."};
    // The tooltip of the test address box; the four hexadecimal digits it asks for match
    // busAddressField.
    case OwnText::TestAddressTip:
        return {"Indirizzo del modulo da provare (4 cifre esadecimali)",
                "Dirección del módulo a probar (4 cifras hexadecimales)",
                "Adresse du module à tester (4 chiffres hexadécimaux)",
                "Adresse des zu prüfenden Moduls (4 Hexadezimalziffern)"};
    // A button caption; its tooltip follows as the next case.
    case OwnText::ReadRegister:
        return {"LEGGI", "LEER", "LIRE", "LESEN"};
    // Tooltip with no placeholder; the register number is fixed text in all four languages.
    case OwnText::ReadRegisterTip:
        return {"Chiede al modulo il valore del registro 69", "Pide al módulo el valor del registro 69",
                "Demande au module la valeur du registre 69", "Fragt das Modul nach dem Wert des Registers 69"};
    // The two test-record captions and their tooltips come in caption-then-tooltip pairs, none
    // with a placeholder.
    case OwnText::TestRecord1:
        return {"TESTO 1", "TEXTO 1", "TEXTE 1", "TEXT 1"};
    case OwnText::TestRecord1Tip:
        return {"Invia al modulo il testo di prova 1", "Envía al módulo el texto de prueba 1",
                "Envoie au module le texte d'essai 1", "Sendet dem Modul den Testtext 1"};
    case OwnText::TestRecord2:
        return {"TESTO 2", "TEXTO 2", "TEXTE 2", "TEXT 2"};
    case OwnText::TestRecord2Tip:
        return {"Invia al modulo il testo di prova 2", "Envía al módulo el texto de prueba 2",
                "Envoie au module le texte d'essai 2", "Sendet dem Modul den Testtext 2"};
    // Refusal of an address with fewer than four digits; the example address in it is fixed text,
    // the same in each language.
    case OwnText::TestAddressNeedsFourDigits:
        return {"L'indirizzo del modulo deve avere quattro cifre esadecimali, per esempio 0102.",
                "La dirección del módulo debe tener cuatro cifras hexadecimales, por ejemplo 0102.",
                "L'adresse du module doit avoir quatre chiffres hexadécimaux, par exemple 0102.",
                "Die Adresse des Moduls muss vier Hexadezimalziffern haben, zum Beispiel 0102."};
    // Written in capitals in all four languages, with no placeholder.
    case OwnText::StartSubtitle:
        return {"SOFTWARE DI GESTIONE SISTEMA MARBOLT", "SOFTWARE DE GESTIÓN DEL SISTEMA MARBOLT",
                "LOGICIEL DE GESTION DU SYSTÈME MARBOLT", "VERWALTUNGSSOFTWARE FÜR DAS MARBOLT-SYSTEM"};
    // A single word for an empty module-code box; only German capitalises it, as a noun.
    case OwnText::ModuleCodePlaceholder:
        return {"codice", "código", "code", "Code"};
    // A title for warning boxes; DialogService::message shows the program's own name only when the
    // title is empty, so passing this replaces it.
    case OwnText::WarningTitle:
        return {"ATTENZIONE", "ATENCIÓN", "ATTENTION", "ACHTUNG"};
    // %1 is the lowest value and %2 the maximum. NumberField::refusal fills both in one arg()
    // call, in the field's base and in upper case. For busAddressField this gives 0 and FFFF.
    case OwnText::ValueOutOfRange:
        return {"VALORE NON AMMESSO: SCRIVERE UN NUMERO DA %1 A %2", "VALOR NO PERMITIDO: ESCRIBA UN NÚMERO DE %1 A %2",
                "VALEUR NON ADMISE : ÉCRIVEZ UN NOMBRE DE %1 À %2", "WERT NICHT ZULÄSSIG: EINE ZAHL VON %1 BIS %2 EINGEBEN"};
    // %1 is the value a stored 0 stands for and %2 the maximum. The lower bound 1 is written into
    // the text itself, which matches NumberField::lowest() for such fields.
    case OwnText::ZeroStandsForDefault:
        return {"VALORE NON AMMESSO: 0 VALE IL VALORE PREDEFINITO DEL MODULO (%1); SCRIVERE UN NUMERO DA 1 A %2",
                "VALOR NO PERMITIDO: 0 EQUIVALE AL VALOR PREDETERMINADO DEL MÓDULO (%1); ESCRIBA UN NÚMERO DE 1 A %2",
                "VALEUR NON ADMISE : 0 VAUT LA VALEUR PAR DÉFAUT DU MODULE (%1) ; ÉCRIVEZ UN NOMBRE DE 1 À %2",
                "WERT NICHT ZULÄSSIG: 0 STEHT FÜR DEN STANDARDWERT DES MODULS (%1); EINE ZAHL VON 1 BIS %2 EINGEBEN"};
    // %1 takes the program folder's path, so ownTextWithPath fills it with native separators; the
    // text asks the user to check the folder's permissions.
    case OwnText::ProgramFolderNotWritable:
        return {"La cartella del programma %1 non può essere scritta: il programma non può essere avviato. "
                "Controllare i permessi della cartella.",
                "No se puede escribir en la carpeta del programa %1: el programa no puede iniciarse. "
                "Compruebe los permisos de la carpeta.",
                "Le dossier du programme %1 n'est pas accessible en écriture : le programme ne peut pas démarrer. "
                "Vérifiez les droits du dossier.",
                "In den Programmordner %1 kann nicht geschrieben werden: Das Programm kann nicht starten. "
                "Bitte die Rechte des Ordners prüfen."};
    // The same shape as the text above, but for a full disk; %1 again takes the folder's path, and
    // the text asks for room to be freed before a restart.
    case OwnText::ProgramFolderDiskFull:
        return {"Il disco della cartella del programma %1 è pieno: il programma non può essere avviato. "
                "Liberare spazio sul disco e riavviare il programma.",
                "El disco de la carpeta del programa %1 está lleno: el programa no puede iniciarse. "
                "Libere espacio en el disco e inicie de nuevo el programa.",
                "Le disque du dossier du programme %1 est plein : le programme ne peut pas démarrer. "
                "Libérez de l'espace sur le disque et relancez le programme.",
                "Der Datenträger des Programmordners %1 ist voll: Das Programm kann nicht starten. "
                "Bitte Speicherplatz freigeben und das Programm erneut starten."};
    // %1 takes the project's file. The text says the project opens read-only, so it can be viewed
    // but nothing in it can be saved.
    case OwnText::ProjectOpenElsewhere:
        return {"Il progetto %1 è già aperto in un'altra copia del programma. Viene aperto in sola lettura: "
                "si può consultare, ma nessuna modifica può essere salvata.",
                "El proyecto %1 ya está abierto en otra copia del programa. Se abre en solo lectura: "
                "se puede consultar, pero no se puede guardar ningún cambio.",
                "Le projet %1 est déjà ouvert dans une autre copie du programme. Il est ouvert en lecture seule : "
                "il peut être consulté, mais aucune modification ne peut être enregistrée.",
                "Das Projekt %1 ist bereits in einer anderen Kopie des Programms geöffnet. Es wird schreibgeschützt "
                "geöffnet: Es kann angesehen, aber keine Änderung gespeichert werden."};
    // For a change attempted after the project file vanished: %1 is the file, the change is
    // reported as not saved, and the text asks for the project to be reopened from its new place.
    case OwnText::ProjectFileGone:
        return {"Il file del progetto %1 non esiste più: è stato cancellato o spostato. La modifica non è stata "
                "salvata. Chiudere il progetto e riaprirlo dalla sua nuova posizione.",
                "El archivo del proyecto %1 ya no existe: se ha borrado o movido. El cambio no se ha guardado. "
                "Cierre el proyecto y vuelva a abrirlo desde su nueva ubicación.",
                "Le fichier du projet %1 n'existe plus : il a été supprimé ou déplacé. La modification n'a pas été "
                "enregistrée. Fermez le projet et rouvrez-le depuis son nouvel emplacement.",
                "Die Projektdatei %1 existiert nicht mehr: Sie wurde gelöscht oder verschoben. Die Änderung wurde "
                "nicht gespeichert. Bitte das Projekt schließen und am neuen Ort wieder öffnen."};
    // Two placeholders: %1 is the old name and %2 the new place. ownTextWithPath fills only %1, so
    // a second arg() must give %2, and that second path gets no separator conversion from
    // ownTextWithPath.
    case OwnText::ProjectFileMoved:
        return {"Il file del progetto %1 è stato rinominato o spostato mentre il progetto era aperto: ora il "
                "progetto si trova in %2, con tutte le modifiche salvate. Il progetto è stato chiuso; per "
                "continuare, aprirlo da lì.",
                "El archivo del proyecto %1 se ha renombrado o movido mientras el proyecto estaba abierto: ahora "
                "el proyecto está en %2, con todos los cambios guardados. El proyecto se ha cerrado; para "
                "continuar, ábralo desde allí.",
                "Le fichier du projet %1 a été renommé ou déplacé pendant que le projet était ouvert : le projet "
                "se trouve maintenant dans %2, avec toutes les modifications enregistrées. Le projet a été "
                "fermé ; pour continuer, ouvrez-le depuis cet emplacement.",
                "Die Projektdatei %1 wurde umbenannt oder verschoben, während das Projekt geöffnet war: Das "
                "Projekt befindet sich jetzt in %2, mit allen gespeicherten Änderungen. Das Projekt wurde "
                "geschlossen; zum Weiterarbeiten bitte dort öffnen."};
    // %1 is the name the file lost. There is no second placeholder: the text tells only that the
    // file still exists under another name, such as a second link to it.
    case OwnText::ProjectFileNameUnknown:
        return {"Il file del progetto %1 ha perso quel nome mentre il progetto era aperto, ma esiste ancora con un "
                "altro nome (per esempio un secondo collegamento allo stesso file), con tutte le modifiche salvate. "
                "Il progetto è stato chiuso; per continuare, aprirlo con l'altro nome.",
                "El archivo del proyecto %1 ha perdido ese nombre mientras el proyecto estaba abierto, pero sigue "
                "existiendo con otro nombre (por ejemplo, un segundo enlace al mismo archivo), con todos los "
                "cambios guardados. El proyecto se ha cerrado; para continuar, ábralo con el otro nombre.",
                "Le fichier du projet %1 a perdu ce nom pendant que le projet était ouvert, mais il existe encore "
                "sous un autre nom (par exemple un second lien vers le même fichier), avec toutes les "
                "modifications enregistrées. Le projet a été fermé ; pour continuer, ouvrez-le sous l'autre nom.",
                "Die Projektdatei %1 hat diesen Namen verloren, während das Projekt geöffnet war, besteht aber "
                "unter einem anderen Namen weiter (zum Beispiel als zweite Verknüpfung derselben Datei), mit allen "
                "gespeicherten Änderungen. Das Projekt wurde geschlossen; zum Weiterarbeiten bitte unter dem "
                "anderen Namen öffnen."};
    // %1 is the file. The text covers a deleted file and a move to another disk alike, and says
    // the project was closed and can no longer be saved.
    case OwnText::ProjectFileDeleted:
        return {"Il file del progetto %1 è stato cancellato, o spostato su un altro disco, mentre il progetto era "
                "aperto. Il progetto è stato chiuso: con quel nome non si trova più e non può più essere salvato.",
                "El archivo del proyecto %1 se ha borrado, o movido a otro disco, mientras el proyecto estaba "
                "abierto. El proyecto se ha cerrado: ya no se encuentra con ese nombre y ya no se puede guardar.",
                "Le fichier du projet %1 a été supprimé, ou déplacé sur un autre disque, pendant que le projet "
                "était ouvert. Le projet a été fermé : il ne se trouve plus sous ce nom et ne peut plus être "
                "enregistré.",
                "Die Projektdatei %1 wurde gelöscht oder auf einen anderen Datenträger verschoben, während das "
                "Projekt geöffnet war. Das Projekt wurde geschlossen: Es ist unter diesem Namen nicht mehr zu "
                "finden und kann nicht mehr gespeichert werden."};
    // %1 names the file. The text assures the user that the file now bearing that name was left
    // untouched.
    case OwnText::ProjectFileReplaced:
        return {"Il file del progetto %1 è stato sostituito da un altro file mentre il progetto era aperto. Il "
                "progetto è stato chiuso: con quel nome non si trova più e non può più essere salvato. Il "
                "file che ora porta quel nome non è stato toccato.",
                "El archivo del proyecto %1 se ha sustituido por otro archivo mientras el proyecto estaba "
                "abierto. El proyecto se ha cerrado: ya no se encuentra con ese nombre y ya no se puede guardar. "
                "El archivo que ahora lleva ese nombre no se ha tocado.",
                "Le fichier du projet %1 a été remplacé par un autre fichier pendant que le projet était ouvert. "
                "Le projet a été fermé : il ne se trouve plus sous ce nom et ne peut plus être enregistré. "
                "Le fichier qui porte maintenant ce nom n'a pas été modifié.",
                "Die Projektdatei %1 wurde durch eine andere Datei ersetzt, während das Projekt geöffnet war. "
                "Das Projekt wurde geschlossen: Es ist unter diesem Namen nicht mehr zu finden und kann nicht "
                "mehr gespeichert werden. Die Datei, die jetzt diesen Namen trägt, wurde nicht verändert."};
    // %1 names the file that another program overwrote or shortened. The text says nothing more
    // was written to it, so the file now under that name is unchanged.
    case OwnText::ProjectFileOverwritten:
        return {"Il file del progetto %1 è stato sovrascritto o accorciato da un altro programma mentre il "
                "progetto era aperto (per esempio copiandoci sopra un altro file). Il progetto è stato chiuso "
                "senza scrivere più nulla in quel file: il file che ora porta quel nome non è stato toccato.",
                "El archivo del proyecto %1 ha sido sobrescrito o acortado por otro programa mientras el "
                "proyecto estaba abierto (por ejemplo, copiando otro archivo encima). El proyecto se ha cerrado "
                "sin escribir nada más en ese archivo: el archivo que ahora lleva ese nombre no se ha tocado.",
                "Le fichier du projet %1 a été écrasé ou raccourci par un autre programme pendant que le projet "
                "était ouvert (par exemple en copiant un autre fichier par-dessus). Le projet a été fermé sans "
                "plus rien écrire dans ce fichier : le fichier qui porte maintenant ce nom n'a pas été modifié.",
                "Die Projektdatei %1 wurde von einem anderen Programm überschrieben oder gekürzt, während das "
                "Projekt geöffnet war (zum Beispiel, indem eine andere Datei darüber kopiert wurde). Das Projekt "
                "wurde geschlossen, ohne noch etwas in diese Datei zu schreiben: Die Datei, die jetzt diesen "
                "Namen trägt, wurde nicht verändert."};
    // %1 takes the file the held changes were set aside in.
    case OwnText::OverwrittenLogSetAside:
        return {"Le modifiche del progetto sovrascritto che il programma teneva nel suo registro sono state "
                "messe da parte nel file %1.",
                "Los cambios del proyecto sobrescrito que el programa guardaba en su registro se han apartado "
                "en el archivo %1.",
                "Les modifications du projet écrasé que le programme gardait dans son journal ont été mises de "
                "côté dans le fichier %1.",
                "Die Änderungen des überschriebenen Projekts, die das Programm in seinem Protokoll hielt, "
                "wurden in der Datei %1 beiseitegelegt."};
    // No placeholder: the outcome when the program held no changes of the overwritten project.
    case OwnText::OverwrittenLogNothingHeld:
        return {"Il programma non teneva modifiche del progetto sovrascritto nel suo registro: non c'era nulla "
                "da mettere da parte.",
                "El programa no guardaba cambios del proyecto sobrescrito en su registro: no había nada que "
                "apartar.",
                "Le programme ne gardait aucune modification du projet écrasé dans son journal : il n'y avait "
                "rien à mettre de côté.",
                "Das Programm hielt keine Änderungen des überschriebenen Projekts in seinem Protokoll: Es gab "
                "nichts beiseitezulegen."};
    // No placeholder: the outcome when the log is still held by another copy of the program, which
    // sets it aside when it closes the project.
    case OwnText::OverwrittenLogInUse:
        return {"Il registro con le modifiche del progetto sovrascritto è ancora in uso da un'altra copia del "
                "programma, che lo metterà da parte quando chiuderà il progetto.",
                "El registro con los cambios del proyecto sobrescrito todavía lo usa otra copia del programa, "
                "que lo apartará cuando cierre el proyecto.",
                "Le journal des modifications du projet écrasé est encore utilisé par une autre copie du "
                "programme, qui le mettra de côté en fermant le projet.",
                "Das Protokoll mit den Änderungen des überschriebenen Projekts wird noch von einer anderen "
                "Kopie des Programms benutzt, die es beim Schließen des Projekts beiseitelegt."};
    // Like ProjectFileOverwritten, but for a single change refused after the overwrite rather than
    // for closing the project; %1 again names the file.
    case OwnText::ProjectFileOverwrittenNotSaved:
        return {"Il file del progetto %1 è stato sovrascritto o accorciato da un altro programma mentre il "
                "progetto era aperto. La modifica non è stata salvata: il programma non scrive più in quel file.",
                "El archivo del proyecto %1 ha sido sobrescrito o acortado por otro programa mientras el "
                "proyecto estaba abierto. El cambio no se ha guardado: el programa ya no escribe en ese archivo.",
                "Le fichier du projet %1 a été écrasé ou raccourci par un autre programme pendant que le projet "
                "était ouvert. La modification n'a pas été enregistrée : le programme n'écrit plus dans ce "
                "fichier.",
                "Die Projektdatei %1 wurde von einem anderen Programm überschrieben oder gekürzt, während das "
                "Projekt geöffnet war. Die Änderung wurde nicht gespeichert: Das Programm schreibt nicht mehr "
                "in diese Datei."};
    // A file-name pattern, not a sentence: %1 and %2 fill the parts around a word in the chosen
    // language, and the name ends in -wal. Because the word is translated, the same two values
    // give a different name in each language; for example, %1 "a.db" and %2 "2" give
    // "a.db.sovrascritto-2-wal" in Italian.
    case OwnText::OverwrittenProjectLogName:
        return {"%1.sovrascritto-%2-wal", "%1.sobrescrito-%2-wal", "%1.ecrase-%2-wal", "%1.ueberschrieben-%2-wal"};
    // No placeholder; reports that the project's windows were closed and that changes not yet
    // saved in them are lost.
    case OwnText::ProjectWindowsClosed:
        return {"Le finestre del progetto sono state chiuse: le modifiche non ancora salvate in esse non possono "
                "più essere salvate.",
                "Las ventanas del proyecto se han cerrado: los cambios que no se habían guardado en ellas ya no "
                "se pueden guardar.",
                "Les fenêtres du projet ont été fermées : les modifications qui n'y étaient pas encore "
                "enregistrées ne peuvent plus l'être.",
                "Die Fenster des Projekts wurden geschlossen: Darin noch nicht gespeicherte Änderungen können "
                "nicht mehr gespeichert werden."};
    // %1 is the project. The text covers a read-only file and a read-only folder alike; the
    // project can still be viewed.
    case OwnText::ReadOnlyProject:
        return {"Il progetto %1 è in sola lettura: il file o la sua cartella non possono essere scritti. "
                "Il progetto si può consultare, ma nessuna modifica può essere salvata.",
                "El proyecto %1 es de solo lectura: el archivo o su carpeta no se pueden escribir. "
                "El proyecto se puede consultar, pero no se puede guardar ningún cambio.",
                "Le projet %1 est en lecture seule : le fichier ou son dossier ne peut pas être écrit. "
                "Le projet peut être consulté, mais aucune modification ne peut être enregistrée.",
                "Das Projekt %1 ist schreibgeschützt: die Datei oder ihr Ordner kann nicht beschrieben werden. "
                "Das Projekt kann angesehen, aber keine Änderung gespeichert werden."};
    // Short sentences with no placeholder and no final full stop.
    case OwnText::ProjectChangesNotSaved:
        return {"Le modifiche al progetto non sono state salvate", "Los cambios del proyecto no se han guardado",
                "Les modifications du projet n'ont pas été enregistrées",
                "Die Änderungen am Projekt wurden nicht gespeichert"};
    case OwnText::ProjectNotRead:
        return {"Il progetto non è stato letto", "No se ha podido leer el proyecto", "Le projet n'a pas pu être lu",
                "Das Projekt konnte nicht gelesen werden"};
    // The Failure texts begin in lower case and end with a full stop, so each one reads as the end
    // of a sentence rather than a sentence of its own.
    case OwnText::FailureReadOnly:
        return {"il file o la sua cartella sono in sola lettura.", "el archivo o su carpeta son de solo lectura.",
                "le fichier ou son dossier est en lecture seule.", "die Datei oder ihr Ordner ist schreibgeschützt."};
    // Asks for the other program to be closed and the step retried; it has no placeholder, so the
    // locking program is not named.
    case OwnText::FailureLocked:
        return {"il file è bloccato da un altro programma. Chiudere l'altro programma e riprovare.",
                "el archivo está bloqueado por otro programa. Cierre el otro programa e inténtelo de nuevo.",
                "le fichier est verrouillé par un autre programme. Fermez l'autre programme et réessayez.",
                "die Datei ist von einem anderen Programm gesperrt. Das andere Programm schließen und erneut "
                "versuchen."};
    // Asks for room to be freed and the step retried.
    case OwnText::FailureDiskFull:
        return {"il disco è pieno. Liberare spazio e riprovare.", "el disco está lleno. Libere espacio e inténtelo de nuevo.",
                "le disque est plein. Libérez de l'espace et réessayez.",
                "der Datenträger ist voll. Speicherplatz freigeben und erneut versuchen."};
    // Tells that a value was not allowed, without naming it.
    case OwnText::FailureRefused:
        return {"la modifica è stata rifiutata perché un valore non è ammesso.",
                "el cambio ha sido rechazado porque un valor no está permitido.",
                "la modification a été refusée car une valeur n'est pas admise.",
                "die Änderung wurde abgelehnt, weil ein Wert nicht zulässig ist."};
    // Covers a damaged file and a file that is not a database at all.
    case OwnText::FailureDamaged:
        return {"il file è danneggiato o non è un database.", "el archivo está dañado o no es una base de datos.",
                "le fichier est endommagé ou n'est pas une base de données.",
                "die Datei ist beschädigt oder keine Datenbank."};
    // Groups a disk error and a refused permission under one text.
    case OwnText::FailureUnreachable:
        return {"il file non è accessibile (errore del disco o permesso negato).",
                "no se puede acceder al archivo (error del disco o permiso denegado).",
                "le fichier est inaccessible (erreur du disque ou accès refusé).",
                "auf die Datei kann nicht zugegriffen werden (Datenträgerfehler oder Zugriff verweigert)."};
    // The catch-all of the Failure texts.
    case OwnText::FailureUnexpected:
        return {"errore imprevisto del database.", "error inesperado de la base de datos.",
                "erreur inattendue de la base de données.", "unerwarteter Datenbankfehler."};
    // %1 takes the technical detail as it is; only the words around it are translated.
    case OwnText::TechnicalDetails:
        return {"Dettagli tecnici: %1", "Detalles técnicos: %1", "Détails techniques : %1", "Technische Details: %1"};
    // %1 is the export file; the two texts after it carry no placeholder.
    case OwnText::ExportFailed:
        return {"L'esportazione nel file %1 non è riuscita.", "La exportación al archivo %1 ha fallado.",
                "L'exportation vers le fichier %1 a échoué.", "Der Export in die Datei %1 ist fehlgeschlagen."};
    case OwnText::ExportInterrupted:
        return {"Esportazione interrotta.", "Exportación interrumpida.", "Exportation interrompue.",
                "Export abgebrochen."};
    case OwnText::OperationFailed:
        return {"Operazione non riuscita.", "La operación ha fallado.", "L'opération a échoué.",
                "Der Vorgang ist fehlgeschlagen."};
    // %1 takes the missing file's path, so ownTextWithPath suits it.
    case OwnText::FileMissing:
        return {"Il file %1 non esiste.", "El archivo %1 no existe.", "Le fichier %1 n'existe pas.",
                "Die Datei %1 existiert nicht."};
    // %1 is the file in the old format. Like the two texts after it, it states that the file was
    // not changed.
    case OwnText::FileOldFormat:
        return {"Il file %1 è un progetto nel vecchio formato Access e non può essere aperto da questo programma. "
                "Il file non è stato modificato.",
                "El archivo %1 es un proyecto en el antiguo formato Access y este programa no puede abrirlo. "
                "El archivo no se ha modificado.",
                "Le fichier %1 est un projet dans l'ancien format Access et ne peut pas être ouvert par ce "
                "programme. Le fichier n'a pas été modifié.",
                "Die Datei %1 ist ein Projekt im alten Access-Format und kann von diesem Programm nicht geöffnet "
                "werden. Die Datei wurde nicht verändert."};
    // %1 is the file; the text states that the file was not changed.
    case OwnText::FileNotAProject:
        return {"Il file %1 non è un progetto valido. Il file non è stato modificato.",
                "El archivo %1 no es un proyecto válido. El archivo no se ha modificado.",
                "Le fichier %1 n'est pas un projet valide. Le fichier n'a pas été modifié.",
                "Die Datei %1 ist kein gültiges Projekt. Die Datei wurde nicht verändert."};
    // %1 is the file; an interrupted copy is given as an example of an incomplete file.
    case OwnText::FileDamaged:
        return {"Il file %1 è danneggiato o incompleto (per esempio una copia interrotta) e non può essere aperto. "
                "Il file non è stato modificato.",
                "El archivo %1 está dañado o incompleto (por ejemplo, una copia interrumpida) y no se puede abrir. "
                "El archivo no se ha modificado.",
                "Le fichier %1 est endommagé ou incomplet (par exemple une copie interrompue) et ne peut pas être "
                "ouvert. Le fichier n'a pas été modifié.",
                "Die Datei %1 ist beschädigt oder unvollständig (zum Beispiel eine abgebrochene Kopie) und kann "
                "nicht geöffnet werden. Die Datei wurde nicht verändert."};
    // %1 is the project. The text says some indexes disagree with the table rows and makes no
    // repair offer itself.
    case OwnText::DamagedIndexes:
        return {"Il progetto %1 è danneggiato: alcuni suoi indici non corrispondono alle righe delle tabelle.",
                "El proyecto %1 está dañado: algunos de sus índices no corresponden a las filas de las tablas.",
                "Le projet %1 est endommagé : certains de ses index ne correspondent pas aux lignes des tables.",
                "Das Projekt %1 ist beschädigt: einige seiner Indizes entsprechen nicht den Zeilen der Tabellen."};
    // %1 appears five times, twice followed by -wal, and arg() replaces every %1 with the same
    // value. So ownTextWithPath with a/b.db writes both the file a/b.db and its log a/b.db-wal, in
    // native separators.
    case OwnText::FileWithForeignLog:
        return {"Il file %1 non è stato aperto: accanto ad esso si trova un registro delle modifiche (%1-wal) che "
                "non è di questo file. Aperto con quel registro, il file verrebbe danneggiato. Il file non è stato "
                "modificato. Per aprirlo, spostare %1-wal in un'altra cartella.",
                "El archivo %1 no se ha abierto: junto a él se encuentra un registro de cambios (%1-wal) que no es "
                "de este archivo. Abierto con ese registro, el archivo resultaría dañado. El archivo no se ha "
                "modificado. Para abrirlo, mueva %1-wal a otra carpeta.",
                "Le fichier %1 n'a pas été ouvert : à côté de lui se trouve un journal des modifications (%1-wal) "
                "qui n'est pas celui de ce fichier. Ouvert avec ce journal, le fichier serait endommagé. Le fichier "
                "n'a pas été modifié. Pour l'ouvrir, déplacez %1-wal dans un autre dossier.",
                "Die Datei %1 wurde nicht geöffnet: Neben ihr liegt ein Änderungsprotokoll (%1-wal), das nicht zu "
                "dieser Datei gehört. Mit diesem Protokoll geöffnet, würde die Datei beschädigt. Die Datei wurde "
                "nicht verändert. Um sie zu öffnen, %1-wal in einen anderen Ordner verschieben."};
    // %1 is the project, opened for viewing only: nothing is written to the file.
    case OwnText::DamagedProjectViewingOnly:
        return {"Il progetto %1 è danneggiato ed è aperto in sola visione: nessuna modifica viene scritta nel file.",
                "El proyecto %1 está dañado y está abierto solo para consulta: ningún cambio se escribe en el "
                "archivo.",
                "Le projet %1 est endommagé et n'est ouvert qu'en consultation : aucune modification n'est écrite "
                "dans le fichier.",
                "Das Projekt %1 ist beschädigt und nur zum Ansehen geöffnet: keine Änderung wird in die Datei "
                "geschrieben."};
    // No placeholder: tells that a search by name can miss a point, and that the project stays
    // view-only from then on.
    case OwnText::DamagedProjectFound:
        return {"Una ricerca per nome può non trovare un punto che c'è. Da ora il progetto resta aperto in sola "
                "visione: nessuna modifica viene scritta nel file.",
                "Una búsqueda por nombre puede no encontrar un punto que existe. Desde ahora el proyecto queda "
                "abierto solo para consulta: ningún cambio se escribe en el archivo.",
                "Une recherche par nom peut ne pas trouver un point qui existe. Désormais le projet reste ouvert "
                "en consultation seulement : aucune modification n'est écrite dans le fichier.",
                "Eine Suche nach Namen kann einen vorhandenen Punkt verfehlen. Ab jetzt bleibt das Projekt nur "
                "zum Ansehen geöffnet: keine Änderung wird in die Datei geschrieben."};
    // A question whose %1 is the name of the copy saved beside the file before the repair.
    case OwnText::DamagedProjectRepairQuestion:
        return {"Ricostruire ora gli indici dalle righe delle tabelle? Prima della riparazione una copia del file "
                "così com'è viene salvata accanto ad esso, come %1.",
                "¿Reconstruir ahora los índices a partir de las filas de las tablas? Antes de la reparación se "
                "guarda junto al archivo una copia de él tal como está, como %1.",
                "Reconstruire maintenant les index à partir des lignes des tables ? Avant la réparation, une copie "
                "du fichier tel qu'il est est enregistrée à côté de lui, sous le nom %1.",
                "Die Indizes jetzt aus den Zeilen der Tabellen neu aufbauen? Vor der Reparatur wird eine Kopie der "
                "Datei, so wie sie ist, neben ihr gespeichert, als %1."};
    // Two placeholders: %1 is the project and %2 the copy from before the repair. ownTextWithPath
    // fills only %1, so %2 needs a further arg().
    case OwnText::DamagedProjectRepaired:
        return {"Gli indici del progetto %1 sono stati ricostruiti e il file ha superato il controllo: il progetto "
                "può di nuovo essere modificato. La copia del file com'era prima della riparazione è %2.",
                "Los índices del proyecto %1 se han reconstruido y el archivo ha superado la comprobación: el "
                "proyecto puede modificarse de nuevo. La copia del archivo tal como estaba antes de la reparación "
                "es %2.",
                "Les index du projet %1 ont été reconstruits et le fichier a passé le contrôle : le projet peut de "
                "nouveau être modifié. La copie du fichier tel qu'il était avant la réparation est %2.",
                "Die Indizes des Projekts %1 wurden neu aufgebaut und die Datei hat die Prüfung bestanden: das "
                "Projekt kann wieder geändert werden. Die Kopie der Datei vor der Reparatur ist %2."};
    // The same two placeholders as the text above, for a repair that did not succeed; the project
    // stays view-only.
    case OwnText::DamagedProjectNotRepaired:
        return {"Il progetto %1 non è stato riparato e resta aperto in sola visione. La copia del file com'era "
                "prima del tentativo è %2.",
                "El proyecto %1 no se ha reparado y queda abierto solo para consulta. La copia del archivo tal como "
                "estaba antes del intento es %2.",
                "Le projet %1 n'a pas été réparé et reste ouvert en consultation seulement. La copie du fichier tel "
                "qu'il était avant la tentative est %2.",
                "Das Projekt %1 wurde nicht repariert und bleibt nur zum Ansehen geöffnet. Die Kopie der Datei vor "
                "dem Versuch ist %2."};
    // %1 is the name the copy could not be saved under. Without that copy the project is not
    // repaired and stays view-only.
    case OwnText::DamagedProjectCopyNotKept:
        return {"La copia del file non ha potuto essere salvata come %1: il progetto non è stato riparato e resta "
                "aperto in sola visione.",
                "La copia del archivo no ha podido guardarse como %1: el proyecto no se ha reparado y queda abierto "
                "solo para consulta.",
                "La copie du fichier n'a pas pu être enregistrée sous le nom %1 : le projet n'a pas été réparé et "
                "reste ouvert en consultation seulement.",
                "Die Kopie der Datei konnte nicht als %1 gespeichert werden: das Projekt wurde nicht repariert und "
                "bleibt nur zum Ansehen geöffnet."};
    // A bare phrase, with no placeholder or full stop, in lower case in three of the four
    // languages.
    case OwnText::CopyBeforeRepair:
        return {"copia prima della riparazione", "copia antes de la reparación", "copie avant réparation",
                "Kopie vor der Reparatur"};
    // %1, used twice, is the log file's name. The text says nothing was written and offers moving
    // the log or choosing another name.
    case OwnText::NewProjectBesideForeignLog:
        return {"Il progetto non è stato creato: nella cartella dei progetti si trova già un registro delle "
                "modifiche (%1) che non è di un progetto con questo nome. Il nuovo progetto verrebbe aperto "
                "con quel registro e danneggiato. Nulla è stato scritto. Per crearlo, spostare %1 in un'altra "
                "cartella o scegliere un altro nome.",
                "El proyecto no se ha creado: en la carpeta de los proyectos ya se encuentra un registro de cambios "
                "(%1) que no es de un proyecto con este nombre. El nuevo proyecto se abriría con ese registro y "
                "resultaría dañado. No se ha escrito nada. Para crearlo, mueva %1 a otra carpeta o elija otro "
                "nombre.",
                "Le projet n'a pas été créé : le dossier des projets contient déjà un journal des modifications "
                "(%1) qui n'est pas celui d'un projet de ce nom. Le nouveau projet serait ouvert avec ce "
                "journal et endommagé. Rien n'a été écrit. Pour le créer, déplacez %1 dans un autre dossier ou "
                "choisissez un autre nom.",
                "Das Projekt wurde nicht angelegt: Im Projektordner liegt bereits ein Änderungsprotokoll (%1), "
                "das nicht zu einem Projekt dieses Namens gehört. Das neue Projekt würde mit diesem Protokoll "
                "geöffnet und beschädigt. Nichts wurde geschrieben. Um es anzulegen, %1 in einen anderen "
                "Ordner verschieben oder einen anderen Namen wählen."};
    // %1 is the file and %2 the missing table's name; %2 is left for a second arg() after
    // ownTextWithPath.
    case OwnText::FileLacksTable:
        return {"Il file %1 non è un progetto: manca la tabella %2.",
                "El archivo %1 no es un proyecto: falta la tabla %2.",
                "Le fichier %1 n'est pas un projet : la table %2 manque.",
                "Die Datei %1 ist kein Projekt: die Tabelle %2 fehlt."};
    // Three placeholders: the file, the column and its table. All four languages keep %1, %2 and
    // %3 in that order, so one arg() sequence serves every language.
    case OwnText::FileLacksColumn:
        return {"Il file %1 non è un progetto: manca la colonna %2 nella tabella %3.",
                "El archivo %1 no es un proyecto: falta la columna %2 en la tabla %3.",
                "Le fichier %1 n'est pas un projet : la colonne %2 manque dans la table %3.",
                "Die Datei %1 ist kein Projekt: die Spalte %2 fehlt in der Tabelle %3."};
    // Status sentences with no placeholder.
    case OwnText::NoProjectOpen:
        return {"Nessun progetto aperto.", "No hay ningún proyecto abierto.", "Aucun projet n'est ouvert.",
                "Kein Projekt geöffnet."};
    case OwnText::ProjectConnectionLost:
        return {"Connessione al progetto non disponibile.", "La conexión con el proyecto no está disponible.",
                "La connexion au projet n'est pas disponible.", "Die Verbindung zum Projekt ist nicht verfügbar."};
    case OwnText::ChangeCancelled:
        return {"La modifica è stata annullata.", "El cambio se ha anulado.", "La modification a été annulée.",
                "Die Änderung wurde verworfen."};
    // %1 takes the number of rows the point table was expected to hold.
    case OwnText::PointTableShort:
        return {"La tabella dei punti non contiene %1 righe.", "La tabla de puntos no contiene %1 filas.",
                "La table des points ne contient pas %1 lignes.", "Die Punktetabelle enthält keine %1 Zeilen."};
    // %1 is the module, %2 the rows it has and %3 the rows expected; for example, module 7 with 12
    // rows where 16 are expected reads "ha 12 righe nel progetto, non 16" in Italian.
    case OwnText::ModuleRowsMismatch:
        return {"Il modulo %1 ha %2 righe nel progetto, non %3.", "El módulo %1 tiene %2 filas en el proyecto, no %3.",
                "Le module %1 a %2 lignes dans le projet, pas %3.", "Das Modul %1 hat %2 Zeilen im Projekt, nicht %3."};
    // No placeholder: a link lacking its command point or its user point is not stored.
    case OwnText::LinkRowWithoutPoints:
        return {"Il collegamento non è stato memorizzato: gli manca il punto di comando o il punto utilizzatore.",
                "El enlace no se ha guardado: le falta el punto de mando o el punto usuario.",
                "La liaison n'a pas été enregistrée : il lui manque le point de commande ou le point utilisateur.",
                "Die Verknüpfung wurde nicht gespeichert: ihr fehlt der Befehlspunkt oder der Verbraucherpunkt."};
    // %1 is the project and %2 the reason, on its own line after the \n.
    case OwnText::ProjectNotCreated:
        return {"Impossibile creare il progetto %1\n%2", "No se puede crear el proyecto %1\n%2",
                "Impossible de créer le projet %1\n%2", "Das Projekt %1 kann nicht angelegt werden\n%2"};
    // %1 is the template file; the text says it cannot be opened as a project and was not changed.
    case OwnText::TemplateNotAProject:
        return {"Il file %1 è il modello dei nuovi progetti e non può essere aperto come progetto. "
                "Il file non è stato modificato.",
                "El archivo %1 es el modelo de los proyectos nuevos y no se puede abrir como proyecto. "
                "El archivo no se ha modificado.",
                "Le fichier %1 est le modèle des nouveaux projets et ne peut pas être ouvert comme projet. "
                "Le fichier n'a pas été modifié.",
                "Die Datei %1 ist die Vorlage neuer Projekte und kann nicht als Projekt geöffnet werden. "
                "Die Datei wurde nicht verändert."};
    // %1 is the folder and %2 the reason, after a colon.
    case OwnText::ExportFileNotCreated:
        return {"Impossibile creare un file in %1: %2", "No se puede crear un archivo en %1: %2",
                "Impossible de créer un fichier dans %1 : %2", "In %1 kann keine Datei angelegt werden: %2"};
    // %1 is the file being exported and %2, used twice, the log left beside it. ownTextWithPath
    // fills only %1.
    case OwnText::ExportBesideForeignLog:
        return {"Il file %1 non è stato scritto: accanto ad esso si trova un registro delle modifiche (%2) "
                "lasciato da un altro programma. Il nuovo file verrebbe letto con quel registro e danneggiato. "
                "Nulla è stato scritto. Per esportare, chiudere quel programma o spostare %2 in un'altra "
                "cartella.",
                "El archivo %1 no se ha escrito: junto a él se encuentra un registro de cambios (%2) dejado por "
                "otro programa. El nuevo archivo se leería con ese registro y resultaría dañado. No se ha "
                "escrito nada. Para exportar, cierre ese programa o mueva %2 a otra carpeta.",
                "Le fichier %1 n'a pas été écrit : à côté de lui se trouve un journal des modifications (%2) "
                "laissé par un autre programme. Le nouveau fichier serait lu avec ce journal et endommagé. "
                "Rien n'a été écrit. Pour exporter, fermez ce programme ou déplacez %2 dans un autre dossier.",
                "Die Datei %1 wurde nicht geschrieben: Neben ihr liegt ein Änderungsprotokoll (%2), das ein "
                "anderes Programm hinterlassen hat. Die neue Datei würde mit diesem Protokoll gelesen und "
                "beschädigt. Nichts wurde geschrieben. Um zu exportieren, jenes Programm schließen oder %2 in "
                "einen anderen Ordner verschieben."};
    // %1 is the file and %2 the reason.
    case OwnText::ExportFileNotReplaced:
        return {"Impossibile scrivere il file %1: %2", "No se puede escribir el archivo %1: %2",
                "Impossible d'écrire le fichier %1 : %2", "Die Datei %1 kann nicht geschrieben werden: %2"};
    // %1 is the folder that could not be made.
    case OwnText::ExportFolderNotCreated:
        return {"Impossibile creare la cartella %1.", "No se puede crear la carpeta %1.",
                "Impossible de créer le dossier %1.", "Der Ordner %1 kann nicht angelegt werden."};
    // Names a table by its name in the file, which stays untranslated in every language.
    case OwnText::ProjectWithoutModuleTable:
        return {"Il progetto non ha la tabella nick.", "El proyecto no tiene la tabla nick.",
                "Le projet n'a pas la table nick.", "Das Projekt hat keine Tabelle nick."};
    // %3 is the refused value, in quotes. %1 takes one of the noun phrases below, SampleName to
    // SampleLink, and %2 a place such as SampleModuleRow. German puts %2 before its relative
    // clause, yet the placeholders stay the same.
    case OwnText::SampleInvalidValue:
        return {"Il progetto campione contiene %1 non valido %2: \"%3\".",
                "El proyecto de muestra contiene %1 no válido %2: \"%3\".",
                "Le projet modèle contient %1 non valide %2 : \"%3\".",
                "Das Musterprojekt enthält %1 %2, der nicht gültig ist: \"%3\"."};
    // Noun phrases with their own article, the German ones in the accusative, which fit after the
    // verb of SampleInvalidValue.
    case OwnText::SampleName:
        return {"un nome", "un nombre", "un nom", "einen Namen"};
    case OwnText::SampleDisplayText:
        return {"un testo di display", "un texto de display", "un texte d'afficheur", "einen Displaytext"};
    case OwnText::SampleModuleCode:
        return {"un codice di modulo", "un código de módulo", "un code de module", "einen Modulcode"};
    case OwnText::SampleLink:
        return {"un collegamento", "un enlace", "un lien", "einen Link"};
    // Place phrases with placeholders of their own: module and row, or link number. Filled on
    // their own, they fit %2 of SampleInvalidValue or %1 of SampleValueTooLong.
    case OwnText::SampleModuleRow:
        return {"nel modulo %1, riga %2", "en el módulo %1, fila %2", "dans le module %1, ligne %2",
                "im Modul %1, Zeile %2"};
    case OwnText::SampleLinkRow:
        return {"nel collegamento %1", "en el enlace %1", "dans le lien %1", "im Link %1"};
    // %1 is a place such as SampleModuleRow, %2 the column and %3 the length in characters.
    case OwnText::SampleValueTooLong:
        return {"Il progetto campione contiene un valore troppo lungo %1: colonna %2, %3 caratteri.",
                "El proyecto de muestra contiene un valor demasiado largo %1: columna %2, %3 caracteres.",
                "Le projet modèle contient une valeur trop longue %1 : colonne %2, %3 caractères.",
                "Das Musterprojekt enthält einen zu langen Wert %1: Spalte %2, %3 Zeichen."};
    // %1 is the number of links and %2 the maximum allowed.
    case OwnText::SampleTooManyLinks:
        return {"Il progetto campione contiene troppi collegamenti: %1, al massimo %2.",
                "El proyecto de muestra contiene demasiados enlaces: %1, como máximo %2.",
                "Le projet modèle contient trop de liens : %1, au maximum %2.",
                "Das Musterprojekt enthält zu viele Links: %1, höchstens %2."};
    // %1 is the sample project's file.
    case OwnText::SampleNotRead:
        return {"Il progetto campione %1 non può essere letto.", "No se puede leer el proyecto de muestra %1.",
                "Le projet modèle %1 ne peut pas être lu.", "Das Musterprojekt %1 kann nicht gelesen werden."};
    // No placeholder: explains why nothing is cloned from a sample with damaged indexes, and says
    // that opening it as a project offers a repair.
    case OwnText::SampleDamagedIndexes:
        return {"Un clone potrebbe perdere alcune sue righe: da questo progetto non viene clonato nulla. Se lo si "
                "apre come progetto, il programma offre di ripararlo. Il file non è stato modificato.",
                "Un clon podría perder algunas de sus filas: de este proyecto no se clona nada. Si se abre como "
                "proyecto, el programa ofrece repararlo. El archivo no se ha modificado.",
                "Un clone pourrait perdre certaines de ses lignes : rien n'est cloné de ce projet. S'il est ouvert "
                "comme projet, le programme propose de le réparer. Le fichier n'a pas été modifié.",
                "Ein Klon könnte einige seiner Zeilen verlieren: aus diesem Projekt wird nichts geklont. Wird es "
                "als Projekt geöffnet, bietet das Programm an, es zu reparieren. Die Datei wurde nicht verändert."};
    // Says the project was left unchanged by the failed clone.
    case OwnText::CloneFailed:
        return {"La clonazione non è riuscita e il progetto non è stato modificato.",
                "La clonación ha fallado y el proyecto no se ha modificado.",
                "Le clonage a échoué et le projet n'a pas été modifié.",
                "Das Klonen ist fehlgeschlagen, das Projekt wurde nicht verändert."};
    // No placeholder.
    case OwnText::NothingToClone:
        return {"Nessun modulo da clonare.", "Ningún módulo para clonar.", "Aucun module à cloner.",
                "Kein Modul zum Klonen."};
    // %1, in quotes, is the refused group name.
    case OwnText::CloneGroupNameInvalid:
        return {"Nome del gruppo clonato non valido: \"%1\".", "Nombre del grupo clonado no válido: \"%1\".",
                "Nom du groupe cloné non valide : \"%1\".", "Ungültiger Name der geklonten Gruppe: \"%1\"."};
    // No placeholder: refuses the clone when no free channel is left for a cloned link that needs
    // one.
    case OwnText::CloneNoFreeBridgeChannel:
        return {"Il web bridge non ha un canale libero per ogni collegamento clonato che ne usa uno: tutti i "
                "canali disponibili sono usati.",
                "El web bridge no tiene un canal libre para cada enlace clonado que usa uno: todos los canales "
                "disponibles están en uso.",
                "Le web bridge n'a pas de canal libre pour chaque lien cloné qui en utilise un : tous les canaux "
                "disponibles sont utilisés.",
                "Die Web-Bridge hat keinen freien Kanal für jeden geklonten Link, der einen benutzt: alle "
                "verfügbaren Kanäle sind belegt."};
    // %1 takes the list of modules that were not cloned, after a colon.
    case OwnText::SampleModulesGone:
        return {"Questi moduli non sono più nel progetto campione e non sono stati clonati: %1",
                "Estos módulos ya no están en el proyecto de muestra y no se han clonado: %1",
                "Ces modules ne sont plus dans le projet modèle et n'ont pas été clonés : %1",
                "Diese Module sind nicht mehr im Musterprojekt und wurden nicht geklont: %1"};
    // %1 is the chosen file; the \n puts the request for another file on its own line.
    case OwnText::PrintIntoProject:
        return {"Il file %1 è un progetto (o il suo registro): la stampa non può scriverci sopra.\n"
                "Scegliere un altro file.",
                "El archivo %1 es un proyecto (o su registro): la impresión no puede sobrescribirlo.\n"
                "Elija otro archivo.",
                "Le fichier %1 est un projet (ou son journal) : l'impression ne peut pas l'écraser.\n"
                "Choisissez un autre fichier.",
                "Die Datei %1 ist ein Projekt (oder dessen Protokoll): der Druck darf sie nicht überschreiben.\n"
                "Bitte eine andere Datei wählen."};
    // %1, on its own line, is the file the report went to.
    case OwnText::ReportSaved:
        return {"REPORT SALVATO NEL FILE:\n%1", "INFORME GUARDADO EN EL ARCHIVO:\n%1",
                "RAPPORT ENREGISTRÉ DANS LE FICHIER :\n%1", "BERICHT GESPEICHERT IN DER DATEI:\n%1"};
    // %1, after the colon, is why the report was not saved.
    case OwnText::ReportNotSaved:
        return {"IMPOSSIBILE SALVARE IL REPORT: %1", "NO SE PUEDE GUARDAR EL INFORME: %1",
                "IMPOSSIBLE D'ENREGISTRER LE RAPPORT : %1", "BERICHT KANN NICHT GESPEICHERT WERDEN: %1"};
    // Fits NumberField::ownRefusal: refusal() returns that text unchanged, with no arg(), so it
    // carries no placeholder. It gives the six-character 0-9, A-F form.
    case OwnText::CardCodeRefused:
        return {"NON AMMESSO: UNA CARD È UN CODICE DI 6 CARATTERI 0-9, A-F",
                "NO PERMITIDO: UNA TARJETA ES UN CÓDIGO DE 6 CARACTERES 0-9, A-F",
                "NON ADMIS : UNE CARTE EST UN CODE DE 6 CARACTÈRES 0-9, A-F",
                "NICHT ZULÄSSIG: EINE KARTE IST EIN CODE AUS 6 ZEICHEN 0-9, A-F"};
    // The same shape as the card refusal above, for a colour code.
    case OwnText::ColourCodeRefused:
        return {"NON AMMESSO: UN COLORE È UN CODICE DI 6 CARATTERI 0-9, A-F",
                "NO PERMITIDO: UN COLOR ES UN CÓDIGO DE 6 CARACTERES 0-9, A-F",
                "NON ADMIS : UNE COULEUR EST UN CODE DE 6 CARACTÈRES 0-9, A-F",
                "NICHT ZULÄSSIG: EINE FARBE IST EIN CODE AUS 6 ZEICHEN 0-9, A-F"};
    // No placeholder; names the two keys that open the list.
    case OwnText::ChooseFromTheList:
        return {"SCEGLIERE UNA VOCE DELLA LISTA: F4 O ALT+FRECCIA GIÙ LA APRE",
                "ELEGIR UNA ENTRADA DE LA LISTA: F4 O ALT+FLECHA ABAJO LA ABRE",
                "CHOISIR UNE ENTRÉE DE LA LISTE : F4 OU ALT+FLÈCHE BAS L'OUVRE",
                "EINEN EINTRAG DER LISTE WÄHLEN: F4 ODER ALT+PFEIL NACH UNTEN ÖFFNET SIE"};
    // %1 takes the number of cards the event already holds.
    case OwnText::CardListFull:
        return {"Questo evento ha già %1 card: non è possibile aggiungerne altre",
                "Este evento ya tiene %1 tarjetas: no se pueden añadir más",
                "Cet événement a déjà %1 cartes : il n'est pas possible d'en ajouter d'autres",
                "Dieses Ereignis hat bereits %1 Karten: weitere können nicht hinzugefügt werden"};
    // %1 is the card taken out because it was already listed; typing it again puts it back.
    case OwnText::CardRemoved:
        return {"CARD %1 TOLTA DALL'ELENCO (C'ERA GIÀ): SCRIVERLA ANCORA PER RIMETTERLA",
                "TARJETA %1 QUITADA DE LA LISTA (YA ESTABA): ESCRIBIRLA DE NUEVO PARA VOLVER A AÑADIRLA",
                "CARTE %1 RETIRÉE DE LA LISTE (ELLE Y ÉTAIT DÉJÀ) : LA SAISIR À NOUVEAU POUR LA REMETTRE",
                "KARTE %1 AUS DER LISTE ENTFERNT (SIE WAR SCHON DARIN): ERNEUT EINGEBEN, UM SIE WIEDER "
                "AUFZUNEHMEN"};
    // %1 is the place and %2 the incomplete code.
    case OwnText::IncompleteCardCodeIn:
        return {"Codice card incompleto in %1: %2", "Código de tarjeta incompleto en %1: %2",
                "Code de carte incomplet dans %1 : %2", "Unvollständiger Kartencode in %1: %2"};
    // %1 opens the text. Then come the six-character rule and one line each for the Yes and No
    // buttons, so it suits a YesNo box. With no safeAnswer named, DialogService::safeAnswerOf
    // gives No to Enter and Escape, which by this text saves the module without the code.
    case OwnText::IncompleteCardCodes:
        return {"%1\n\nUna card è un codice di 6 caratteri 0-9, A-F: un codice incompleto non entra "
                "nell'elenco delle card e non viene salvato.\n\n"
                "Sì: torna al codice per completarlo.\nNo: salva il modulo senza.",
                "%1\n\nUna tarjeta es un código de 6 caracteres 0-9, A-F: un código incompleto no entra "
                "en la lista de tarjetas y no se guarda.\n\n"
                "Sí: vuelve al código para completarlo.\nNo: guarda el módulo sin él.",
                "%1\n\nUne carte est un code de 6 caractères 0-9, A-F : un code incomplet n'entre pas "
                "dans la liste des cartes et n'est pas enregistré.\n\n"
                "Oui : revient au code pour le compléter.\nNon : enregistre le module sans lui.",
                "%1\n\nEine Karte ist ein Code aus 6 Zeichen 0-9, A-F: ein unvollständiger Code kommt "
                "nicht in die Kartenliste und wird nicht gespeichert.\n\n"
                "Ja: zurück zum Code, um ihn zu vervollständigen.\nNein: das Modul ohne ihn speichern."};
    // The refusal for digit boxes: it lists exactly what FILTRA_CIFRE lets through besides
    // Backspace.
    case OwnText::DigitsOnly:
        return {"CARATTERE NON AMMESSO: SCRIVERE SOLO CIFRE 0-9", "CARÁCTER NO PERMITIDO: ESCRIBA SOLO CIFRAS 0-9",
                "CARACTÈRE NON ADMIS : ÉCRIVEZ SEULEMENT DES CHIFFRES 0-9",
                "ZEICHEN NICHT ZULÄSSIG: NUR ZIFFERN 0-9 EINGEBEN"};
    // The refusal for hexadecimal boxes: it lists the set of FILTRA_ESADECIMALE, whose lower-case
    // a..f are raised rather than refused.
    case OwnText::HexadecimalDigitsOnly:
        return {"CARATTERE NON AMMESSO: SCRIVERE SOLO CIFRE 0-9 E LETTERE A-F",
                "CARÁCTER NO PERMITIDO: ESCRIBA SOLO CIFRAS 0-9 Y LETRAS A-F",
                "CARACTÈRE NON ADMIS : ÉCRIVEZ SEULEMENT DES CHIFFRES 0-9 ET DES LETTRES A-F",
                "ZEICHEN NICHT ZULÄSSIG: NUR ZIFFERN 0-9 UND BUCHSTABEN A-F EINGEBEN"};
    // Lists the set of FILTRA_CARATTERI_NOME, including the space and the degree sign.
    case OwnText::NameCharactersOnly:
        return {"CARATTERE NON AMMESSO: UN NOME ACCETTA LETTERE A-Z SENZA ACCENTI, CIFRE 0-9, SPAZIO E . , - _ / °",
                "CARÁCTER NO PERMITIDO: UN NOMBRE ADMITE LETRAS A-Z SIN ACENTOS, CIFRAS 0-9, ESPACIO Y . , - _ / °",
                "CARACTÈRE NON ADMIS : UN NOM ADMET LES LETTRES A-Z SANS ACCENTS, LES CHIFFRES 0-9, L'ESPACE ET "
                ". , - _ / °",
                "ZEICHEN NICHT ZULÄSSIG: EIN NAME ERLAUBT BUCHSTABEN A-Z OHNE AKZENTE UND UMLAUTE, ZIFFERN 0-9, "
                "LEERZEICHEN UND . , - _ / °"};
    // The same list without the degree sign, as moduleNameCharacters drops it.
    case OwnText::ModuleNameCharactersOnly:
        return {"CARATTERE NON AMMESSO: UN NOME DI MODULO ACCETTA LETTERE A-Z SENZA ACCENTI, CIFRE 0-9, SPAZIO E "
                ". , - _ /",
                "CARÁCTER NO PERMITIDO: UN NOMBRE DE MÓDULO ADMITE LETRAS A-Z SIN ACENTOS, CIFRAS 0-9, ESPACIO Y "
                ". , - _ /",
                "CARACTÈRE NON ADMIS : UN NOM DE MODULE ADMET LES LETTRES A-Z SANS ACCENTS, LES CHIFFRES 0-9, "
                "L'ESPACE ET . , - _ /",
                "ZEICHEN NICHT ZULÄSSIG: EIN MODULNAME ERLAUBT BUCHSTABEN A-Z OHNE AKZENTE UND UMLAUTE, ZIFFERN 0-9, "
                "LEERZEICHEN UND . , - _ /"};
    // For a box that only shows a value; the text after it adds that the value is set with the
    // control beside it.
    case OwnText::ShownValueOnly:
        return {"Questo campo mostra un valore: non si scrive.",
                "Este campo muestra un valor: no se escribe en él.",
                "Ce champ affiche une valeur : on n'y écrit pas.",
                "Dieses Feld zeigt einen Wert an: hier wird nicht geschrieben."};
    case OwnText::ShownValueSetBeside:
        return {"Questo campo mostra un valore: non si scrive. Il valore si cambia con il comando accanto.",
                "Este campo muestra un valor: no se escribe en él. El valor se cambia con el control de al lado.",
                "Ce champ affiche une valeur : on n'y écrit pas. La valeur se change avec la commande à côté.",
                "Dieses Feld zeigt einen Wert an: hier wird nicht geschrieben. Der Wert wird mit dem "
                "Bedienelement daneben geändert."};
    // Tells the keys of a yes/no field; the shown values SI and NO stay untranslated in every
    // language.
    case OwnText::YesNoKeys:
        return {"CAMPO SI / NO: LA BARRA SPAZIATRICE LO CAMBIA, S SCRIVE SI, N SCRIVE NO",
                "CAMPO SI / NO: LA BARRA ESPACIADORA LO CAMBIA, S ESCRIBE SI, N ESCRIBE NO",
                "CHAMP SI / NO : LA BARRE D'ESPACE LE CHANGE, S ÉCRIT SI, N ÉCRIT NO",
                "FELD SI / NO: DIE LEERTASTE WECHSELT ES, S SCHREIBT SI, N SCHREIBT NO"};
    // %1 is the message. The text ends with a colon so that a list of what is lost can follow, and
    // the limits of 3 and 5 characters are written into every language.
    case OwnText::ShortMessageKeepsLess:
        return {"%1: il testo è troppo corto. Un messaggio tiene il nome solo con almeno 3 caratteri di testo, "
                "e testo, modo e persistenza solo con almeno 5. Non tiene quindi:",
                "%1: el texto es demasiado corto. Un mensaje conserva el nombre solo con al menos 3 caracteres de "
                "texto, y texto, modo y persistencia solo con al menos 5. Por eso no conserva:",
                "%1 : le texte est trop court. Un message ne garde son nom qu'avec au moins 3 caractères de texte, "
                "et son texte, son mode et sa persistance qu'avec au moins 5. Il ne garde donc pas :",
                "%1: der Text ist zu kurz. Eine Meldung behält ihren Namen erst ab 3 Zeichen Text, und Text, "
                "Modus und Anzeigedauer erst ab 5. Deshalb behält sie nicht:"};
    // A question with no placeholder.
    case OwnText::SaveAllTheSame:
        return {"Salvare comunque?", "¿Guardar de todos modos?", "Enregistrer quand même ?", "Trotzdem speichern?"};
    // Two refusals for controls that take no typing: one used by pressing, one by mouse or arrow
    // keys.
    case OwnText::PressedNotTyped:
        return {"Qui non si scrive: questo comando si usa con un clic, con la barra spaziatrice o con Invio.",
                "Aquí no se escribe: este control se usa con un clic, con la barra espaciadora o con Intro.",
                "On n'écrit pas ici : cette commande s'utilise d'un clic, avec la barre d'espace ou avec Entrée.",
                "Hier wird nicht geschrieben: dieses Bedienelement wird mit einem Klick, der Leertaste oder der "
                "Eingabetaste bedient."};
    case OwnText::NotTypedHere:
        return {"Qui non si scrive: questo comando si usa con il mouse o con i tasti freccia.",
                "Aquí no se escribe: este control se usa con el ratón o con las teclas de flecha.",
                "On n'écrit pas ici : cette commande s'utilise avec la souris ou avec les touches fléchées.",
                "Hier wird nicht geschrieben: dieses Bedienelement wird mit der Maus oder den Pfeiltasten "
                "bedient."};
    // %1, in quotes, is the typed start; French uses « » and the others straight quotes.
    case OwnText::NoEntryBeginsWith:
        return {"Nessuna voce della lista comincia con \"%1\".", "Ninguna entrada de la lista empieza por \"%1\".",
                "Aucune entrée de la liste ne commence par « %1 ».", "Kein Eintrag der Liste beginnt mit \"%1\"."};
    // No placeholder; tells that a complete code is changed by selecting it and pressing Delete.
    case OwnText::CloneCodeComplete:
        return {"Il codice è completo: per cambiarlo, selezionalo e premi Canc.",
                "El código está completo: para cambiarlo, selecciónelo y pulse Supr.",
                "Le code est complet : pour le changer, sélectionnez-le et appuyez sur Suppr.",
                "Der Code ist vollständig: um ihn zu ändern, markieren Sie ihn und drücken Sie Entf."};
    // %1 takes the box's limit in characters.
    case OwnText::BoxFull:
        return {"Il campo è pieno: contiene al massimo %1 caratteri.", "El campo está lleno: admite como máximo %1 caracteres.",
                "Le champ est plein : il contient %1 caractères au plus.", "Das Feld ist voll: es fasst höchstens %1 Zeichen."};
    // No placeholder; the field name in capitals and the range 1 to 255 are the same in every
    // language.
    case OwnText::BridgeChannelMissing:
        return {"Scrivi in FORZA CANALE TWB il canale del Web Bridge che imposta il valore (da 1 a 255).",
                "Escriba en FORZA CANALE TWB el canal del Web Bridge que fija el valor (de 1 a 255).",
                "Écrivez dans FORZA CANALE TWB le canal du Web Bridge qui fixe la valeur (de 1 à 255).",
                "Schreiben Sie in FORZA CANALE TWB den Kanal des Web Bridge, der den Wert setzt (1 bis 255)."};
    }
    // Reached only for a value outside the enumeration: four empty texts, so ownText returns an
    // empty string rather than failing.
    return {"", "", "", ""};
}

} // namespace

// Gets the four texts and keeps the one for `language`. The literals are read as UTF-8, so
// accented letters come out right only when the compiler stores them as UTF-8.
QString ownText(OwnText text, Language language) {
    const Translations texts = translations(text);
    switch (language) {
    case Language::Italian:
        return QString::fromUtf8(texts.italian);
    case Language::Spanish:
        return QString::fromUtf8(texts.spanish);
    case Language::French:
        return QString::fromUtf8(texts.french);
    case Language::German:
        return QString::fromUtf8(texts.german);
    }
    // A language outside the enumeration falls back to Italian, the same default chosenLanguage
    // uses.
    return QString::fromUtf8(texts.italian);
}

QString ownTextWithPath(OwnText text, Language language, const QString& path) {
    return ownText(text, language).arg(QDir::toNativeSeparators(path));
}

} // namespace quendel
