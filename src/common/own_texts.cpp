#include "common/own_texts.h"

#include <QDir>

namespace quendel {
namespace {

// One text in the order of allLanguages: Italian, Spanish, French, German.
struct Translations {
    const char* italian;
    const char* spanish;
    const char* french;
    const char* german;
};

Translations translations(OwnText text) {
    switch (text) {
    case OwnText::DevicePathPlaceholder:
        return {"Percorso di un dispositivo, es. /dev/pts/3", "Ruta de un dispositivo, p. ej. /dev/pts/3",
                "Chemin d'un périphérique, p. ex. /dev/pts/3", "Pfad eines Geräts, z. B. /dev/pts/3"};
    case OwnText::AddDevice:
        return {"Aggiungi", "Añadir", "Ajouter", "Hinzufügen"};
    case OwnText::RemoveDevice:
        return {"Rimuovi", "Quitar", "Retirer", "Entfernen"};
    case OwnText::RemoveDeviceTip:
        return {"Toglie dall'elenco il dispositivo aggiunto scritto nel riquadro o, se il riquadro è vuoto, "
                "quello scelto",
                "Quita de la lista el dispositivo añadido escrito en el recuadro o, si el recuadro está vacío, "
                "el elegido",
                "Retire de la liste le périphérique ajouté écrit dans la case ou, si la case est vide, celui "
                "choisi",
                "Entfernt das hinzugefügte Gerät aus dem Feld oder, wenn das Feld leer ist, das gewählte aus "
                "der Liste"};
    case OwnText::RefreshListTip:
        return {"Premere per aggiornare l'elenco", "Pulse para actualizar la lista",
                "Appuyez pour mettre à jour la liste", "Drücken, um die Liste zu aktualisieren"};
    case OwnText::DeviceNotAdded:
        return {"DISPOSITIVO NON AGGIUNTO: percorso inesistente o gia' in elenco",
                "DISPOSITIVO NO AÑADIDO: ruta inexistente o ya en la lista",
                "PÉRIPHÉRIQUE NON AJOUTÉ : chemin inexistant ou déjà dans la liste",
                "GERÄT NICHT HINZUGEFÜGT: Pfad nicht vorhanden oder schon in der Liste"};
    case OwnText::PortLost:
        return {"PROGRAMMATORE SCOLLEGATO\nLa porta %1 non e' piu' disponibile: il programma e' OFF_LINE.",
                "PROGRAMADOR DESCONECTADO\nEl puerto %1 ya no está disponible: el programa está OFF_LINE.",
                "PROGRAMMATEUR DÉBRANCHÉ\nLe port %1 n'est plus disponible : le programme est OFF_LINE.",
                "PROGRAMMIERGERÄT GETRENNT\nDer Anschluss %1 ist nicht mehr verfügbar: das Programm ist "
                "OFF_LINE."};
    case OwnText::TestAddressTip:
        return {"Indirizzo del modulo da provare (4 cifre esadecimali)",
                "Dirección del módulo a probar (4 cifras hexadecimales)",
                "Adresse du module à tester (4 chiffres hexadécimaux)",
                "Adresse des zu prüfenden Moduls (4 Hexadezimalziffern)"};
    case OwnText::ReadRegister:
        return {"LEGGI", "LEER", "LIRE", "LESEN"};
    case OwnText::ReadRegisterTip:
        return {"Chiede al modulo il valore del registro 69", "Pide al módulo el valor del registro 69",
                "Demande au module la valeur du registre 69", "Fragt das Modul nach dem Wert des Registers 69"};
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
    case OwnText::TestAddressNeedsFourDigits:
        return {"L'indirizzo del modulo deve avere quattro cifre esadecimali, per esempio 0102.",
                "La dirección del módulo debe tener cuatro cifras hexadecimales, por ejemplo 0102.",
                "L'adresse du module doit avoir quatre chiffres hexadécimaux, par exemple 0102.",
                "Die Adresse des Moduls muss vier Hexadezimalziffern haben, zum Beispiel 0102."};
    case OwnText::ModuleCodePlaceholder:
        return {"codice", "código", "code", "Code"};
    case OwnText::WarningTitle:
        return {"ATTENZIONE", "ATENCIÓN", "ATTENTION", "ACHTUNG"};
    case OwnText::ValueOutOfRange:
        return {"VALORE NON AMMESSO: SCRIVERE UN NUMERO DA 0 A %1", "VALOR NO PERMITIDO: ESCRIBA UN NÚMERO DE 0 A %1",
                "VALEUR NON ADMISE : ÉCRIVEZ UN NOMBRE DE 0 À %1", "WERT NICHT ZULÄSSIG: EINE ZAHL VON 0 BIS %1 EINGEBEN"};
    case OwnText::ProgramFolderNotWritable:
        return {"La cartella del programma %1 non può essere scritta: il programma non può essere avviato. "
                "Controllare i permessi della cartella.",
                "No se puede escribir en la carpeta del programa %1: el programa no puede iniciarse. "
                "Compruebe los permisos de la carpeta.",
                "Le dossier du programme %1 n'est pas accessible en écriture : le programme ne peut pas démarrer. "
                "Vérifiez les droits du dossier.",
                "In den Programmordner %1 kann nicht geschrieben werden: Das Programm kann nicht starten. "
                "Bitte die Rechte des Ordners prüfen."};
    case OwnText::ProjectOpenElsewhere:
        return {"Il progetto %1 è già aperto in un'altra copia del programma. Viene aperto in sola lettura: "
                "si può consultare, ma nessuna modifica può essere salvata.",
                "El proyecto %1 ya está abierto en otra copia del programa. Se abre en solo lectura: "
                "se puede consultar, pero no se puede guardar ningún cambio.",
                "Le projet %1 est déjà ouvert dans une autre copie du programme. Il est ouvert en lecture seule : "
                "il peut être consulté, mais aucune modification ne peut être enregistrée.",
                "Das Projekt %1 ist bereits in einer anderen Kopie des Programms geöffnet. Es wird schreibgeschützt "
                "geöffnet: Es kann angesehen, aber keine Änderung gespeichert werden."};
    case OwnText::ProjectFileGone:
        return {"Il file del progetto %1 non esiste più: è stato cancellato o spostato. La modifica non è stata "
                "salvata. Chiudere il progetto e riaprirlo dalla sua nuova posizione.",
                "El archivo del proyecto %1 ya no existe: se ha borrado o movido. El cambio no se ha guardado. "
                "Cierre el proyecto y vuelva a abrirlo desde su nueva ubicación.",
                "Le fichier du projet %1 n'existe plus : il a été supprimé ou déplacé. La modification n'a pas été "
                "enregistrée. Fermez le projet et rouvrez-le depuis son nouvel emplacement.",
                "Die Projektdatei %1 existiert nicht mehr: Sie wurde gelöscht oder verschoben. Die Änderung wurde "
                "nicht gespeichert. Bitte das Projekt schließen und am neuen Ort wieder öffnen."};
    case OwnText::ReadOnlyProject:
        return {"Il progetto %1 è in sola lettura: il file o la sua cartella non possono essere scritti. "
                "Il progetto si può consultare, ma nessuna modifica può essere salvata.",
                "El proyecto %1 es de solo lectura: el archivo o su carpeta no se pueden escribir. "
                "El proyecto se puede consultar, pero no se puede guardar ningún cambio.",
                "Le projet %1 est en lecture seule : le fichier ou son dossier ne peut pas être écrit. "
                "Le projet peut être consulté, mais aucune modification ne peut être enregistrée.",
                "Das Projekt %1 ist schreibgeschützt: die Datei oder ihr Ordner kann nicht beschrieben werden. "
                "Das Projekt kann angesehen, aber keine Änderung gespeichert werden."};
    case OwnText::ProjectChangesNotSaved:
        return {"Le modifiche al progetto non sono state salvate", "Los cambios del proyecto no se han guardado",
                "Les modifications du projet n'ont pas été enregistrées",
                "Die Änderungen am Projekt wurden nicht gespeichert"};
    case OwnText::ProjectNotRead:
        return {"Il progetto non è stato letto", "No se ha podido leer el proyecto", "Le projet n'a pas pu être lu",
                "Das Projekt konnte nicht gelesen werden"};
    case OwnText::FailureReadOnly:
        return {"il file o la sua cartella sono in sola lettura.", "el archivo o su carpeta son de solo lectura.",
                "le fichier ou son dossier est en lecture seule.", "die Datei oder ihr Ordner ist schreibgeschützt."};
    case OwnText::FailureLocked:
        return {"il file è bloccato da un altro programma. Chiudere l'altro programma e riprovare.",
                "el archivo está bloqueado por otro programa. Cierre el otro programa e inténtelo de nuevo.",
                "le fichier est verrouillé par un autre programme. Fermez l'autre programme et réessayez.",
                "die Datei ist von einem anderen Programm gesperrt. Das andere Programm schließen und erneut "
                "versuchen."};
    case OwnText::FailureDiskFull:
        return {"il disco è pieno. Liberare spazio e riprovare.", "el disco está lleno. Libere espacio e inténtelo de nuevo.",
                "le disque est plein. Libérez de l'espace et réessayez.",
                "der Datenträger ist voll. Speicherplatz freigeben und erneut versuchen."};
    case OwnText::FailureRefused:
        return {"la modifica è stata rifiutata perché un valore non è ammesso.",
                "el cambio ha sido rechazado porque un valor no está permitido.",
                "la modification a été refusée car une valeur n'est pas admise.",
                "die Änderung wurde abgelehnt, weil ein Wert nicht zulässig ist."};
    case OwnText::FailureDamaged:
        return {"il file è danneggiato o non è un database.", "el archivo está dañado o no es una base de datos.",
                "le fichier est endommagé ou n'est pas une base de données.",
                "die Datei ist beschädigt oder keine Datenbank."};
    case OwnText::FailureUnreachable:
        return {"il file non è accessibile (errore del disco o permesso negato).",
                "no se puede acceder al archivo (error del disco o permiso denegado).",
                "le fichier est inaccessible (erreur du disque ou accès refusé).",
                "auf die Datei kann nicht zugegriffen werden (Datenträgerfehler oder Zugriff verweigert)."};
    case OwnText::FailureUnexpected:
        return {"errore imprevisto del database.", "error inesperado de la base de datos.",
                "erreur inattendue de la base de données.", "unerwarteter Datenbankfehler."};
    case OwnText::TechnicalDetails:
        return {"Dettagli tecnici: %1", "Detalles técnicos: %1", "Détails techniques : %1", "Technische Details: %1"};
    case OwnText::ExportFailed:
        return {"L'esportazione nel file %1 non è riuscita.", "La exportación al archivo %1 ha fallado.",
                "L'exportation vers le fichier %1 a échoué.", "Der Export in die Datei %1 ist fehlgeschlagen."};
    }
    return {"", "", "", ""};
}

} // namespace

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
    return QString::fromUtf8(texts.italian);
}

QString ownTextWithPath(OwnText text, Language language, const QString& path) {
    return ownText(text, language).arg(QDir::toNativeSeparators(path));
}

} // namespace quendel
