#include "gui/app/InstantaUnica.h"

#include <QDir>
#include <QStandardPaths>
#include <QThread>

namespace dds {

namespace {

QString CaleBlocare(const QString& dosar) {
    const QString d = dosar.isEmpty() ? TInstantaUnica::DosarImplicit() : dosar;
    return QDir(d).filePath(QString::fromLatin1(kIdentificatorInstanta) + QStringLiteral(".lock"));
}

} // namespace

TInstantaUnica::TInstantaUnica(const QString& dosar) : FBlocare(CaleBlocare(dosar)) {
    // The lock lasts as long as the program runs: only a dead owner makes it stale, never its age.
    FBlocare.setStaleLockTime(0);
    FObtinuta = FBlocare.tryLock(0);
    if (!FObtinuta && !ProprietarCunoscut()) {
        // A lock file that names no process was left by a copy killed while taking it (or is
        // being written right now: give that copy a moment).
        QThread::msleep(200);
        if (!ProprietarCunoscut()) {
            FBlocare.removeStaleLockFile();
            FObtinuta = FBlocare.tryLock(0);
        }
    }
}

bool TInstantaUnica::ProprietarCunoscut() const {
    qint64 pid = 0;
    QString gazda;
    QString aplicatie;
    return FBlocare.getLockInfo(&pid, &gazda, &aplicatie) && pid > 0;
}

QString TInstantaUnica::DosarImplicit() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

} // namespace dds
