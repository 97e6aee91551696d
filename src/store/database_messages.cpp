#include "store/database_messages.h"

#include <QDir>

#include <array>

namespace quendel {
namespace {

// One sentence in the four languages of the interface, in the order of `Language`.
using Sentence = std::array<const char16_t*, 4>;

QString in(const Sentence& sentence, Language language) {
    return QString::fromUtf16(sentence.at(static_cast<std::size_t>(language)));
}

constexpr Sentence notSaved{u"Le modifiche al progetto non sono state salvate", u"Los cambios del proyecto no se han guardado",
                            u"Les modifications du projet n'ont pas été enregistrées",
                            u"Die Änderungen am Projekt wurden nicht gespeichert"};
constexpr Sentence notRead{u"Il progetto non è stato letto", u"No se ha podido leer el proyecto",
                           u"Le projet n'a pas pu être lu", u"Das Projekt konnte nicht gelesen werden"};

Sentence reasonOf(DatabaseFailure cause) {
    switch (cause) {
    case DatabaseFailure::ReadOnly:
        return {u"il file o la sua cartella sono in sola lettura.",
                u"el archivo o su carpeta son de solo lectura.",
                u"le fichier ou son dossier est en lecture seule.",
                u"die Datei oder ihr Ordner ist schreibgeschützt."};
    case DatabaseFailure::Locked:
        return {u"il file è bloccato da un altro programma. Chiudere l'altro programma e riprovare.",
                u"el archivo está bloqueado por otro programa. Cierre el otro programa e inténtelo de nuevo.",
                u"le fichier est verrouillé par un autre programme. Fermez l'autre programme et réessayez.",
                u"die Datei ist von einem anderen Programm gesperrt. Das andere Programm schließen und erneut "
                u"versuchen."};
    case DatabaseFailure::DiskFull:
        return {u"il disco è pieno. Liberare spazio e riprovare.",
                u"el disco está lleno. Libere espacio e inténtelo de nuevo.",
                u"le disque est plein. Libérez de l'espace et réessayez.",
                u"der Datenträger ist voll. Speicherplatz freigeben und erneut versuchen."};
    case DatabaseFailure::Refused:
        return {u"la modifica è stata rifiutata perché un valore non è ammesso.",
                u"el cambio ha sido rechazado porque un valor no está permitido.",
                u"la modification a été refusée car une valeur n'est pas admise.",
                u"die Änderung wurde abgelehnt, weil ein Wert nicht zulässig ist."};
    case DatabaseFailure::Damaged:
        return {u"il file è danneggiato o non è un database.",
                u"el archivo está dañado o no es una base de datos.",
                u"le fichier est endommagé ou n'est pas une base de données.",
                u"die Datei ist beschädigt oder keine Datenbank."};
    case DatabaseFailure::Unreachable:
        return {u"il file non è accessibile (errore del disco o permesso negato).",
                u"no se puede acceder al archivo (error del disco o permiso denegado).",
                u"le fichier est inaccessible (erreur du disque ou accès refusé).",
                u"auf die Datei kann nicht zugegriffen werden (Datenträgerfehler oder Zugriff verweigert)."};
    case DatabaseFailure::Other:
        break;
    }
    return {u"errore imprevisto del database.", u"error inesperado de la base de datos.",
            u"erreur inattendue de la base de données.", u"unerwarteter Datenbankfehler."};
}

constexpr Sentence details{u"Dettagli tecnici: %1", u"Detalles técnicos: %1", u"Détails techniques : %1",
                           u"Technische Details: %1"};

constexpr Sentence readOnlyProject{
    u"Il progetto %1 è in sola lettura: il file o la sua cartella non possono essere scritti. "
    u"Il progetto si può consultare, ma nessuna modifica può essere salvata.",
    u"El proyecto %1 es de solo lectura: el archivo o su carpeta no se pueden escribir. "
    u"El proyecto se puede consultar, pero no se puede guardar ningún cambio.",
    u"Le projet %1 est en lecture seule : le fichier ou son dossier ne peut pas être écrit. "
    u"Le projet peut être consulté, mais aucune modification ne peut être enregistrée.",
    u"Das Projekt %1 ist schreibgeschützt: die Datei oder ihr Ordner kann nicht beschrieben werden. "
    u"Das Projekt kann angesehen, aber keine Änderung gespeichert werden."};

constexpr Sentence exportFailed{u"L'esportazione nel file %1 non è riuscita.", u"La exportación al archivo %1 ha fallado.",
                                u"L'exportation vers le fichier %1 a échoué.",
                                u"Der Export in die Datei %1 ist fehlgeschlagen."};

} // namespace

QString databaseFailureReason(const DatabaseError& error, Language language) {
    if (!error.reportedByDatabase()) {
        return error.text();
    }
    return in(reasonOf(error.cause()), language) + u'\n' + in(details, language).arg(error.detail());
}

QString databaseFailureMessage(const DatabaseError& error, Language language) {
    if (!error.reportedByDatabase()) {
        return error.text();
    }
    return in(error.whileSaving() ? notSaved : notRead, language) + QStringLiteral(": ") +
           databaseFailureReason(error, language);
}

QString readOnlyProjectMessage(const QString& path, Language language) {
    return in(readOnlyProject, language).arg(QDir::toNativeSeparators(path));
}

QString exportFailedMessage(const QString& file, const QString& why, Language language) {
    return in(exportFailed, language).arg(QDir::toNativeSeparators(file)) + u'\n' + why;
}

} // namespace quendel
