#include "store/project_file_layer.h"

#include "store/file_identity.h"
#include "store/project_file.h"
#include "store/project_file_hold.h"

#include <QStringList>
#include <QUrl>

#include <sqlite3.h>

#include <new>

namespace quendel {
namespace {

constexpr char layerName[] = "quendel-project";

sqlite3_vfs* platformLayer() {
    static sqlite3_vfs* const platform = sqlite3_vfs_find(nullptr);
    return platform;
}

// A file opened through the layer: the platform's own file, which SQLite's memory for the file holds
// right after this, and what the layer needs to tell of its writes.
struct LayerFile {
    sqlite3_file base;
    sqlite3_file* platform;
    // Set for a main database file only: the file the writes go into, and its log.
    FileIdentity identity;
    QString logPath;
};
// SQLite's memory for a file is aligned for 8 bytes: the platform's file right after stays so.
static_assert(sizeof(LayerFile) % 8 == 0);

sqlite3_file* platformFile(sqlite3_file* file) {
    return reinterpret_cast<LayerFile*>(file)->platform;
}

const sqlite3_io_methods* platformMethods(sqlite3_file* file) {
    return platformFile(file)->pMethods;
}

int closeFile(sqlite3_file* file) {
    auto* layerFile = reinterpret_cast<LayerFile*>(file);
    const int code = platformMethods(file)->xClose(layerFile->platform);
    layerFile->~LayerFile();
    return code;
}

// A write into a main database file is told before and after it is made; the writes into a log, a
// journal or a temporary file change nothing another program could take for its own file's.
template <typename Write> int toldWrite(sqlite3_file* file, Write&& write) {
    const auto* layerFile = reinterpret_cast<LayerFile*>(file);
    if (!layerFile->identity.exists) {
        return write();
    }
    noteOwnWriteComing(layerFile->identity, layerFile->logPath);
    const int code = write();
    // Told whatever the outcome: a write that failed may have changed the file half way.
    noteOwnWriteMade(layerFile->identity);
    return code;
}

int writeFile(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    return toldWrite(file, [&] { return platformMethods(file)->xWrite(platformFile(file), data, amount, offset); });
}

int truncateFile(sqlite3_file* file, sqlite3_int64 size) {
    return toldWrite(file, [&] { return platformMethods(file)->xTruncate(platformFile(file), size); });
}

const sqlite3_io_methods& layerMethods() {
    static const sqlite3_io_methods methods = [] {
        sqlite3_io_methods forwarding{};
        forwarding.iVersion = 3;
        forwarding.xClose = closeFile;
        forwarding.xRead = [](sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
            return platformMethods(file)->xRead(platformFile(file), data, amount, offset);
        };
        forwarding.xWrite = writeFile;
        forwarding.xTruncate = truncateFile;
        forwarding.xSync = [](sqlite3_file* file, int flags) {
            return platformMethods(file)->xSync(platformFile(file), flags);
        };
        forwarding.xFileSize = [](sqlite3_file* file, sqlite3_int64* size) {
            return platformMethods(file)->xFileSize(platformFile(file), size);
        };
        forwarding.xLock = [](sqlite3_file* file, int lock) {
            return platformMethods(file)->xLock(platformFile(file), lock);
        };
        forwarding.xUnlock = [](sqlite3_file* file, int lock) {
            return platformMethods(file)->xUnlock(platformFile(file), lock);
        };
        forwarding.xCheckReservedLock = [](sqlite3_file* file, int* reserved) {
            return platformMethods(file)->xCheckReservedLock(platformFile(file), reserved);
        };
        forwarding.xFileControl = [](sqlite3_file* file, int operation, void* argument) {
            return platformMethods(file)->xFileControl(platformFile(file), operation, argument);
        };
        forwarding.xSectorSize = [](sqlite3_file* file) {
            return platformMethods(file)->xSectorSize(platformFile(file));
        };
        forwarding.xDeviceCharacteristics = [](sqlite3_file* file) {
            return platformMethods(file)->xDeviceCharacteristics(platformFile(file));
        };
        // The shared memory of the log's index and the memory mapping, where the platform's file has them.
        forwarding.xShmMap = [](sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
            const sqlite3_io_methods* platform = platformMethods(file);
            return platform->iVersion >= 2 ? platform->xShmMap(platformFile(file), region, size, extend, memory)
                                           : SQLITE_IOERR_SHMMAP;
        };
        forwarding.xShmLock = [](sqlite3_file* file, int offset, int count, int flags) {
            const sqlite3_io_methods* platform = platformMethods(file);
            return platform->iVersion >= 2 ? platform->xShmLock(platformFile(file), offset, count, flags)
                                           : SQLITE_IOERR_SHMLOCK;
        };
        forwarding.xShmBarrier = [](sqlite3_file* file) {
            const sqlite3_io_methods* platform = platformMethods(file);
            if (platform->iVersion >= 2) {
                platform->xShmBarrier(platformFile(file));
            }
        };
        forwarding.xShmUnmap = [](sqlite3_file* file, int deleting) {
            const sqlite3_io_methods* platform = platformMethods(file);
            return platform->iVersion >= 2 ? platform->xShmUnmap(platformFile(file), deleting) : SQLITE_OK;
        };
        forwarding.xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
            const sqlite3_io_methods* platform = platformMethods(file);
            if (platform->iVersion >= 3) {
                return platform->xFetch(platformFile(file), offset, amount, pages);
            }
            *pages = nullptr;
            return SQLITE_OK;
        };
        forwarding.xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset, void* pages) {
            const sqlite3_io_methods* platform = platformMethods(file);
            return platform->iVersion >= 3 ? platform->xUnfetch(platformFile(file), offset, pages) : SQLITE_OK;
        };
        return forwarding;
    }();
    return methods;
}

