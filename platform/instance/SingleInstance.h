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
//
// The socket also carries requests from the command line ("when does the
// next alarm ring", "snooze the alarm that is out"): one line of at most
// MaxRequest bytes, "request VERB[ ARGUMENT]", answered with the exit status,
// the text to print and a mark that ends the answer (InstanceProtocol), so
// that a client knows a cut answer. Anything else (a longer line, no line
// within a moment, another form) gets an error and changes nothing. Answers
// are written without waiting for the other side to read them.
//
// A copy that is ending keeps the socket open while it saves, answering
// nothing, and closes it after: a client that then finds no answer knows
// the file is saved and reads it itself, and a second start waits for the
// lock and runs in its place.

#include "InstanceProtocol.h"

#include <QByteArray>
#include <QLockFile>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QLocalServer;
class QLocalSocket;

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
    // Claim in its steps, so that the lock can be taken before the
    // application object exists: Lock is true for the one running copy (or
    // one running unguarded); the others ask that copy to come forward, the
    // one running copy then listens for them.
    bool Lock();
    void AskToComeForward();
    void Listen();
    // Stops listening for other copies (the program is ending, and has
    // saved), and lets go of the requests that were not answered; the claim
    // holds until this object goes.
    void Release();

    // A second start, after Lock said another copy holds the lock: that copy
    // is asked to come forward, and Forward says it did. A copy that holds
    // the lock but does not answer is starting or going away; this one then
    // waits for the lock, asking again meanwhile, for up to waitMs: Ours
    // when it got the lock (and runs as the one copy, not yet listening),
    // Stuck when the time ran out.
    enum class Turn { Forward, Ours, Stuck };
    Turn AwaitTurn(int waitMs);

    // The lock file this copy holds; empty when it runs unguarded.
    QString LockFile() const;
    // Why this copy runs unguarded (also written to standard error); empty
    // when it holds the lock or has not claimed yet.
    const QString &Warning() const { return m_warning; }

    // A request's answer: the exit status of the asking copy, and what it
    // prints (on standard output for status 0 and 1, else standard error).
    using Answer = platform::Answer;
    static constexpr int MaxRequest = MaxRequestLine;
    // Answers a request of the running copy; the verb and argument are as
    // sent, unchecked.
    using RequestHandler = std::function<Answer(const QString &verb, const QString &argument)>;
    void SetRequestHandler(RequestHandler handler) { m_handler = std::move(handler); }

    // Sends a request to the copy running for the settings folder and
    // returns its answer; none when no copy runs, or when the copy went away
    // without answering (it was ending, and has saved). An answer cut off
    // on its way is status 2 with a message.
    static std::optional<Answer> Ask(const QString &settingsFolder, const QString &verb,
                                     const QString &argument = QString());
    // Waits until the copy running for the settings folder has ended (after
    // it was asked to quit: it saves first, and lets go of the lock last),
    // for up to waitMs: true once its lock is free and its process gone, or
    // once a copy started since holds the lock; false when the time ran
    // out. True as well when there is no place for a lock. Writes nothing.
    static bool AwaitEnd(const QString &settingsFolder, int waitMs);
    // The name a settings folder's copy goes by (its lock, its socket, the
    // snoozes it keeps): the same for every path that leads to the folder.
    static QString KeyOf(const QString &settingsFolder);

signals:
    // Another copy was started while this one runs.
    void activationRequested();

private:
    bool runUnguarded(const QString &reason);
    // Whether the copy holding the lock answered "activate" within the time.
    bool askedToComeForward(int timeoutMs);
    void serve(QLocalSocket *socket);
    void answer(QLocalSocket *socket, const Answer &reply);

    QString m_name;
    QString m_base;
    QString m_warning;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    RequestHandler m_handler;
};

} // namespace platform
