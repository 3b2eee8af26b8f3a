#pragma once
// Keeps one running copy of the program per user and settings folder. A
// second copy would overwrite the first one's settings at its exit, so it
// asks the running copy to bring its window forward and ends instead.
//
// The claim is a lock file beside a local socket in the user's runtime
// folder, both named after the settings folder (its real path, so that a
// symlinked configuration folder counts as the folder it points to), so two
// users, or two settings folders of one user, are independent. A lock left
// by a killed copy is stale (its process is gone) and is taken over.
//
// The runtime folder must be the user's alone: a folder another user can
// write to would let that user plant a lock (and so keep the program from
// starting) or remove one (and so let two copies overwrite each other's
// settings). Qt's runtime folder is used when it is a real folder of this
// user's that nobody else can enter; else a folder of our own in the
// temporary folder, made private. When neither is safe the program runs as
// the only copy, unguarded, and says so on standard error.

#include <QLockFile>
#include <QObject>

#include <memory>

class QLocalServer;

namespace platform {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString &settingsFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Claims the folder; true when this is the one running copy. Otherwise
    // the running copy has been asked to come forward. When no lock can be
    // held safely, true as well, with the reason in Warning().
    bool Claim();
    // Stops listening for other copies (the program is ending); the claim
    // holds until this object goes.
    void Release();

    // The lock file this copy holds; empty when it runs unguarded.
    QString LockFile() const;
    // Why this copy runs unguarded (also written to standard error); empty
    // when it holds the lock or has not claimed yet.
    const QString &Warning() const { return m_warning; }

signals:
    // Another copy was started while this one runs.
    void activationRequested();

private:
    bool runUnguarded(const QString &reason);

    QString m_name;
    QString m_base;
    QString m_warning;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};

} // namespace platform
