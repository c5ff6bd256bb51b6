/*
 * Maps each ArchiveError to the Italian sentence the windows show; the switch names every
 * enumerator, and the final return gives an empty text for any other value.
 */
#include "core/archives/archiveresult.h"

QString errorMessage(ArchiveError error) {
    switch (error) {
    case ArchiveError::None:
        return {};
    case ArchiveError::ArchiveFull:
        // 32767 is the largest value a signed 16-bit count can hold, the type the counts are
        // stored in.
        return QStringLiteral("L'archivio contiene già il numero massimo di 32767 nominativi: "
                              "l'inserimento non è stato eseguito.");
    case ArchiveError::NoSuchRecord:
        return QStringLiteral("Il nominativo richiesto non è presente nell'archivio.");
    case ArchiveError::ReadFailed:
        return QStringLiteral("Impossibile leggere l'archivio: il file è protetto o non "
                              "accessibile.");
    case ArchiveError::WriteFailed:
        return QStringLiteral("Impossibile scrivere l'archivio: spazio su disco esaurito o file "
                              "protetto. L'archivio non è stato modificato.");
    case ArchiveError::CountNotWritten:
        // Unlike WriteFailed, this message tells the user that the archive did change and only the
        // recorded count lags behind.
        return QStringLiteral("L'archivio è stato aggiornato, ma non è stato possibile "
                              "registrare il numero dei nominativi (spazio su disco esaurito o "
                              "file protetto). Il numero verrà corretto automaticamente.");
    case ArchiveError::CountsUnavailable:
        return QStringLiteral("Impossibile leggere o scrivere il file dei conteggi degli "
                              "archivi: i nominativi saranno contati dai file degli archivi, "
                              "ma le modifiche potrebbero non essere registrate.");
    // Busy tells the user to retry and that nothing changed, since an operation stops before any
    // write when the lock is not held.
    case ArchiveError::Busy:
        return QStringLiteral("Gli archivi sono in uso da parte di un'altra copia del programma: "
                              "riprovare tra qualche istante. L'archivio non è stato "
                              "modificato.");
    }
    return {};
}
