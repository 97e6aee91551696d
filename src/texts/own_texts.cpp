/*
 * Holds, for each OwnText, its wording in the four languages and returns the one asked for.
 * translations gathers the four UTF-8 literals of one text into a Translations record, and ownText
 * picks the field matching the language and converts it with QString::fromUtf8. Texts containing
 * %1 leave that argument for the caller to fill.
 */
#include "texts/own_texts.h"

namespace quendel {
namespace {

// One text in the order of allLanguages: Italian, Spanish, French, German.
struct Translations {
    // Each field points to a string literal with static storage, so the record can be returned by
    // value without owning any memory.
    const char* italian;
    const char* spanish;
    const char* french;
    const char* german;
};

// Each case returns the four wordings in field order (italian, spanish, french, german); a value
// with no case reaches the empty record at the end.
Translations translations(OwnText text) {
    switch (text) {
    case OwnText::DevicePathPlaceholder:
        // The device path is only an example shown in the placeholder, and the same example
        // appears in all four wordings.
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
        // The newline splits a heading from the message; %1 is the device path, to be replaced by
        // the caller, for instance with QString::arg.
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
        // The example 0102 has exactly the four hexadecimal digits the message asks for.
        return {"L'indirizzo del modulo deve avere quattro cifre esadecimali, per esempio 0102.",
                "La dirección del módulo debe tener cuatro cifras hexadecimales, por ejemplo 0102.",
                "L'adresse du module doit avoir quatre chiffres hexadécimaux, par exemple 0102.",
                "Die Adresse des Moduls muss vier Hexadezimalziffern haben, zum Beispiel 0102."};
    case OwnText::ModuleCodePlaceholder:
        return {"codice", "código", "code", "Code"};
    }
    // Reached only for a value outside the enum's cases: every language then gets an empty string.
    return {"", "", "", ""};
}

} // namespace

// Looks up all four wordings, then keeps the one for language; fromUtf8 is needed because the
// literals hold accented characters such as those in Añadir and Hinzufügen.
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
    // A language outside the four cases falls back to the Italian wording.
    return QString::fromUtf8(texts.italian);
}

} // namespace quendel
