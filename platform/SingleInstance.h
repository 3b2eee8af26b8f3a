#pragma once
// Keeps one running copy of the program per user and settings folder. A
// second copy would overwrite the first one's settings at its exit, so it
// asks the running copy to bring its window forward and ends instead.
//
// The claim is a lock file beside a local socket in the user's runtime
// folder, both named after the settings folder, so two users, or two
// settings folders of one user, are independent. A lock left by a killed
// copy is stale (its process is gone) and is taken over.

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
    // the running copy has been asked to come forward.
    bool Claim();
    // Stops listening for other copies (the program is ending); the claim
    // holds until this object goes.
    void Release();

signals:
    // Another copy was started while this one runs.
    void activationRequested();

private:
    QString m_base;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};

} // namespace platform