int openFile(sqlite3_vfs* /*layer*/, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* layerFile = new (file) LayerFile{};
    layerFile->platform = reinterpret_cast<sqlite3_file*>(layerFile + 1);
    sqlite3_vfs* platform = platformLayer();
    const int code = platform->xOpen(platform, name, layerFile->platform, flags, outFlags);
    // SQLite closes a file whose methods are set, even when its opening failed.
    layerFile->base.pMethods = layerFile->platform->pMethods != nullptr ? &layerMethods() : nullptr;
    if (layerFile->base.pMethods == nullptr) {
        layerFile->~LayerFile();
        return code;
    }
    if (code == SQLITE_OK && (flags & SQLITE_OPEN_MAIN_DB) != 0 && name != nullptr) {
        const QString path = QString::fromUtf8(name);
        layerFile->identity = FileIdentity::at(path);
        layerFile->logPath = path + logSuffix;
    }
    return code;
}

// Registered once, beside the platform's layer, which stays the one every other connection uses.
const char* registeredLayerName() {
    static const bool registered = [] {
        static sqlite3_vfs layer = [] {
            sqlite3_vfs copy = *platformLayer();
            copy.zName = layerName;
            copy.szOsFile = int(sizeof(LayerFile)) + platformLayer()->szOsFile;
            copy.xOpen = openFile;
            return copy;
        }();
        return sqlite3_vfs_register(&layer, 0) == SQLITE_OK;
    }();
    return registered ? layerName : nullptr;
}

} // namespace

QString projectFileAddress(const QString& path, bool asItStands) {
    QStringList options;
    if (const char* layer = registeredLayerName()) {
        options.append(QStringLiteral("vfs=") + QString::fromLatin1(layer));
    }
    if (asItStands) {
        options.append(QStringLiteral("immutable=1"));
    }
    QString address = QStringLiteral("file:") + QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
    if (!options.isEmpty()) {
        address += u'?' + options.join(u'&');
    }
    return address;
}

} // namespace quendel
